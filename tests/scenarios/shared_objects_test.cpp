/*
 * Drives two game clients and a local server inside one test and checks that objects standing in
 * the village look the same to both players. The fixture brings Ada and Bob into the village and
 * waits for the billboards, so test bodies can look them up at once. Lookups such as
 * Object::FindOfType, Board and Shown answer for whichever game was last made current, so a test
 * switches games before it looks. Input goes in through a client or a row is written on the
 * server, then WaitUntil lets the result travel to the clients. Screenshots are saved along the
 * way for a person to look at; no test compares them.
 */
#include "backend/message.h"
#include "core/main.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "localserver/families/donation_drone.h"
#include "localserver/families/vitals.h"
#include "player/stats/player_stats_equips.h"
#include "screens/canvas/billboard_menu.h"
#include "screens/canvas/drawing_region.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/heard_sounds.h"
#include "support/paths.h"
#include "support/test_server.h"
#include "world/drops/item_drop.h"
#include "world/drums/drum_kit.h"
#include "world/interaction/interaction.h"
#include "world/shared_objects/bargain_bin.h"
#include "world/shared_objects/billboard.h"
#include "world/shared_objects/donation_drone.h"
#include "world/shared_objects/emerald_vendor.h"

namespace vh::test {
namespace {

/// Ada and Bob by the billboards in front of the village square, each in a game of his own, against the real local
/// server.
struct SharedObjects : testing::Test {
    SharedObjects() {
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        // The second board costs 25 a week, so 30 covers one rental and leaves a remainder that
        // shows exactly what was charged.
        Server.Grant("Ada", {.Level = 3, .Emeralds = 30});
        Server.WriteRow("WalletUsers", "Ada", {{"items", "drum kit"}});
        AdaGame.MakeCurrent();
        // From this spot the V key opens board 2, the one for rent. The price test later moves Bob
        // to the same place.
        Server.EnterVillage(AdaGame, "Ada", {7.4f, 2, 5.6f});
        BobGame.MakeCurrent();
        Server.EnterVillage(BobGame, "Bob", {4.6f, 2, 4.6f});
        for (TestGame* game : {&AdaGame, &BobGame}) {
            game->MakeCurrent();
            // A constructor cannot use ASSERT, so a failed wait is recorded here and the test body
            // still runs. Board gives null until the scene holds the object, which makes it fit
            // for polling.
            EXPECT_TRUE(game->WaitUntil([] { return Main::RequiredAssetsLoaded() && Board(1) && Board(2); }));
            game->RunSeconds(1);
        }
    }

    static Ref<Billboard> Board(int number) {
        const Ref<Object> board = Object::Find("billboard" + std::to_string(number));
        return board ? board->Get<Billboard>() : nullptr;
    }
    /// The picture that a board shows, or none while it shows its blank face.
    static const Image* Shown(int number) {
        // Board(number) is used without a null check, so this may only be called once the boards
        // exist, which the constructor waits for. A missing face or sprite counts as blank.
        const Ref<SpriteRenderer> face = Board(number)->DrawnArea;
        if (!face || !face->Sprite || face->Sprite->Name() == "billboard blank") return nullptr;
        return &face->Sprite->Sheet().Picture();
    }
    // Leaves the given game current, so lookups after a call answer for that game. The two frames
    // let recent changes reach the picture.
    static void Shoot(TestGame& game, const std::string& name) {
        game.MakeCurrent();
        game.RunFrames(2);
        game.Screenshot(BuildFolder() / ("shared_objects_" + name + ".png"));
    }
    /// Paints from one pixel of the canvas to another, through the mouse, a few frames a stroke.
    static void Stroke(TestGame& game, const DrawingRegion& canvas, Vec2 from, Vec2 to) {
        const Rect screen = canvas.TheImage->TheRect()->ScreenRect();
        // Screen pixels for each canvas pixel. With a scale of 2, canvas point (20, 30) lies 40
        // right and 60 along from the corner screen.Min.
        const Vec2 scale = screen.Size() / canvas.TheImage->TheRect()->Size();
        game.MoveMouse(screen.Min + from * scale);
        game.Press(Control::MouseLeft);
        // Six moves make the drag pass through points in between: from (20, 30) to (260, 100),
        // step 3 is at (140, 65). Without the cast, step / 6 would be integer division and stay 0
        // until the last step.
        for (int step = 1; step <= 6; ++step) {
            game.MoveMouse(screen.Min + (from + (to - from) * (static_cast<float>(step) / 6)) * scale);
        }
        game.Release(Control::MouseLeft);
    }

    // Declared before the games, so it is built first and destroyed last, and the clients never
    // outlive their server.
    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(SharedObjects, AdaPaintsABillboardAndBobSeesItPixelForPixel) {
    for (TestGame* game : {&AdaGame, &BobGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([] { return Shown(1) != nullptr; })) << "The stand's notice is up.";
        EXPECT_EQ(Shown(2), nullptr) << "The second board is for rent.";
    }
    Shoot(BobGame, "boards");

    AdaGame.MakeCurrent();
    AdaGame.Tap(Control::V);
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<BillboardMenu>()); }));
    const Ref<BillboardMenu> window = Object::FindOfType<BillboardMenu>();
    EXPECT_EQ(window->Board, Board(2));
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return window->Purchase_btn->IsInteractable(); }));
    EXPECT_TRUE(AdaGame.SeesText("Your emeralds: 30"));
    EXPECT_TRUE(AdaGame.SeesText("1 week rental cost: 25"));
    AdaGame.RunSeconds(0.6);

    const DrawingRegion& canvas = *window->DrawingArea;
    AdaGame.Click("BillboardMenu/palette/red");
    Stroke(AdaGame, canvas, {20, 30}, {260, 100});
    AdaGame.Click("BillboardMenu/brushes/broad brush");
    AdaGame.Click("BillboardMenu/palette/blue");
    Stroke(AdaGame, canvas, {30, 110}, {250, 20});
    AdaGame.Click("BillboardMenu/palette/gold");
    Stroke(AdaGame, canvas, {140, 15}, {140, 120});
    // The broad brush was picked before blue and gold, so this also shows that changing colour
    // keeps the brush size.
    EXPECT_EQ(canvas.BrushSize, 11);
    Shoot(AdaGame, "design");

    AdaGame.Click("BillboardMenu/purchase");
    EXPECT_TRUE(AdaGame.SeesText("Are you sure you are done designing"));
    // Declining must lead back to the design with the purchase button in place; the second
    // purchase below depends on it.
    AdaGame.Click("BillboardMenu/no");
    EXPECT_TRUE(window->Purchase_btn->TheObject()->IsActive());
    AdaGame.Click("BillboardMenu/purchase");
    // Copied before the rental is confirmed, because the window closes with its canvas and the
    // picture is still needed for the comparisons below.
    const Image drawn = canvas.Drawing_texture()->Picture();
    AdaGame.Click("BillboardMenu/yes");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return !Object::FindOfType<BillboardMenu>(); }));

    for (TestGame* game : {&BobGame, &AdaGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([] { return Shown(2) != nullptr; }));
        const Image& shown = *Shown(2);
        // The std::equal below reads as many pixels from the shown picture as the drawn one has.
        // Equal sizes must therefore be asserted first, or it could run past the end.
        ASSERT_EQ(shown.Width(), drawn.Width());
        ASSERT_EQ(shown.Height(), drawn.Height());
        EXPECT_TRUE(std::equal(drawn.Pixels().begin(), drawn.Pixels().end(), shown.Pixels().begin()));
        EXPECT_FALSE(Board(2)->Get<Interaction>()) << "A rented board opens nothing.";
    }
    // 30 less one charge of 25: the declined attempt cost nothing.
    EXPECT_EQ(Server.ReadRow("WalletUsers", "Ada").Number("emeralds"), 5);
    Shoot(BobGame, "rented");

    // What does not decode, or claims to be huge, leaves the picture as it is.
    std::vector<std::uint8_t> huge = Image(8, 8, Pixel{1, 2, 3, 255}).EncodePng();
    // In a PNG, bytes 16 to 19 hold the width and 20 to 23 the height, high byte first. Both go
    // from 8 to 0x7f7f0008, over two billion, while the data still holds an 8 by 8 picture.
    huge[16] = huge[17] = huge[20] = huge[21] = 0x7f;
    for (const Bytes& bad : {Bytes{1, 2, 3}, Bytes(huge.begin(), huge.end())}) {
        Server.SendTo("Bob", Message("gotBBoard", std::uint8_t{2}, bad));
    }
    // An empty picture must not blank the rented board either. All three messages are sent before
    // Bob's game runs on, so one check afterwards covers them.
    Server.SendTo("Bob", Message("gotBBoard", std::uint8_t{2}, Bytes()));
    BobGame.MakeCurrent();
    BobGame.RunSeconds(0.5);
    ASSERT_TRUE(Shown(2));
    EXPECT_TRUE(std::equal(drawn.Pixels().begin(), drawn.Pixels().end(), Shown(2)->Pixels().begin()));
}

TEST_F(SharedObjects, ABoardIsForRentToWhoeverHasAtLeastItsPrice) {
    BobGame.MakeCurrent();
    PlayerStatsEquips::Player1()->SetPosition({7.4f, 2, 5.6f});
    BobGame.RunSeconds(0.5);
    // One below the price and exactly the price: 24 must leave the button disabled, 25 must enable
    // it.
    for (const double emeralds : {24.0, 25.0}) {
        Server.WriteRow("WalletUsers", "Bob", {{"emeralds", emeralds}});
        BobGame.Tap(Control::V);
        ASSERT_TRUE(BobGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<BillboardMenu>()); }));
        const Ref<BillboardMenu> window = Object::FindOfType<BillboardMenu>();
        // Waits for the price to be on show, so the button is judged against it.
        ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("1 week rental cost: 25"); }));
        EXPECT_EQ(window->Purchase_btn->IsInteractable(), emeralds >= 25) << emeralds;
        BobGame.Click("BillboardMenu/close button");
        // The next pass waits for a window to exist, so this one must be gone first or the old
        // window would be taken for the new.
        ASSERT_TRUE(BobGame.WaitUntil([] { return !Object::FindOfType<BillboardMenu>(); }));
    }
}

TEST_F(SharedObjects, TheDroneFliesOverBothAndTheyFindTheSameGiftsAndBins) {
    for (TestGame* game : {&AdaGame, &BobGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([] {
            const Ref<BargainBin> bin = Object::Find("bargain bin 1")->Get<BargainBin>();
            return bin->Item != "none";
        }));
        // Compared with the server's own row, so the test doesn't depend on which item the bin was
        // given.
        EXPECT_EQ(Object::Find("bargain bin 1")->Get<BargainBin>()->Item,
                  Server.ReadRow("BargainBins", "bargain bin 1").Text("itemName"));
        EXPECT_EQ(Object::Find("bargain bin 2")->Get<BargainBin>()->Item, "none");
    }

    // Both go over to the square, where the drone flies.
    for (TestGame* game : {&AdaGame, &BobGame}) {
        game->MakeCurrent();
        PlayerStatsEquips::Player1()->SetPosition({game == &AdaGame ? 2.5f : 6.5f, 2, 12.6f});
        game->RunSeconds(0.5);
    }
    Server.WriteRow("DonationItems", "gift 1", {{"i", "apple"}});
    Server.WriteRow("DonationItems", "gift 2", {{"i", "stage 1 fire rune"}});
    // Launched on the server for the room Ada is in, so both clients have to learn of the drone
    // from there.
    EXPECT_TRUE(Server.With("Ada", [](server::Player& ada) { return server::LaunchDrone(ada.CurrentRoom()); }));
    for (TestGame* game : {&AdaGame, &BobGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([] { return static_cast<bool>(Object::FindOfType<DonationDrone>()); }));
    }
    // Each flies it by its own clock; run side by side, the two stay within a few steps of each other.
    for (int frame = 0; frame < 240; ++frame) {
        AdaGame.RunFrames(1);
        BobGame.RunFrames(1);
    }
    AdaGame.MakeCurrent();
    const Vec3 seenByAda = Object::FindOfType<DonationDrone>()->Position();
    BobGame.MakeCurrent();
    const Vec3 seenByBob = Object::FindOfType<DonationDrone>()->Position();
    EXPECT_LT(Distance(seenByAda, seenByBob), 0.15f);
    // Two drones that never moved would agree as well, so this also asks that the drone be more
    // than 2 units from a point set off from its start marker.
    EXPECT_GT(Distance(seenByAda, Object::Find("donation drone start")->Position() + Vec3(-16, 0.8f, 0)), 2.0f);

    // The first gift has fallen by now: both have it, under the same name.
    std::string gift;
    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        // The name stays empty while there are no drops, which keeps the wait going. Bob's client
        // is then searched for that very name.
        for (const Ref<ItemDrop>& drop : ItemDrop::AllItemDrops()) gift = drop->Name();
        return !gift.empty();
    }));
    BobGame.MakeCurrent();
    ASSERT_TRUE(BobGame.WaitUntil([&] { return static_cast<bool>(Object::Find(gift)); }));
    for (TestGame* game : {&AdaGame, &BobGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->RunUntil([] { return Object::FindOfType<DonationDrone>()->Position().x > 3; }, 20));
        Shoot(*game, game == &AdaGame ? "drone" : "drone_bob");
    }
}

TEST_F(SharedObjects, AdaDrumsWhereThereIsRoomAndStopsWhenHurt) {
    AdaGame.MakeCurrent();
    const Ref<PlayerStatsEquips> ada = PlayerStatsEquips::Player1();
    ada->SetPosition({1, 2, 9.8f});
    AdaGame.RunSeconds(1);
    std::string refusal;
    // Holding a direction key keeps her walking, which is what must be refused.
    AdaGame.Press(Control::D);
    AdaGame.RunFrames(10);
    EXPECT_FALSE(DrumKit::CanPlayDrumsAtLocation(refusal));
    EXPECT_EQ(refusal, "Must be standing in place to use drums.");
    AdaGame.Release(Control::D);
    AdaGame.RunSeconds(1);
    // The string still holds the earlier refusal here, so finding it empty afterwards proves that
    // success clears it.
    ASSERT_TRUE(DrumKit::CanPlayDrumsAtLocation(refusal)) << refusal;
    EXPECT_EQ(refusal, "");

    // What the emerald shop sends once the place is fit.
    NetworkService::PrimaryService()->Send("playDrums");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<DrumKit>()); }));
    AdaGame.RunSeconds(0.5);
    const Vec3 seated = ada->Position();
    // Set up before the keys are tapped, so that their sounds are counted.
    HeardSounds heard;
    AdaGame.Tap(Control::Space);
    AdaGame.Tap(Control::C);
    AdaGame.Tap(Control::E);
    AdaGame.RunFrames(2);
    EXPECT_EQ(heard.Count("drum snare"), 1);
    EXPECT_EQ(heard.Count("drum bass"), 1);
    EXPECT_EQ(heard.Count("drum cymbal"), 1);
    EXPECT_LT(Distance(ada->Position(), seated), 0.01f) << "Jumping and running, the drummer stays at his kit.";
    Shoot(AdaGame, "drums");

    BobGame.MakeCurrent();
    ASSERT_TRUE(BobGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<DrumKit>()); }));
    Shoot(BobGame, "drums_bob");

    // The damage is dealt on the server, and the kit has to vanish from the drummer's client and
    // from the onlooker's.
    Server.With("Ada", [](server::Player& player) { server::Damage(player, 3); });
    for (TestGame* game : {&AdaGame, &BobGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([] { return !Object::FindOfType<DrumKit>(); })) << "A hurt drummer stops.";
    }
}

TEST_F(SharedObjects, TheEmeraldMarketSignShowsTheLowestPriceAndBouncesAtEachSale) {
    // Reads the sign of the current game afresh at each call, so one lambda serves both clients
    // and can be polled.
    const auto shown = [] { return Object::FindOfType<EmeraldVendor>()->LowestCost_txt->Text(); };
    for (TestGame* game : {&AdaGame, &BobGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([&] { return shown() == "450"; })) << shown();
    }
    BobGame.MakeCurrent();
    PlayerStatsEquips::Player1()->SetPosition({-10, 2, 7});
    HeardSounds heard;
    AdaGame.MakeCurrent();
    // The argument types matter, since they decide how the values are written to the message: a
    // 16-bit and a 32-bit unsigned number. At 100 the new lot undercuts the 450 on the sign.
    NetworkService::PrimaryService()->Send("vendEm", std::uint16_t{3}, 100u);
    // Bob comes last, so his game is current for the checks below. They follow with no frame in
    // between, as the bounce is over within 0.6 seconds.
    for (TestGame* game : {&AdaGame, &BobGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([&] { return shown() == "100"; })) << "Cheaper emeralds are on sale.";
    }
    EXPECT_EQ(heard.Count("emeralds added"), 1);
    EXPECT_NE(Object::FindOfType<EmeraldVendor>()->Scale(), Vec3(1)) << "It bounces.";
    BobGame.RunSeconds(0.6);
    EXPECT_LT(Distance(Object::FindOfType<EmeraldVendor>()->Scale(), Vec3(1)), 0.01f) << "It has settled.";
    Shoot(BobGame, "emerald_sign");

    Server.Run([](server::World& world) {
        for (const std::string& lot : world.Rows.Keys("VendedEmeralds")) world.Rows.Delete("VendedEmeralds", lot);
    });
    // Sent after the lots are deleted, so none is left when the room hears of the change and the
    // sign falls back to dashes.
    Server.SendToRoom(1, Message("emVendChange", false));
    ASSERT_TRUE(BobGame.WaitUntil([&] { return shown() == "-------"; }));
    EXPECT_EQ(heard.Count("emeralds sold"), 1);
}

}  // namespace
}  // namespace vh::test
