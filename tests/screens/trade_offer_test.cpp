#include "screens/trade/trade_menu.h"

#include "support/test_game.h"

namespace vh::test {
namespace {

TEST(TradeOffer, HoldsSevenKindsCountsEachAndStaysAsItIsWhileLocked) {
    TestGame game;
    const Ref<TradeMenu> trade = game.Make(R"(<Object name="TradeMenu"/>)")->Add<TradeMenu>();
    for (int kind = 0; kind < 8; ++kind) trade->OfferItem(fmt::format("item {}", kind));
    trade->OfferItem("item 0");
    EXPECT_EQ(trade->YourItems().size(), TradeMenu::MaxOfferedTypes) << "no eighth kind";
    EXPECT_EQ(trade->YourItems().ValueOr("item 0"), 2u) << "but more of one already offered";

    trade->UnOfferItem("item 0");
    trade->UnOfferItem("item 1");
    trade->UnOfferItem("item 7");
    EXPECT_EQ(trade->YourItems().ValueOr("item 0"), 1u);
    EXPECT_FALSE(trade->YourItems().Contains("item 1")) << "the last one taken back leaves the offer";

    trade->SetLocked(true);
    trade->OfferItem("item 2");
    trade->UnOfferItem("item 0");
    EXPECT_EQ(trade->YourItems().ValueOr("item 2"), 1u);
    EXPECT_EQ(trade->YourItems().ValueOr("item 0"), 1u);
}

}  // namespace
}  // namespace vh::test
