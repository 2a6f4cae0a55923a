/*
 * Checks the rules that the server keeps for characters, from the first join through levels,
 * skills, equipment and death to purchases and grants. Most tests begin with SignIn and then act
 * on Ada, either by messages from her client or by calling the server's own functions on her
 * player inside With. The outcome is read from two sides: what the clients hear, and the stored
 * rows that Sheet, Items and Skills fetch anew at each call.
 */
#include "core/stats/other_stat_info.h"
#include "localserver/families/progress.h"
#include "localserver/families/vitals.h"
#include "support/bare_client.h"

namespace vh::test {
namespace {

using namespace server;
using testing::ElementsAre;
using testing::IsEmpty;

class ServerCharacters : public testing::Test {
protected:
    /// Ada, a warrior, with Bob looking on.
    void SignIn(const Grant& grant = {}, int area = 1) {
        server.AddCharacter("Ada");
        server.AddCharacter("Bob");
        // Granted before she connects, so Ada enters the room with everything already in her rows.
        server.Grant("Ada", grant);
        bob.emplace(server, "Bob", area);
        ada.emplace(server, "Ada", area);
        // Both logs are emptied last, so that a test sees only messages of its own making.
        ada->Take();
        bob->Take();
    }

    Row Sheet(const std::string& name = "Ada") { return server.ReadRow("PlayerObjects", name); }
    Row Items(const std::string& name = "Ada") { return Sheet(name).Map("items"); }
    Row Skills() { return server.ReadRow("Skills", "Ada"); }

    TestServer server;
    // Empty until SignIn, because some tests join by themselves. Declared after the server, so the
    // clients are gone before it is.
    std::optional<BareClient> ada, bob;
};

TEST_F(ServerCharacters, TheFirstJoinMakesTheCharacterOnce) {
    // An account without a character, so that the join itself has to make one.
    server.AddAccount("Ada");
    EXPECT_FALSE(BareClient(server, "Ada", 1, {{"class", "5"}}).IsConnected());
    EXPECT_FALSE(BareClient(server, "Ada", 1, {{"class", "0"}, {"hColor", "8"}}).IsConnected())
        << "Pink hair is paid for.";
    // Neither refused join may leave a half-made row behind.
    EXPECT_TRUE(Sheet().IsEmpty());

    const TextMap choices{{"class", "3"}, {"hair", "15"}, {"hColor", "4"}, {"eyes", "13"},
                          {"skin", "2"},  {"head", "1"},  {"beard", "8"}};
    EXPECT_TRUE(BareClient(server, "Ada", 1, choices).IsConnected());
    // The second join asks for another class and is let in all the same, but the sheet still shows
    // what the first one made.
    EXPECT_TRUE(BareClient(server, "Ada", 1, {{"class", "1"}}).IsConnected());
    const Row sheet = Sheet();
    EXPECT_EQ(sheet.Number("HP"), 20);
    EXPECT_EQ(sheet.Number("art"), 5);
    EXPECT_EQ(sheet.Text("weap"), "toy gun");
    // The looks are kept as six bytes in the order hair, hColor, eyes, skin, head, beard; the
    // class is not among them.
    EXPECT_EQ(*sheet.Find<Bytes>("vd"), (Bytes{15, 4, 13, 2, 1, 8}));
    EXPECT_EQ(Items(), Row().SetNumber("toy gun", 1).SetNumber("bullet", 150));
}

TEST_F(ServerCharacters, WhoeverQuitDuringTheOpeningCanStillPlay) {
    server.AddAccount("Ada");
    EXPECT_THAT(BareClient(server, "Ada", 1, {{"pass", "x"}}).Take("itemGiven"),
                ElementsAre(Message("itemGiven", "twig")));
    // The same request again gives nothing, since the character has its twig by now.
    EXPECT_THAT(BareClient(server, "Ada", 1, {{"pass", "x"}}).Take("itemGiven"), IsEmpty());
    EXPECT_EQ(Items(), Row().SetNumber("twig", 1));
    EXPECT_EQ(Sheet().Number("str"), 4);
}

TEST_F(ServerCharacters, LevelsBringPointsThatAreSpentWithinTheRules) {
    SignIn();
    // True only if Bob hears exactly this one change. A refusal is silent, so his empty log gives
    // false.
    const auto change = [&](std::uint8_t ability, bool increase) {
        ada->Send("changeAbilityPoint", ability, increase);
        return bob->Take() == std::vector{Message("abilityIncDecr", "Ada", ability, increase)};
    };
    EXPECT_FALSE(change(4, true));

    // The steps to levels 2, 3 and 4 cost 25, 25 and 26, which leaves 3 over: 79 in all, told to
    // Ada in a single message.
    server.With("Ada", [](Player& player) { GiveExperience(player, 25 + 25 + 26 + 3); });
    EXPECT_THAT(ada->Take(), ElementsAre(Message("xp", 79u)));
    EXPECT_EQ(Sheet().Number("lvl"), 4);
    EXPECT_EQ(Sheet().Number("XP"), 3);
    EXPECT_EQ(Skills().Number("p"), 8);

    EXPECT_TRUE(change(0, true));
    EXPECT_TRUE(change(1, true));
    EXPECT_FALSE(change(9, true));
    EXPECT_FALSE(change(5, false)) << "Archery is at its least.";
    EXPECT_TRUE(change(4, false));
    EXPECT_FALSE(change(4, false)) << "One point comes back for each level-up.";
    // The three levels brought 12 points; two were spent and one came back, which leaves 11.
    // Raising the totals `tHP` and `TMP` leaves the current `HP` and `MP` as they were.
    for (const auto& [name, value] :
         {std::pair{"tHP", 25}, {"HP", 20}, {"TMP", 5}, {"MP", 0}, {"str", 4}, {"points", 11}}) {
        EXPECT_EQ(Sheet().Number(name), value) << name;
    }
}

TEST_F(ServerCharacters, SkillsAreStoredAndToldToTheOthers) {
    SignIn();
    for (const char* skill : {"running", "running", "no such skill", "sit heal", "regen"}) ada->Send("upSkill", skill);
    // `p` is the row's own column for unspent points and no skill, so a request to lower it must
    // change nothing.
    for (const char* skill : {"p", "running", "sit heal"}) ada->Send("downSkill", skill);
    EXPECT_THAT(bob->Take(), ElementsAre(Message("skillUp", "Ada", "running"), Message("skillUp", "Ada", "sit heal"),
                                         Message("skillDown", "Ada", "running")));
    EXPECT_THAT(ada->Take(), IsEmpty());
    // Two skills were bought and one was handed back; the second return was refused, and `d` is
    // false. A space in a skill's name becomes an underscore in its column.
    EXPECT_EQ(Skills(), Row().SetNumber("p", 1).SetNumber("sit_heal", 1).Set("d", false));
}

TEST_F(ServerCharacters, EquipmentMustBeOwnedAndFit) {
    SignIn({.Level = 3, .Items = {"wooden sword", "toy bow", "leather cap_h1", "knight helmet", "wooden shield"}});
    struct Case {
        const char* Type;
        int Slot;
        bool SecondHand;
        // How many messages the room hears: 0 for a refusal, 2 when another slot has to change as
        // well.
        std::size_t Changes;
    };
    // The rows run in order on one character, and later ones build on earlier ones. The bow near
    // the end goes into the first hand and empties the second, which held the wooden sword, hence
    // its two changes.
    const Case cases[] = {
        {"leather cap", 1, false, 0},   {"leather cap_h1", 2, false, 0}, {"leather cap_h1", 1, false, 1},
        {"knight helmet", 1, false, 0}, {"none", 6, false, 0},           {"twig", 0, true, 0},
        {"toy bow", 0, true, 0},        {"wooden shield", 0, true, 0},   {"wooden sword", 0, true, 1},
        {"wooden shield", 0, false, 1}, {"toy bow", 0, false, 2},        {"twig", 0, true, 0},
    };
    for (const Case& c : cases) {
        ada->Send("equip", c.Type, c.Slot, c.SecondHand);
        const std::vector<Message> told = bob->Take();
        ASSERT_EQ(told.size(), c.Changes) << c.Type << " in slot " << c.Slot;
        if (!told.empty()) EXPECT_EQ(told[0], Message("itemEquipped", "Ada", c.Type, c.Slot, c.SecondHand));
        EXPECT_EQ(ada->Take(), told);
    }
    EXPECT_EQ(Sheet().Text("weap2"), "none");

    bob->Send("getOutputs", "Ada");
    EXPECT_THAT(bob->Take(), ElementsAre(Message("gotOutputs", 4u, 2u, 3u, "Ada")));
}

TEST_F(ServerCharacters, DeathCostsWhatTheClientWorksOutOnce) {
    SignIn({.Level = 10, .Coins = 101, .Items = {"leather cap"}});
    server.Teach("Ada", "item sacrifice");
    server.Teach("Ada", "xp sacrifice");
    server.Teach("Ada", "fitness");
    server.WriteRow("PlayerObjects", "Ada", {{"XP", 100.0}, {"helm", "leather cap"}, {"TMP", 10.0}});
    // Ada is still alive here, so this must do nothing; Bob hears no "revived" until the second
    // request.
    ada->Send("revive");
    server.With("Ada", [](Player& player) {
        // The first blow kills. Poison and healing then meet a dead player and must neither be
        // told to the room nor cost anything more, even after ten seconds.
        Damage(player, 25);
        Poison(player, 5);
        Heal(player, 5);
    });
    server.RunSeconds(10);
    EXPECT_THAT(bob->Take(), ElementsAre(Message("dmgP", "Ada", 25, 0)));
    // Of 101 coins 50 are lost, half rounded down, so 51 stay.
    EXPECT_EQ(Sheet().Number("coin"), 51);
    EXPECT_EQ(Sheet().Number("XP"), 100 - OtherStatInfo::NextXP(11) / 5);
    // The worn cap goes from the slot and from the items alike, or the sheet would name a helmet
    // that Ada does not own.
    EXPECT_FALSE(Sheet().Has("helm"));
    EXPECT_FALSE(Items().Has("leather cap"));

    ada->Send("revive");
    ada->Send("useMP", 4u);
    // Spending 4 of the 10 in `TMP` leaves the 6 told here.
    EXPECT_THAT(bob->Take(), ElementsAre(Message("revived", "Ada"), Message("mp", "Ada", 6, false)));
    EXPECT_EQ(Sheet().Number("HP"), 38);
}

TEST_F(ServerCharacters, DeathInTheMercilessAreaLeavesARowThatStillLoads) {
    SignIn({.Coins = 101, .Items = {"arrow:9"}}, 67);
    server.With("Ada", [](Player& player) { Burn(player, 20); });
    // The default of -1 tells a stored 0 from a missing column.
    EXPECT_EQ(Sheet().Number("coin", -1), 0);
    EXPECT_FALSE(Sheet().Has("weap"));
    // The items are gone but their map stays, as an empty one; the column itself must not vanish
    // from the row.
    EXPECT_TRUE(Sheet().Has("items"));
    EXPECT_TRUE(Items().IsEmpty());
}

TEST_F(ServerCharacters, SittingRestores) {
    SignIn();
    server.With("Ada", [](Player& player) { Damage(player, 10); });
    server.RunSeconds(6);
    // Six seconds of standing restore nothing: 20 less 10 is still 10. Five seconds on the bench
    // then bring one point.
    EXPECT_EQ(Sheet().Number("HP"), 10);
    ada->Send("sit", "bench");
    server.RunSeconds(5);
    EXPECT_THAT(bob->Take("heal"), ElementsAre(Message("heal", "Ada", 1, 11)));
}

TEST_F(ServerCharacters, TheInventoryKeepsToItsLimits) {
    // Four billion fits an unsigned 32-bit number, but the count is held to 2,147,483,647, the
    // largest signed one.
    SignIn({.Coins = 4'000'000'000});
    server.With("Ada", [](Player& player) {
        const Inventory items = player.Items();
        EXPECT_EQ(items.Count("coin"), 2147483647u);
        EXPECT_THROW(items.Take("twig"), Refusal) << "It is being worn.";
        // Each name is a type of its own, so these fill the inventory. A second twig still fits
        // afterwards because it adds to a type already there, and it can be taken again because
        // the worn one remains.
        for (int i = 0; i < 20; ++i) items.Give(fmt::format("thing {}", i));
        EXPECT_THROW(items.Give("one too many"), Refusal);
        items.Give("twig");
        items.Take("twig");
    });
    // The larger limit counts at once, while Ada is signed in.
    server.WriteRow("WalletUsers", "Ada", {{"items", "dances,more items"}});
    EXPECT_EQ(server.With("Ada", [](Player& player) { return player.Items().MaxTypes(); }), 28u);
}

TEST_F(ServerCharacters, NewLooksArePaidForAndFlagsAreKeptOnce) {
    SignIn({.Emeralds = 25});
    const Bytes looks{16, 8, 0, 0, 0, 0};
    // One byte is too few, a first byte of 17 is refused, and the repeat of `looks` changes
    // nothing. So there is one message and one payment, which leaves 5 of the 25 emeralds.
    for (const Bytes& asked : {Bytes{1}, Bytes{17, 0, 0, 0, 0, 0}, looks, looks}) ada->Send("cosmeticChange", asked);
    EXPECT_THAT(ada->Take(), ElementsAre(Message("cosmeticChange", "Ada", looks)));
    EXPECT_EQ(server.ReadRow("WalletUsers", "Ada").Number("emeralds"), 5);

    for (const std::uint32_t flag : {7u, 58u, 2u, 7u}) ada->Send("evTrig", flag);
    // Flag 58 is refused and the second 7 is already there; the others keep the order in which
    // they came.
    EXPECT_EQ(server.ReadRow("PlayerOtherData", "Ada").Text("ev"), "7,2");
}

TEST_F(ServerCharacters, AGrantWithAMistakeGrantsNothing) {
    server.AddCharacter("Ada");
    const Row before = Sheet();
    // Each grant pairs a good level with a bad item, so an unchanged row shows that nothing is
    // written before everything has been checked.
    for (const char* item : {"no such thing", "twig:many", "twig_sx"}) {
        EXPECT_ANY_THROW(server.Grant("Ada", {.Level = 9, .Items = {item}})) << item;
    }
    EXPECT_ANY_THROW(server.Grant("Ada", {.Coins = 9, .Area = 251}));
    EXPECT_ANY_THROW(server.Grant("Nobody", {.Coins = 9}));
    EXPECT_EQ(Sheet(), before);
}

// Ada is granted level 5, and Bob earns it in play: both have the same sheet and skill points.
TEST_F(ServerCharacters, AGrantedLevelGivesWhatReachingItInPlayGives) {
    SignIn({.Level = 5});
    const double skillPointsBefore = server.ReadRow("Skills", "Bob").Number("p");
    std::uint32_t experience = 0;
    // Starts at 2 because Bob is at level 1, and NextXP is asked for the level to be reached.
    for (std::uint32_t level = 2; level <= 5; ++level) experience += OtherStatInfo::NextXP(level);
    server.With("Bob", [&](Player& player) { GiveExperience(player, experience); });

    const Row granted = Sheet("Ada"), earned = Sheet("Bob");
    EXPECT_EQ(granted.Number("lvl"), 5);
    for (const char* name : {"lvl", "XP", "points", "HP", "tHP", "MP", "TMP", "str", "def"}) {
        EXPECT_EQ(granted.Number(name), earned.Number(name)) << name;
    }
    for (const Row& sheet : {granted, earned}) {
        // Stops the test if the column is missing, since the next line dereferences it.
        ASSERT_TRUE(sheet.Find<bool>("d"));
        EXPECT_TRUE(*sheet.Find<bool>("d")) << "A point of the last level can be taken back.";
    }
    // Four levels at two skill points each make the 8.
    EXPECT_EQ(server.ReadRow("Skills", "Bob").Number("p"), skillPointsBefore + 8);
    EXPECT_EQ(Skills().Number("p"), skillPointsBefore + 8);
}

}  // namespace
}  // namespace vh::test
