/*
 * Checks the player's own trade offer, the reading of the other side's offer and the message that
 * sends an offer out. The first two tests drive a TradeMenu built from markup and look at
 * YourItems after a run of changes, so their steps build on one another. The rest call static
 * functions with plain values and need no game.
 */
#include "backend/message.h"
#include "screens/trade/trade_menu.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

TEST(TradeOffer, HoldsSevenKindsCountsEachAndStaysAsItIsWhileLocked) {
    TestGame game;
    const Ref<TradeMenu> trade = game.Make(R"(<Object name="TradeMenu"/>)")->Add<TradeMenu>();
    // Eight names run from item 0 to item 7, so item 7 is turned away. Item 0 can still grow to 2,
    // because the limit counts kinds, not units.
    for (int kind = 0; kind < 8; ++kind) trade->OfferItem(fmt::format("item {}", kind));
    trade->OfferItem("item 0");
    EXPECT_EQ(trade->YourItems().size(), TradeMenu::MaxOfferedTypes) << "no eighth kind";
    EXPECT_EQ(trade->YourItems().ValueOr("item 0"), 2u) << "but more of one already offered";

    trade->UnOfferItem("item 0");
    trade->UnOfferItem("item 1");
    // Item 7 never entered the offer, so taking it back changes nothing.
    trade->UnOfferItem("item 7");
    EXPECT_EQ(trade->YourItems().ValueOr("item 0"), 1u);
    EXPECT_FALSE(trade->YourItems().Contains("item 1")) << "the last one taken back leaves the offer";

    trade->TradeAcceptClicked();
    ASSERT_TRUE(trade->IsLocked());
    trade->OfferItem("item 2");
    trade->UnOfferItem("item 0");
    EXPECT_EQ(trade->YourItems().ValueOr("item 2"), 1u);
    EXPECT_EQ(trade->YourItems().ValueOr("item 0"), 1u);
}

TEST(TradeOffer, AnOfferThatTheConnectionWouldRefuseIsNotMade) {
    TestGame game;
    const Ref<TradeMenu> trade = game.Make(R"(<Object name="TradeMenu"/>)")->Add<TradeMenu>();
    const std::string longType(40, 'x');
    // Each type has 41 characters. Six joined by commas take 6 * 41 + 5 = 251; a seventh would
    // make it 7 * 41 + 6 = 293.
    for (char kind = 'a'; kind < 'g'; ++kind) trade->OfferItem(longType + kind);
    ASSERT_EQ(trade->YourItems().size(), 6u);
    trade->OfferItem(longType + 'g');
    EXPECT_EQ(trade->YourItems().size(), 6u) << "seven such types joined pass 255 characters";
    trade->OfferItem("stick <EOF> stone");
    EXPECT_FALSE(trade->YourItems().Contains("stick <EOF> stone"));
    trade->OfferItem(longType + 'a');
    EXPECT_EQ(trade->YourItems().ValueOr(longType + 'a'), 2u) << "a count adds a character or two, no more";
}

TEST(TradeOffer, EachCoinStepDependsOnTheAmountSoFar) {
    // The amounts sit on both sides of each change of step: 99 still moves by 1, 100 already by
    // 10. From 100000 up the step stays at 10000.
    const struct {
        std::uint32_t Amount, Step;
    } cases[] = {{0, 1},      {99, 1},       {100, 10},     {999, 10},       {1000, 100},
                 {9999, 100}, {10000, 1000}, {99999, 1000}, {100000, 10000}, {4000000000u, 10000}};
    for (const auto& [amount, step] : cases) EXPECT_EQ(TradeMenu::CoinStep(amount), step) << amount;
}

TEST(TradeOffer, TheOtherSidesOfferIsReadOnlyWhenEveryTypeHasACount) {
    const auto read = [](const char* types, const char* counts) { return TradeMenu::ReadOffer(types, counts); };
    const std::optional<TradeMenu::Offer> offer = read("apple,iron sword,", "3,1,");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->ValueOr("apple"), 3u);
    EXPECT_EQ(offer->ValueOr("iron sword"), 1u);
    EXPECT_EQ(read("", "")->size(), 0u) << "an empty offer";
    // Refused in turn: a missing count, a word, a negative, a zero, a repeated type, an eighth
    // type, and 2^32, one more than 32 bits hold.
    for (const auto& [types, counts] :
         std::vector<std::pair<const char*, const char*>>{{"apple,pear", "3"},
                                                          {"apple", "three"},
                                                          {"apple", "-1"},
                                                          {"apple", "0"},
                                                          {"apple,apple", "1,1"},
                                                          {"a,b,c,d,e,f,g,h", "1,1,1,1,1,1,1,1"},
                                                          {"apple", "4294967296"}}) {
        EXPECT_FALSE(read(types, counts)) << types << " / " << counts;
    }
}

TEST(TradeOffer, TheOwnOfferGoesOutNameFirstWithBothListsInOneOrder) {
    TradeMenu::Offer items;
    // Pear is added before apple and stays first, so the text follows the order of adding, not the
    // alphabet.
    items.Add("pear", 2);
    items.Add("apple", 1);
    EXPECT_EQ(TradeMenu::OfferMessage("Bob", 150, 3, items), Message("myTState", "Bob", 150u, 3u, "pear,apple", "2,1"));
    EXPECT_EQ(TradeMenu::OfferMessage("Bob", 0, 0, {}), Message("myTState", "Bob", 0u, 0u, "", ""));
}

}  // namespace
}  // namespace vh::test
