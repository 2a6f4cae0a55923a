/*
 * Checks the layout of the game's windows and, in tests that are switched off by default, takes
 * pictures of areas, fights, cutscenes and windows. Each test makes a server and a game, puts Ada
 * into an area, fixes the hour where light matters and then shoots or measures. Open brings up a
 * window by name with something to show in it, LayoutFaults lists what is wrong with it, and
 * CloseAll clears the screen for the next. The clock, the screen's size and the phone flag are set
 * for the whole program, so tests put them back.
 */
#include <filesystem>

#include "enemies/enemy.h"
#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_rect.h"
#include "localserver/records/character.h"
#include "localserver/world/world.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/bank/bargain_bin_menu.h"
#include "screens/canvas/billboard_menu.h"
#include "screens/guild/guild_member_menu.h"
#include "screens/guild/guild_permissions_menu.h"
#include "screens/guild/guilds_menu.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item_box.h"
#include "screens/shop/shop_menu.h"
#include "screens/shop/upgrade_item_menu.h"
#include "screens/skills/skills_menu.h"
#include "screens/trade/trade_menu.h"
#include "screens/trade/trade_request.h"
#include "session/network_service.h"
#include "shell/character/character_creation_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/confirmation_menu.h"
#include "shell/menus/game_menu.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/cutscenes/cut_scene_manager.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/encyclopedia/vorupedia_menu.h"
#include "world/shared_objects/bargain_bin.h"
#include "world/shared_objects/billboard.h"

namespace vh::test {
namespace {

// A walk through every area and every window, by day and by night, at the lowest and the highest quality, which
// leaves a picture of each in the build folder's "tour" for people to look at. `scripts/tour` runs it.

struct Hour {
    const char* Name;
    int Value;
};
// The hours are in UTC, as SetHour builds its time from them.
constexpr Hour Hours[] = {{"day", 12}, {"night", 23}};
constexpr int Qualities[] = {0, 4};

// The clock then gives the same moment at each call, so the light does not move on between two
// pictures. It stays fixed until SetWallClock is called with an empty function.
void SetHour(int hour) {
    const UtcTime time = *DateTime{2026, 6, 1, hour, 0, 0}.ToUtc();
    Time::SetWallClock([time] { return time; });
}

// May be called for each picture: creating a folder that is there already does nothing.
std::filesystem::path TourFolder() {
    std::filesystem::path folder = BuildFolder() / "tour";
    std::filesystem::create_directories(folder);
    return folder;
}

/// A spot of an area worth a picture.
struct Spot {
    int Area;
    const char* Name;
    Vec3 At;
};

// Spots of one area have to stand next to each other, because the tour opens one server and game
// for each run of equal areas. The first spot of a run is also where Ada enters.
const Spot Spots[] = {
    {1, "village square", {4.7f, 2, 13.4f}},
    {1, "village east gate", {25, 2, 12}},
    {1, "hall of fame", {-18, 2, 13}},
    {2, "meadow west", {-14, 2, 12}},
    {2, "drovers camp", {12, 2, 16}},
    {2, "sour bog", {27, 2, 12}},
    {3, "hollow path", {-12, 2, 12}},
    {3, "hollow clearing", {14, 2, 16}},
    {4, "trial ring", {-2, 2, 10}},
    {4, "the hill", {31, 2, 12}},
    {4, "outpost", {40, 2, 8}},
    {5, "shrine", {2, 2, 12}},
    {6, "ruin halls", {-14, 2, 12}},
    {6, "ruin middle", {14, 2, 12}},
    {6, "guardians hall", {42, 2, 10}},
    {7, "thornwood path", {-14, 2, 12}},
    {7, "thornwood ledge", {20, 2, 12}},
    {7, "lumbercore glade", {50, 1.5f, 14}},
    {8, "works yard", {-14, 2, 12}},
    {8, "works middle", {24, 2, 14}},
    {8, "observatory", {56, 1.5f, 18}},
    {9, "foundry heart", {0, 1.5f, 11}},
    {10, "cortex vault", {0, 1.5f, 11}},
    {11, "drowned mire", {2, 1.5f, 14}},
    {12, "crimson court", {0, 1.5f, 12}},
    {90, "proving grounds", {0, 2, 12}},
    {91, "proving hall", {0, 2, 12}},
    {92, "proving yard", {0, 2, 12}},
};

// Works on its own copy and changes spaces and slashes alone: "village square" becomes
// "village_square", and a slash cannot turn into a folder.
std::string FileName(std::string text) {
    for (char& c : text) {
        if (c == ' ' || c == '/') c = '_';
    }
    return text;
}

/// Ada, of level 24, with coins, emeralds and a few things to show.
void AddAda(TestServer& server) {
    // Has to run before she enters. Open looks for the "iron sword_s2" among her things to show an
    // item's details, so that entry must stay in the list.
    server.AddCharacter("Ada");
    server.Grant("Ada", {.Level = 24,
                         .Coins = 125000,
                         .Emeralds = 300,
                         .Items = {"apple:5", "iron sword_s2", "toy bow", "leather cap_h1", "knight helmet",
                                   "wooden shield", "leather vest", "arrow:50", "monster bone:5"}});
    server.WriteRow("PlayerObjects", "Ada", {{"guild", "Lantern Keepers"}});
}

/// One signed-in character against the real local server, with the sample rows of a new world.
struct TourOfScreens : testing::Test {
    // The server is built first and then given Ada, before a test enters with her.
    TourOfScreens() : Server(true) { AddAda(Server); }
    // Also runs when a test ends early at a failed ASSERT, so a fixed hour cannot last into the
    // next test.
    ~TourOfScreens() override { Time::SetWallClock({}); }

    void Shoot(const std::string& name) { Game.Screenshot(TourFolder() / (FileName(name) + ".png")); }

    TestServer Server;
    TestGame Game;
};

// GoogleTest leaves out a test whose name begins with DISABLED_ unless it is told to run those
// too. A full run takes 28 spots at two hours and two qualities, which makes 112 pictures.
TEST(TourOfAreas, DISABLED_EveryAreaByDayAndNight) {
    for (const int quality : Qualities) {
        for (std::size_t first = 0; first < std::size(Spots);) {
            // Moves past the spots that share the first one's area: for area 1 it goes from 0 to
            // 3. It always ends beyond the first, since that spot matches itself, so the outer
            // loop gets on.
            std::size_t end = first;
            while (end < std::size(Spots) && Spots[end].Area == Spots[first].Area) ++end;
            SCOPED_TRACE(Spots[first].Name);
            TestServer server(true);
            TestGame game;
            Rendering::SetQualityLevel(quality);
            server.AddCharacter("Ada");
            server.Grant("Ada", {.Level = 60});
            // Both the total and the current health are written, so she starts full and can stand
            // among an area's creatures while the pictures are taken.
            server.WriteRow("PlayerObjects", "Ada", {{"tHP", 60000.0}, {"HP", 60000.0}});
            const Ref<Object> ada = server.EnterArea(game, "Ada", Spots[first].Area, Spots[first].At);
            game.RunSeconds(2);
            for (std::size_t i = first; i < end; ++i) {
                for (const Hour& hour : Hours) {
                    SetHour(hour.Value);
                    // Put back before each picture, in case she was moved during the last one; the
                    // time after it lets the view settle.
                    ada->SetPosition(Spots[i].At);
                    game.RunSeconds(1.5);
                    game.Screenshot(TourFolder() / (FileName(fmt::format("area{}_{}_{}_q{}", Spots[i].Area,
                                                                         Spots[i].Name, hour.Name, quality)) +
                                                    ".png"));
                }
            }
            // The loop has no step in its head, so this is what leads to the next area.
            first = end;
            Time::SetWallClock({});
        }
    }
}

/// Each area's four corners, with the camera right on the player as it comes to be after a walk along a fence, on a
/// large screen: what lies past the ground's border shows, if anything does.
TEST(TourOfAreas, DISABLED_EveryAreasCorners) {
    // Fifteen areas with four corners each give 60 pictures.
    for (const int area : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 90, 91, 92}) {
        SCOPED_TRACE(area);
        TestServer server(true);
        TestGame game;
        SetHour(12);
        Screen::Resize(1920, 1080);
        server.AddCharacter("Ada");
        server.Grant("Ada", {.Level = 60});
        server.WriteRow("PlayerObjects", "Ada", {{"tHP", 60000.0}, {"HP", 60000.0}});
        const Ref<Object> ada = server.EnterArea(game, "Ada", area, {0, 2, 12});
        // Past the camera's pan over the hollow on a first visit.
        game.RunSeconds(11);
        // A gate by a corner would send her away before the picture.
        for (const Ref<Object>& gate : Object::FindAllWithTag("Portal")) gate->SetActive(false);
        // The border is read from the colliders of the area's own fences, so no measures of the
        // areas have to be kept here.
        const auto fence = [](std::string_view name) { return Object::Find(name)->Require<Collider>()->WorldBounds(); };
        const Bounds west = fence("edge west"), east = fence("edge east"), front = fence("edge front"),
                     back = fence("edge back");
        // Keeps her off the inner faces of the fences. With a west fence that ends at x = -30 she
        // would stand at -29.4; at the east fence the distance is taken off its lower edge
        // instead.
        constexpr float Clearance = 0.6f;
        const float xs[] = {west.Max().x + Clearance, east.Min().x - Clearance};
        const float zs[] = {front.Max().z + Clearance, back.Min().z - Clearance};
        const char* const xNames[] = {"west", "east"};
        const char* const zNames[] = {"front", "back"};
        for (int x = 0; x < 2; ++x) {
            for (int z = 0; z < 2; ++z) {
                // She is put there first and given a second to settle, because the camera is
                // placed by where she is drawn after that.
                ada->SetPosition({xs[x], 2, zs[z]});
                game.RunSeconds(1);
                // Moves the camera onto her directly. Just two frames run before the picture, so
                // that its following has little time to draw it away again.
                Camera::Main()->SetPosition(ada->DrawPosition());
                game.RunFrames(2);
                game.Screenshot(TourFolder() /
                                (FileName(fmt::format("area{}_corner_{}_{}", area, zNames[z], xNames[x])) + ".png"));
            }
        }
        Time::SetWallClock({});
    }
}

// A wizard's cloud, field and breath on the meadow's creatures, by day.
TEST(TourOfFights, DISABLED_AWizardInTheMeadow) {
    TestServer server;
    TestGame game;
    server.AddCharacter("Ada", WeaponStat::ClassType::Wizard);
    server.Grant("Ada", {.Level = 30});
    for (const char* skill : {"storm cloud", "protection field", "magic breathe"}) server.Teach("Ada", skill);
    // Sets the values on the server's own record before she enters. Maximum and current value are
    // set alike, so she begins with full mana and health.
    server.Run([](server::World& world) {
        const server::Character ada = world.Rows.Get<server::Character>("Ada");
        ada.TotalMP.Set(300);
        ada.MP.Set(300);
        ada.BaseTotalHealth.Set(100000);
        ada.Health.Set(100000);
    });
    SetHour(12);
    const Ref<Object> ada = server.EnterArea(game, "Ada", 2, {12, 2, 16});
    // The keys below use her skills, so the stored ones have to be loaded first.
    ASSERT_TRUE(
        game.WaitUntil([] { return PlayerStatsEquips::Player1()->Get<PlayerSpecialSkills>()->StoredRowLoaded(); }));
    Ref<Enemy> target;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            // Empty references are passed over, and the last enemy found is taken. The search is
            // repeated until there is one.
            for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) {
                if (enemy) target = enemy;
            }
            return static_cast<bool>(target);
        },
        30));
    // A kinematic body is not moved by forces, so the creature stays where the skills are aimed.
    target->Require<RigidBody>()->IsKinematic = true;
    ada->SetPosition(target->Position() + Vec3(-1.2f, 0.2f, 0));
    ada->SetScaleX(1);
    game.RunSeconds(0.5);
    // Projected after the half second above, so the aim fits the view as it has settled.
    game.MoveMouse(Camera::Main()->WorldToScreenPoint(target->Position()));
    game.Tap(Control::B);
    game.RunSeconds(1.2);
    game.Tap(Control::N);
    game.RunSeconds(0.6);
    // Held instead of tapped, and let go after the picture, so the third skill is still going when
    // it is taken.
    game.Press(Control::M);
    game.RunSeconds(0.8);
    game.Screenshot(TourFolder() / "fight_wizard_in_the_meadow.png");
    game.Release(Control::M);
    Time::SetWallClock({});
}

TEST_F(TourOfScreens, DISABLED_TheCutscenes) {
    Server.EnterVillage(Game, "Ada", {4.7f, 2, 13.4f});
    // A cutscene is started only when her stored data is there.
    ASSERT_TRUE(Game.WaitUntil([] { return PlayerStatsEquips::Player1()->Get<PlayerOtherData>()->OtherDataLoaded; }));
    for (const char* scene : {"Flashback 2", "Flashback 3", "Flashback 4", "Flashback 5", "Flashback 6", "Flashback 7",
                              "Flashback 8", "End Cutscene"}) {
        SCOPED_TRACE(scene);
        CutSceneManager::PlayCutScene(scene);
        ASSERT_TRUE(Game.WaitUntil([&] { return Scenes::Active()->Name() == std::string("Assets/Scenes/") + scene; }));
        Game.RunSeconds(1.5);
        Shoot(fmt::format("cutscene_{}_start", scene));
        ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 60));
        Game.RunSeconds(1);
        Shoot(fmt::format("cutscene_{}_talk", scene));
        // The limit of 30 pages ends the loop if a scene does not finish; the wait below then
        // reports it.
        for (int page = 0; page < 30 && CutSceneManager::CutsceneInProgress(); ++page) {
            Game.RunSeconds(1.5);
            if (NPCChatBox::FindOpen()) Game.Click("Next");
        }
        ASSERT_TRUE(Game.WaitUntil([] { return !CutSceneManager::CutsceneInProgress(); }, 60));
        Game.RunSeconds(1);
        // After the return an area may open a dialogue of its own, which is read away so that it
        // does not lie over the next scene.
        while (NPCChatBox::FindOpen()) {
            Game.Click("Next");
            Game.RunSeconds(1);
        }
    }
}

TEST(TourOfFirstScreens, DISABLED_SignInAndANewCharacterByDayAndNight) {
    for (const Hour& hour : Hours) {
        TestServer server;
        TestGame game;
        server.Serve(game);
        // Set before the first scene loads, so the whole way through the screens has the same
        // light.
        SetHour(hour.Value);
        // The hour goes into the name, as in "screen_sign_in_day.png", so the second round does
        // not write over the first.
        const auto shoot = [&](const std::string& name) {
            game.Screenshot(TourFolder() / (FileName(fmt::format("screen_{}_{}", name, hour.Name)) + ".png"));
        };
        game.LoadScene("Start");
        ASSERT_TRUE(game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(Scenes::Find("Assets/Scenes/MMenu Landscape")); }));
        game.RunSeconds(1.5);
        shoot("sign in");
        game.Click("create account");
        ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(Object::FindOfType<CharacterCreationMenu>()); }));
        game.RunSeconds(1);
        shoot("character creation");
        game.Click("back");
        game.RunSeconds(1);
        game.Click("forgot password");
        game.RunSeconds(1);
        shoot("account recovery");
        Time::SetWallClock({});
    }
}

/// Every window of the game, as the heads-up display or a villager opens it.
const char* const Windows[] = {
    "CharacterMenu",
    "SkillsMenu",
    "ItemMenu",
    "FriendMenu",
    "MapMenu",
    "OptionsMenu",
    "WalletMenu",
    "VorupediaMenu",
    "GuildFeaturesMenu",
    "GuildsMenu",
    "CreateGuildMenu",
    "GuildMemberMenu",
    "GuildPermissionsMenu",
    "CreateAnnouncementMenu",
    "GuildGroupChatMenu",
    "GuildFlagMenu",
    "Vendor Buy Menu",
    "Vendor Sell Menu",
    "BankMenu",
    "Bargain Bin Menu",
    "ColorizeMenu",
    "UpgradeItemMenu",
    "ShopMenu",
    "ItemInfoMenu",
    "TradeMenu",
    "TradeRequest",
    "Messages Menu",
    "ShoutMenu",
    "RewardedEmeraldsMenu",
    "EmeraldVendorBuyMenu",
    "EmeraldVendorSellMenu",
    "FameMenu",
    "HallOfFameDonationMenu",
    "DonationDatesMenu",
    "BillboardMenu",
    "CharMenuCustomizerMenu",
    "CharacterCreationMenu",
    "AccountSettingsMenu",
    "CreditsMenu",
    "VorupediaInfoMenu",
    "ZP_ConsentMenu",
    "Debug Menu",
    "ConfirmationMenu",
};

/// The windows that the heads-up display's buttons open.
const std::map<std::string_view, void (PlayerUIHandler::*)()> HudWindows = {
    {"CharacterMenu", &PlayerUIHandler::CreateCharacterMenu},
    {"ItemMenu", &PlayerUIHandler::CreateItemMenu},
    {"FriendMenu", &PlayerUIHandler::CreateFriendMenu},
    {"MapMenu", &PlayerUIHandler::CreateMapMenu},
    {"OptionsMenu", &PlayerUIHandler::CreateOptionsMenu},
    {"WalletMenu", &PlayerUIHandler::CreateWalletMenu},
    {"VorupediaMenu", &PlayerUIHandler::CreateVorunhaleMenu},
    {"GuildFeaturesMenu", &PlayerUIHandler::CreateGuildFeaturesMenu},
};

// A window is known by its name as a child of the main interface. The result is empty when there
// is no interface or no such child, which lets callers wait on it.
Ref<Object> OpenedWindow(std::string_view name) {
    return MainUI::TheMainUI() ? MainUI::TheMainUI()->TheObject()->Child(std::string(name)) : nullptr;
}

/// Opens a window under the main interface as the game would, with what it shows; the window is returned.
Ref<Object> Open(TestGame& game, std::string_view window) {
    // Needs a player who has entered an area and a main interface. Windows with a button of their
    // own are opened through that button's method; others are made by name and given their content
    // here.
    const Ref<PlayerStatsEquips> ada = PlayerStatsEquips::Player1();
    // Such a window may take some frames to appear, hence the wait before it is looked up and
    // returned.
    if (const auto opener = HudWindows.find(window); opener != HudWindows.end()) {
        PlayerUIHandler& hud = *PlayerUIHandler::Current();
        (hud.*opener->second)();
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(OpenedWindow(window)); }));
        return OpenedWindow(window);
    }
    if (window == "ItemInfoMenu") {
        // The details of a thing in the inventory, opened beside it.
        Open(game, "ItemMenu");
        game.RunSeconds(0.5);
        // Clicks the box of the sword that AddAda granted. Without that item no details would open
        // and the wait below would fail.
        for (const Ref<UIItemBox>& box : ItemMenu::Instance()->ItemSection->FindAllInChildren<UIItemBox>()) {
            if (box->ItemType() == "iron sword_s2") game.Click(*box->TheObject());
        }
        EXPECT_TRUE(game.RunUntil([] { return static_cast<bool>(Object::FindOfType<ItemInfoMenu>()); }));
        return Object::FindOfType<ItemInfoMenu>()->TheObject();
    }
    if (window == "GuildMemberMenu" || window == "GuildPermissionsMenu") {
        // These two need a guild, so the directory is opened first through this same function, and
        // its list has to arrive from the server.
        const Ref<GuildsMenu> directory = Open(game, "GuildsMenu")->Require<GuildsMenu>();
        EXPECT_TRUE(game.WaitUntil([&] { return !directory->GuildsList().empty(); }));
        game.RunFrames(2);
        // A copy of the first row, so it stays good if the directory fills its list again.
        const GuildsMenu::GuildRow guild = directory->GuildsList().begin()->second;
        directory->SelectGuild(guild);
        game.RunFrames(2);
        if (window == "GuildPermissionsMenu") {
            const Ref<Object> made = Instantiate("GuildPermissionsMenu", Placement(MainUI::TheMainUI()->TheObject()));
            made->Require<GuildPermissionsMenu>()->Init("Isolde", guild);
            return made;
        }
        game.Click("Members");
        EXPECT_TRUE(game.WaitUntil([] { return static_cast<bool>(Object::FindOfType<GuildMemberMenu>()); }));
        return Object::FindOfType<GuildMemberMenu>()->TheObject();
    }
    // Where a window needs Init, it is called right away, before another frame runs.
    const Ref<Object> made = Instantiate(std::string(window), Placement(MainUI::TheMainUI()->TheObject()));
    if (window == "ConfirmationMenu") {
        made->Require<ConfirmationMenu>()->Init("Sell the iron sword for 1,250 coins?", [] {});
    } else if (window == "SkillsMenu") {
        made->Require<SkillsMenu>()->Init(ada->Require<PlayerSpecialSkills>());
    } else if (window == "TradeMenu") {
        made->Require<TradeMenu>()->Init(ada);
    } else if (window == "TradeRequest") {
        // Ada herself is passed where a player is asked for, so no second one has to be present.
        made->Require<TradeRequest>()->Init(ada);
    } else if (window == "ShopMenu") {
        made->Require<ShopMenu>()->Init({"apple", "iron sword", "leather cap", "wooden shield", "toy bow"});
    } else if (window == "UpgradeItemMenu") {
        made->Require<UpgradeItemMenu>()->Init(ada, ItemStat::UpgradeType::SHARPEN);
    } else if (window == "CharacterCreationMenu") {
        made->Require<CharacterCreationMenu>()->Init(true);
    } else if (window == "Bargain Bin Menu") {
        // The bin here and the billboard below are looked up in the scene, so the area entered has
        // to contain them. The tests that open these windows enter the village.
        made->Require<BargainBinMenu>()->Init(Object::FindOfType<BargainBin>());
    } else if (window == "BillboardMenu") {
        made->Require<BillboardMenu>()->Init(Object::FindOfType<Billboard>());
    } else if (window == "VorupediaInfoMenu") {
        // As the encyclopedia opens it for the crab.
        made->Require<GameMenu>()->Title_txt->SetText("crab");
        made->Require<VorupediaInfoMenu>()->Init("Crabs scuttle along the pond's edge and pinch whoever comes close.",
                                                 "Level 2", Assets::Get<Sprite>("crab"));
    }
    return made;
}

/// Closes every window at once.
void CloseAll(TestGame& game) {
    // Goes through a copy, because destroying a menu can change the list of active ones. The check
    // is for a menu that went along with another that held it.
    for (const Ref<GameMenu>& menu : std::vector(GameMenu::ActiveMenus())) {
        if (menu) menu->TheObject()->DestroyObject();
    }
    // Lets the destroyed windows leave the scene before the next one is opened or looked up by
    // name.
    game.RunFrames(2);
}

/// The windows that a phone shows most.
const char* const PhoneWindows[] = {
    "CharacterMenu", "ItemMenu",   "SkillsMenu",   "FriendMenu",       "MapMenu",  "OptionsMenu",          "WalletMenu",
    "TradeMenu",     "GuildsMenu", "ItemInfoMenu", "Vendor Sell Menu", "BankMenu", "CharacterCreationMenu"};

struct Size {
    const char* Name;
    int Width, Height;
    // Sets the game's mobile flag and, in the layout test, brings in the touch controls.
    bool Phone;
};

/// The part of a rectangle that a player can see: what every mask above it leaves.
Rect VisiblePart(const Ref<Object>& object, Rect rect) {
    // Starts at the parent, so a mask on the object itself does not count. A row from y = 100 to
    // 140 under a mask that ends at 120 keeps 100 to 120; a row scrolled out of view comes back
    // empty.
    for (Ref<Object> above = object->Parent(); above; above = above->Parent()) {
        if (const Ref<UiMask> mask = above->Get<UiMask>()) rect = rect.Intersection(mask->ScreenArea());
    }
    return rect;
}

// Names the way from below the window down to the object, as in "slots/friend panel (1)/status".
// The window's own name is left out, since the failure text gives it.
std::string PathOf(const Ref<Object>& object, const Ref<Object>& window) {
    std::string path = object->Name();
    for (Ref<Object> above = object->Parent(); above && above != window; above = above->Parent()) {
        path = above->Name() + "/" + path;
    }
    return path;
}

// The slack forgives small overshoots: with 2, an edge at -1.5 still counts as inside one at 0,
// while an edge at -3 does not. A slack of 0 asks for true containment.
bool Inside(const Rect& inner, const Rect& outer, float slack = 2) {
    return inner.Min.x >= outer.Min.x - slack && inner.Min.y >= outer.Min.y - slack &&
           inner.Max.x <= outer.Max.x + slack && inner.Max.y <= outer.Max.y + slack;
}

std::string Show(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y);
}

/// The rims of the touch sticks that a phone shows, by name, where they lie on the screen.
std::vector<std::pair<std::string, Rect>> TouchSticks() {
    std::vector<std::pair<std::string, Rect>> sticks;
    if (!MainUI::TheMainUI()) return sticks;
    // The component sits on the knob, which moves, so its parent, the rim, is what gets measured.
    // Hidden rims are left out, and without touch controls the list is empty.
    for (const Ref<OnScreenStick>& knob : MainUI::TheMainUI()->TheObject()->FindAllInChildren<OnScreenStick>()) {
        const Ref<Object> rim = knob->TheObject()->Parent();
        if (rim->IsActive()) sticks.emplace_back(rim->Name(), rim->Require<UiRect>()->ScreenRect());
    }
    return sticks;
}

/// What is wrong with the layout of an open window: it leaves the screen or covers a touch stick, a text runs out of
/// its box or its window, or lies on a button, or two buttons lie on each other.
std::vector<std::string> LayoutFaults(const Ref<Object>& window) {
    // Faults are gathered, not stopped at, and an empty list means that none was found. The window
    // has to be laid out already, so callers let some time pass after opening it.
    std::vector<std::string> faults;
    const Rect screen{{0, 0}, Screen::Size()};
    // A window's root can be larger than what is drawn, so its "frame" is measured when it has
    // one.
    const Ref<Object> frame = window->Child("frame") ? window->Child("frame") : window;
    Rect box = frame->Require<UiRect>()->ScreenRect();
    if (const Ref<Object> bar = window->Child("title bar")) {
        const Rect above = bar->Require<UiRect>()->ScreenRect();
        // Joins both into one rectangle: a frame from (100, 100) to (500, 400) with a bar from
        // (100, 60) to (500, 100) gives (100, 60) to (500, 400).
        box = {glm::min(box.Min, above.Min), glm::max(box.Max, above.Max)};
    }
    if (!Inside(box, screen)) faults.push_back("the window " + Show(box) + " leaves the screen " + Show(screen));
    for (const auto& [stick, rim] : TouchSticks()) {
        const Rect both = box.Intersection(rim);
        // Edges that touch or overlap by no more than 1 are let pass.
        if (!both.IsEmpty() && both.Size().x > 1 && both.Size().y > 1)
            faults.push_back("the window " + Show(box) + " covers the " + stick);
    }

    // A window opened inside this one, such as the details beside a list, is judged on its own.
    const auto inAnother = [&](const Ref<Object>& object) {
        // Stops before the window itself, whose own GameMenu would otherwise put everything into
        // "another" window.
        for (Ref<Object> above = object->Parent(); above && above != window; above = above->Parent()) {
            if (above->Get<GameMenu>()) return true;
        }
        return false;
    };
    // A button's own caption lies on it by design.
    const auto onAButton = [&](const Ref<Object>& object) {
        // Starts at the object itself, unlike the check above, as a label may sit on the same
        // object as the button.
        for (Ref<Object> above = object; above && above != window; above = above->Parent()) {
            if (above->Get<Button>()) return true;
        }
        return false;
    };
    std::vector<std::pair<std::string, Rect>> texts;
    for (const Ref<Label>& label : window->FindAllInChildren<Label>()) {
        // Leaves out labels that cannot be read: hidden, switched off, without text, or almost
        // wholly transparent.
        if (inAnother(label->TheObject()) || !label->TheObject()->IsActive() || !label->IsEnabled() ||
            label->ShownText().empty() || label->Tint.a < 0.05f)
            continue;
        const Ref<UiRect> rect = label->TheRect();
        const Rect own = rect->ScreenRect();
        // Two rectangles are kept: the visible part is held against the window, while the whole
        // box is what the text has to fit. A row half scrolled away is thus no fault in itself.
        const Rect seen = VisiblePart(label->TheObject(), own);
        if (seen.IsEmpty()) continue;  // scrolled away
        const std::string name = PathOf(label->TheObject(), window) + " \"" + label->ShownText().substr(0, 30) + "\"";
        if (!Inside(seen, box)) faults.push_back(name + " " + Show(seen) + " lies outside its window " + Show(box));
        // The text's size is in the layout's units and the box's in the screen's. A box 200 wide
        // drawn 300 wide gives 1.5, so a text of 180 by 20 needs 270 by 30. The lower bound of 1
        // avoids dividing by zero for a box without width.
        const float scale = own.Size().x / std::max(rect->Size().x, 1.0f);
        const Vec2 text = label->TextSize() * scale;
        if (text.x > own.Size().x + 3 || text.y > own.Size().y + 3) {
            faults.push_back(fmt::format("{} needs {:.0f}x{:.0f} in a box of {:.0f}x{:.0f}", name, text.x, text.y,
                                         own.Size().x, own.Size().y));
        }
        if (!onAButton(label->TheObject())) {
            // Finds where the words themselves lie, since a box is often much wider. With 200 of
            // width, a text of 120 and a share of 0.5, the 80 left over put the text 40 from the
            // edge. The result is cut to what can be seen.
            const Vec2 corner = own.Min + (own.Size() - text) * label->Align().Share;
            texts.emplace_back(name, Rect{corner, corner + text}.Intersection(seen));
        }
    }

    // Comes after the labels because each button is held against the finished list of texts.
    std::vector<std::pair<std::string, Rect>> buttons;
    for (const Ref<Button>& button : window->FindAllInChildren<Button>()) {
        if (!button->TheObject()->IsActive() || inAnother(button->TheObject())) continue;
        const Rect seen = VisiblePart(button->TheObject(), button->TheRect()->ScreenRect());
        if (seen.IsEmpty()) continue;
        const std::string name = PathOf(button->TheObject(), window);
        for (const auto& [other, otherRect] : buttons) {
            // A button drawn under the whole of a later one, as a backdrop that catches clicks, is meant.
            if (Inside(seen, otherRect, 0)) continue;
            const Rect both = seen.Intersection(otherRect);
            // An overlap counts only when it is more than 3 both ways, so neighbours that share a
            // thin strip pass.
            if (!both.IsEmpty() && both.Size().x > 3 && both.Size().y > 3) {
                faults.push_back(name + " " + Show(seen) + " lies on " + other + " " + Show(otherRect));
            }
        }
        // Captions of buttons were kept out of this list, so a hit is a text that belongs
        // elsewhere.
        for (const auto& [text, textRect] : texts) {
            const Rect both = seen.Intersection(textRect);
            if (!both.IsEmpty() && both.Size().x > 3 && both.Size().y > 3) {
                faults.push_back(text + " " + Show(textRect) + " lies on " + name + " " + Show(seen));
            }
        }
        // Added after the comparisons, so a button is never held against itself and each pair is
        // looked at once.
        buttons.emplace_back(name, seen);
    }
    return faults;
}

// Every window fits on the screen of a computer and of a phone held sideways, keeps its texts inside their boxes and
// inside the window and off its buttons, and has no button on another.
TEST(WindowLayout, EveryWindowFitsTheScreenAndKeepsItsTextsAndButtonsApart) {
    TestServer server(true);
    TestGame game;
    // Has to come before she enters, so that the windows find her coins, things and guild.
    AddAda(server);
    server.EnterVillage(game, "Ada", {4.7f, 2, 13.4f});
    ASSERT_TRUE(game.WaitUntil([] { return PlayerStatsEquips::Player1()->Get<PlayerOtherData>()->OtherDataLoaded; }));
    // One game serves both sizes, and the phone has to come second: its MobileUI is not removed
    // afterwards, and its sticks would count as covered by windows on the pc.
    for (const Size size : {Size{"pc", 1280, 720, false}, Size{"phone", 844, 390, true}}) {
        Screen::Resize(size.Width, size.Height);
        SystemInfo::Facts().IsMobile = size.Phone;
        if (size.Phone) Instantiate("MobileUI", Placement(MainUI::TheMainUI()->TheObject()));
        game.RunFrames(2);
        for (const char* window : Windows) {
            const Ref<Object> made = Open(game, window);
            // Gives the window time to open and fill before it is measured.
            game.RunSeconds(0.8);
            // ADD_FAILURE does not end the test, so one run names the faults of all windows at
            // both sizes.
            for (const std::string& fault : LayoutFaults(made))
                ADD_FAILURE() << window << " on " << size.Name << ": " << fault;
            // Closed before the next, because a window left open could be found in place of the
            // one wanted.
            CloseAll(game);
        }
    }
    // Puts back the pc's size and flag, which later tests in the same process would otherwise
    // inherit from the phone.
    Screen::Resize(1280, 720);
    SystemInfo::Facts().IsMobile = false;
}

// Unlike the layout test, this one makes a new server and game for each size and quality. The pc
// shows 43 windows and the phone 13, so with two hours and two qualities there are 224 pictures of
// windows and 8 of the bare display.
TEST(TourOfWindows, DISABLED_EveryWindow) {
    for (const Size size : {Size{"pc", 1280, 720, false}, Size{"phone", 844, 390, true}}) {
        for (const int quality : Qualities) {
            TestServer server(true);
            TestGame game;
            // Size, phone flag and quality are set before she enters, so the interface is built
            // for them from the start.
            Screen::Resize(size.Width, size.Height);
            SystemInfo::Facts().IsMobile = size.Phone;
            Rendering::SetQualityLevel(quality);
            AddAda(server);
            server.EnterVillage(game, "Ada", {4.7f, 2, 13.4f});
            ASSERT_TRUE(
                game.WaitUntil([] { return PlayerStatsEquips::Player1()->Get<PlayerOtherData>()->OtherDataLoaded; }));
            game.RunSeconds(1);
            for (const Hour& hour : Hours) {
                // The hour changes within the running game; the second after it lets the light
                // follow.
                SetHour(hour.Value);
                game.RunSeconds(1);
                game.Screenshot(TourFolder() / fmt::format("hud_{}_{}_q{}.png", size.Name, hour.Name, quality));
                for (const char* window : Windows) {
                    // The names are compared as string_view, because comparing two plain pointers
                    // would compare addresses and not letters.
                    if (size.Phone && std::find_if(std::begin(PhoneWindows), std::end(PhoneWindows), [&](auto* w) {
                                          return std::string_view(w) == window;
                                      }) == std::end(PhoneWindows)) {
                        continue;
                    }
                    SCOPED_TRACE(window);
                    Open(game, window);
                    game.RunSeconds(0.8);
                    game.Screenshot(
                        TourFolder() /
                        (FileName(fmt::format("window_{}_{}_{}_q{}", window, size.Name, hour.Name, quality)) + ".png"));
                    CloseAll(game);
                }
            }
            // The next round starts with a new game, which must not begin with the night of this
            // one.
            Time::SetWallClock({});
        }
    }
}

}  // namespace
}  // namespace vh::test
