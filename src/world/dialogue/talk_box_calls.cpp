/*
 * Carries out the actions that dialogue nodes name. Perform looks a name up in one table and calls
 * the matching member, which takes either the parameter list or nothing; a mismatch throws. Menus
 * load asynchronously and belong to the main interface, and music fades run on the active scene,
 * so neither depends on the box staying open. Without a main interface the menu actions open
 * nothing. Actions that change the box itself find it through NPCChatBox::FindOpen.
 */
#include "world/dialogue/talk_box_calls.h"

#include <variant>

#include "core/init_convention.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/enum_names.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/bank/bank_menu.h"
#include "screens/bank/colorize_menu.h"
#include "screens/emeralds/emerald_vendor_buy_menu.h"
#include "screens/emeralds/emerald_vendor_sell_menu.h"
#include "screens/emeralds/fame_menu.h"
#include "screens/emeralds/hall_of_fame_donation_menu.h"
#include "screens/guild/create_guild_menu.h"
#include "screens/guild/guilds_menu.h"
#include "screens/items/item_menu.h"
#include "screens/shop/shop_menu.h"
#include "screens/shop/upgrade_item_menu.h"
#include "screens/vending/vendor_buy_menu.h"
#include "screens/vending/vendor_sell_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/mechanisms/garbage_dump_gate.h"
#include "world/missions/mission_validator.h"
#include "world/sound/carry_over_music_loop.h"

namespace vh {
namespace {

using Flags = EventFlags::Flags;

// Fades advance by frames, not seconds: from a volume of 0.5 the music needs about 100 frames to
// fall silent.
constexpr float MusicVolumePerFrame = 0.005f;
// From full black, about 120 frames pass until the overlay is gone.
constexpr float BlackOutFadePerFrame = 0.00833f;
// BlackOutScreen gives the overlay this name, and RemoveScreenBlackOut finds it by nothing else.
constexpr std::string_view BlackOverlayName = "black overlay";
constexpr std::string_view MemberIdCard = "member id card";
// Handed to the read as its limit, so the announced totals cover only the rows that come back.
constexpr std::uint32_t DonationScanLimit = 1000;
constexpr Vec2 VendInventoryPosition{-332, 350};

using PlainAction = void (TalkBoxCalls::*)();
using ListAction = void (TalkBoxCalls::*)(const TalkBoxCalls::Parameters&);

// The member's signature decides which alternative Call holds, and with it whether the action must
// have parameters or must not.
struct NamedAction {
    std::string_view Name;
    std::variant<PlainAction, ListAction> Call;
};

/// Every action that a dialogue tree may name, in the order of the class.
const NamedAction Actions[] = {
    {"CreateShopMenu", &TalkBoxCalls::CreateShopMenu},
    {"CreateSellMenu", &TalkBoxCalls::CreateSellMenu},
    {"CreateUpgradeMenu", &TalkBoxCalls::CreateUpgradeMenu},
    {"CreateBankMenu", &TalkBoxCalls::CreateBankMenu},
    {"CreateGuildsMenu", &TalkBoxCalls::CreateGuildsMenu},
    {"CreateCreateGuildMenu", &TalkBoxCalls::CreateCreateGuildMenu},
    {"CreateVendorBuyMenu", &TalkBoxCalls::CreateVendorBuyMenu},
    {"CreateVendorSellMenu", &TalkBoxCalls::CreateVendorSellMenu},
    {"CreateEmeraldsVendorBuyMenu", &TalkBoxCalls::CreateEmeraldsVendorBuyMenu},
    {"CreateEmeraldsVendorSellMenu", &TalkBoxCalls::CreateEmeraldsVendorSellMenu},
    {"CreateHallOfFameDonationMenu", &TalkBoxCalls::CreateHallOfFameDonationMenu},
    {"CreateFameMenu", &TalkBoxCalls::CreateFameMenu},
    {"CreateColorizeMenu", &TalkBoxCalls::CreateColorizeMenu},
    {"PlayFatefulInsightMusic", &TalkBoxCalls::PlayFatefulInsightMusic},
    {"PlaySadMusic", &TalkBoxCalls::PlaySadMusic},
    {"PlayFinalBossMusic", &TalkBoxCalls::PlayFinalBossMusic},
    {"PlayHometownMusic", &TalkBoxCalls::PlayHometownMusic},
    {"SetEventFlag", &TalkBoxCalls::SetEventFlag},
    {"FakeAttackPlayer", &TalkBoxCalls::FakeAttackPlayer},
    {"ChangeTalkBoxHeader", &TalkBoxCalls::ChangeTalkBoxHeader},
    {"BlackOutScreen", &TalkBoxCalls::BlackOutScreen},
    {"RemoveScreenBlackOut", &TalkBoxCalls::RemoveScreenBlackOut},
    {"MovePlayerToPosition", &TalkBoxCalls::MovePlayerToPosition},
    {"MakeSpecifiedNPCsTalk", &TalkBoxCalls::MakeSpecifiedNPCsTalk},
    {"ContinueTimeline", &TalkBoxCalls::ContinueTimeline},
    {"MakeDogBark", &TalkBoxCalls::MakeDogBark},
    {"PlayPukeSound", &TalkBoxCalls::PlayPukeSound},
    {"PlayChompSound", &TalkBoxCalls::PlayChompSound},
    {"PlayBurpSound", &TalkBoxCalls::PlayBurpSound},
    {"PlayFart1Sound", &TalkBoxCalls::PlayFart1Sound},
    {"PlayFart2Sound", &TalkBoxCalls::PlayFart2Sound},
    {"PlayFart3Sound", &TalkBoxCalls::PlayFart3Sound},
    {"ShowDonationDroneDrops", &TalkBoxCalls::ShowDonationDroneDrops},
    {"RaiseDumpGate", &TalkBoxCalls::RaiseDumpGate},
};

// Names have to match exactly, upper and lower case included.
const NamedAction* FindAction(std::string_view name) {
    for (const NamedAction& action : Actions) {
        if (action.Name == name) return &action;
    }
    return nullptr;
}

// Does nothing without a local player, an audio source on that player, or a clip.
void PlayOnLocalPlayer(const Asset<Sound>& clip) {
    if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) {
        const Ref<AudioSource> source = player->Get<AudioSource>();
        if (source && clip) source->PlayOnce(clip);
    }
}

// Lowers the volume to nothing, swaps the clip and raises the volume again to where it was. A
// source that is already at 0 changes its clip at once and stays at 0.
Routine FadeMusicTo(Ref<AudioSource> source, Asset<Sound> clip) {
    // Remembered before the fade, because the source itself no longer knows it afterwards.
    const float volume = source->Volume();
    while (source->Volume() > 0) {
        source->SetVolume(source->Volume() - MusicVolumePerFrame);
        co_await NextFrame();
    }
    source->Clip = std::move(clip);
    // The new piece starts from its beginning, not from where the old one had got to.
    source->SetTime(0);
    // Music that the player switched off stays off; the new piece waits until it is switched on again.
    if (CarryOverMusicLoop::MusicOn()) source->Play();
    while (source->Volume() < volume) {
        source->SetVolume(source->Volume() + MusicVolumePerFrame);
        co_await NextFrame();
    }
    // The last step can overshoot, so the remembered volume is set exactly.
    source->SetVolume(volume);
}

// The overlay is removed at the end, not just left transparent, so a later search by name finds no
// leftover.
Routine FadeOutAndRemove(Ref<UiImage> overlay) {
    while (overlay->Tint.a > 0) {
        overlay->Tint.a -= BlackOutFadePerFrame;
        co_await NextFrame();
    }
    overlay->DestroyObject();
}

bool ReadsAsTrue(std::string_view text) { return ToLower(Trim(text)) == "true"; }

}  // namespace

VH_DESCRIBE_STRUCT(TalkBoxCalls, ShopMenu_asset, ItemMenu_asset, BankMenu_asset, UpgradeMenu_asset, GuildsMenu_asset,
                   CreateGuildMenu_asset, VendorBuyMenu_asset, VendorSellMenu_asset, EmeraldBuyMenu_asset,
                   EmeraldSellMenu_asset, HallOfFameDonationMenu_asset, FameMenu_asset, ColorizeMenu_asset,
                   MissionAlertText_asset, FatefulInsight_music, Sad_music, FinalBoss_music, Hometown_music,
                   Punch_sound, MissionComplete_sound, Puke_sound, Chomp_sound, Burp_sound, Fart1_sound, Fart2_sound,
                   Fart3_sound, SideMissionStart_sound, SideMissionComplete_sound)

void TalkBoxCalls::Init(Ref<PlayerStatsEquips> pStats) {
    // The flag is set by the same call that tests it, so a second Init throws before it can
    // replace the player.
    if (std::exchange(InitCalled, true)) throw AlreadyInitializedException();
    PStats = pStats;
}

// Lets a name be checked without performing the action.
bool TalkBoxCalls::HasAction(std::string_view name) { return FindAction(name) != nullptr; }

// A params attribute that is present but empty still arrives as a list. An action without
// parameters therefore rejects it, and one with parameters receives it.
void TalkBoxCalls::Perform(std::string_view name, const Parameters* params) {
    const NamedAction* action = FindAction(name);
    if (!action) {
        throw GameError(
            "The function named {} defined in the Dialogue XML does not exist inside the TalkBoxCalls class.", name);
    }
    if (const auto* plain = std::get_if<PlainAction>(&action->Call)) {
        if (params) throw GameError("The action {} of the dialogue takes no parameters.", name);
        (this->**plain)();
    } else {
        if (!params) throw GameError("The action {} of the dialogue needs parameters.", name);
        (this->*std::get<ListAction>(action->Call))(*params);
    }
}

// The list is copied into the callback, because the caller's list is gone by the time the menu has
// loaded.
void TalkBoxCalls::CreateShopMenu(const Parameters& params) {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    if (!mainUI) return;
    InstantiateAsync(mainUI.Pointer(), ShopMenu_asset, Placement(mainUI->TheObject()),
                     [params](Ref<ShopMenu> menu) { menu->Init(params); });
}

void TalkBoxCalls::CreateSellMenu() {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    // A box placed in a cutscene has no player, and then no window opens.
    if (!mainUI || !PStats) return;
    // The window belongs to the interface, which outlives this box.
    InstantiateAsync(mainUI.Pointer(), ItemMenu_asset, Placement(mainUI->TheObject()),
                     [player = PStats](Ref<ItemMenu> menu) { menu->Init(player, ItemMenu::ItemMenuMode::SELL); });
}

// The first parameter names the kind of upgrade. It is checked before the interface and the
// player, so a wrong or missing name throws even where no window could open.
void TalkBoxCalls::CreateUpgradeMenu(const Parameters& params) {
    const std::string name = params.empty() ? "" : params[0];
    const std::optional<ItemStat::UpgradeType> kind = ParseEnum<ItemStat::UpgradeType>(name);
    if (!kind) throw GameError("Requested value '{}' was not found among the upgrade kinds.", name);
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    if (!mainUI || !PStats) return;
    InstantiateAsync(mainUI.Pointer(), UpgradeMenu_asset, Placement(mainUI->TheObject()),
                     [player = PStats, kind](Ref<UpgradeItemMenu> menu) { menu->Init(player, *kind); });
}

void TalkBoxCalls::CreateBankMenu() {
    // The bank reads everything it needs when it starts.
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) {
        InstantiateAsync(mainUI.Pointer(), BankMenu_asset, Placement(mainUI->TheObject()));
    }
}

// For windows that need nothing from the dialogue: they get no callback and no player.
void TalkBoxCalls::CreateWindow(const AssetReference<Template>& asset) {
    // The window belongs to the interface, which outlives this box.
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) {
        InstantiateAsync(mainUI.Pointer(), asset, Placement(mainUI->TheObject()));
    }
}

void TalkBoxCalls::CreateGuildsMenu() { CreateWindow(GuildsMenu_asset); }
void TalkBoxCalls::CreateCreateGuildMenu() { CreateWindow(CreateGuildMenu_asset); }

void TalkBoxCalls::CreateVendorBuyMenu() { CreateWindow(VendorBuyMenu_asset); }

// Opens two windows, the sell window and the player's items in vending mode. Both are skipped
// without a player, so the sell window never stands alone.
void TalkBoxCalls::CreateVendorSellMenu() {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    if (!mainUI || !PStats) return;
    CreateWindow(VendorSellMenu_asset);
    InstantiateAsync(mainUI.Pointer(), ItemMenu_asset, Placement(mainUI->TheObject()),
                     [player = PStats](Ref<ItemMenu> menu) {
                         menu->Init(player, ItemMenu::ItemMenuMode::VEND);
                         // Up in the corner, so that the item's details and the sell window fit beside and below it.
                         menu->TheObject()->Require<UiRect>()->SetAnchoredPosition(VendInventoryPosition);
                     });
}

void TalkBoxCalls::CreateEmeraldsVendorBuyMenu() { CreateWindow(EmeraldBuyMenu_asset); }
void TalkBoxCalls::CreateEmeraldsVendorSellMenu() { CreateWindow(EmeraldSellMenu_asset); }
void TalkBoxCalls::CreateHallOfFameDonationMenu() { CreateWindow(HallOfFameDonationMenu_asset); }
void TalkBoxCalls::CreateFameMenu() { CreateWindow(FameMenu_asset); }

void TalkBoxCalls::CreateColorizeMenu() {
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) {
        InstantiateAsync(mainUI.Pointer(), ColorizeMenu_asset, Placement(mainUI->TheObject()));
    }
}

// Shows a waiting text, asks the database for the donated items and replaces the text with the
// totals when they arrive. The action needs close="False" in the tree: without a close attribute
// the box would go at the end of the frame, before the reply.
void TalkBoxCalls::ShowDonationDroneDrops() {
    const Ref<NPCChatBox> box = NPCChatBox::FindOpen();
    if (!box) return;
    box->DisplayCustomText("Give me a minute...");
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // With nobody to ask, the box closes instead of waiting for an answer that cannot come; a
    // failed request ends the same way.
    if (!service || !service->TheClient()) return box->DestroyObject();
    // Owned by the box: a reply that comes after it closed has nobody to tell.
    service->TheClient()->Database.LoadRange(
        "DonationItems", {}, {"i"}, DonationScanLimit,
        {box.Pointer(), [box](const DatabaseRows& rows) { box->DisplayCustomText(DescribeDonationDrops(rows)); }},
        {box.Pointer(), [box](const BackendException&) { box->DestroyObject(); }});
}

// Works on the rows alone. Two known items worth 1500 and 250 add up to 1750, and no rows give 0
// for both numbers.
std::string TalkBoxCalls::DescribeDonationDrops(const DatabaseRows& rows) {
    std::uint64_t worth = 0;
    std::uint32_t runesAndStones = 0;
    for (const DatabaseObject& row : rows) {
        const std::string item = row.GetString("i", "");
        // Upgrades are stripped from the type before the lookup, so an upgraded item counts with
        // the worth of its base. A type without stats adds nothing.
        if (const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(item))) {
            worth += stats->Worth();
        }
        // The leading space asks for a separate word: "stage 2 fire rune" counts, "stage 2
        // runestone" does not. The test does not depend on the item having stats.
        const bool material = item.find(" rune") != std::string::npos || item.find(" stone") != std::string::npos;
        if (material && item.find("stage ") != std::string::npos) ++runesAndStones;
    }
    return fmt::format(
        "Total monetary value of all upcoming item drops are {}.  There are also {} runes and stones "
        "scheduled to drop.",
        ToCommaString(worth), runesAndStones);
}

// In a scene without such a gate the action does nothing.
void TalkBoxCalls::RaiseDumpGate() {
    if (const Ref<GarbageDumpGate> gate = Object::FindOfType<GarbageDumpGate>()) gate->RaiseAndLower();
}

// Fades the carried-over music into the given piece. The fade runs on the scene rather than the
// box, so closing the box does not cut it off halfway.
void TalkBoxCalls::PlayMusic(const Asset<Sound>& clip) {
    const Ref<AudioSource> source = CarryOverMusicLoop::MusicSource();
    if (!source || !clip) return;
    Scenes::Active()->Run(FadeMusicTo(source, clip));
}

void TalkBoxCalls::PlayOnMainUI(const Asset<Sound>& clip) {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    if (mainUI && clip) mainUI->Speaker()->PlayOnce(clip);
}

// Takes the flag's number, then optionally whether to play the completion sound, then optionally a
// side mission code: 0 for none, 2 for completed, any other byte for started. "12,true,2" sets
// flag 12, plays the sound if the flag is new, and announces a completed side mission.
void TalkBoxCalls::SetEventFlag(const Parameters& params) {
    // A missing first parameter throws from at(); a number above 65535 does not parse and is
    // reported below.
    const std::optional<std::uint16_t> number = Parse<std::uint16_t>(params.at(0));
    if (!number) throw GameError("\"{}\" is not the number of a story flag.", params.at(0));
    const auto flag = static_cast<Flags>(*number);
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    // Without room for the card, or without a player, the whole action stops here. The flag stays
    // unset, so the same dialogue can grant it later.
    if (flag == Flags::GotFactoryID && !(player && player->CanHoldItems({std::string(MemberIdCard)}))) return;

    const Ref<PlayerOtherData> otherData = player ? player->Get<PlayerOtherData>() : nullptr;
    // The sound is for a flag the player does not have yet, so repeating the dialogue stays
    // silent.
    if (params.size() > 1 && ReadsAsTrue(params[1]) && !(otherData && otherData->HasEFlag(flag))) {
        PlayOnLocalPlayer(MissionComplete_sound);
    }
    if (params.size() > 2) {
        const std::optional<std::uint8_t> sideMission = Parse<std::uint8_t>(params[2]);
        // The third parameter has to fit a byte, so "300" is refused. The flag has not been set at
        // this point.
        if (!sideMission) throw GameError("Parameter 3 was in incorrect format.  Must be a byte.");
        const Ref<MainUI> mainUI = MainUI::TheMainUI();
        if (*sideMission != 0) {
            MissionValidator::ValidateMission(player, flag, true);
            const bool completed = *sideMission == 2;
            if (mainUI) {
                // The notice belongs to the interface, which outlives this box.
                InstantiateAsync(mainUI.Pointer(), MissionAlertText_asset, Placement(mainUI->TheObject()),
                                 [completed](const Ref<Object>& alert) {
                                     // A started mission keeps the text that the template brings
                                     // along.
                                     if (!completed) return;
                                     // The label may sit on the notice itself or on an object
                                     // below it, and both are tried.
                                     const Ref<Label> text =
                                         alert->Has<Label>() ? alert->Get<Label>() : alert->FindInChildren<Label>();
                                     if (text) text->SetText("Side mission complete!");
                                 });
            }
            PlayOnMainUI(completed ? SideMissionComplete_sound : SideMissionStart_sound);
        }
    }
    // Set last, because the test for a new flag and the mission validation above have to see the
    // state before it.
    if (otherData) otherData->SetEFlag(flag);
}

// Only a sound and a red flash; nothing here touches the player's health.
void TalkBoxCalls::FakeAttackPlayer() {
    PlayOnLocalPlayer(Punch_sound);
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) mainUI->FlashScreenColor({1, 0, 0, 1}, 1.5f);
}

// A comma in the name would split it into two parameters, which throws here.
void TalkBoxCalls::ChangeTalkBoxHeader(const Parameters& params) {
    if (params.size() != 1) throw GameError("Can only set 1 header. Supply only one parameter in the dialogue XML.");
    const Ref<NPCChatBox> box = NPCChatBox::FindOpen();
    if (!box) return;
    box->SetHeaderName(params[0]);
    // The mouth moves for the words now in the box, which the box has already set when it performs
    // a step's actions.
    box->MakeNPCTalk(params[0]);
}

// Covers the screen until RemoveScreenBlackOut is called; nothing here ends it by itself.
void TalkBoxCalls::BlackOutScreen() {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    if (!mainUI) return;
    const Ref<UiImage> overlay = mainUI->CreateScreenColor({0, 0, 0, 1}, true);
    overlay->SetName(std::string(BlackOverlayName));
    const Ref<NPCChatBox> box = NPCChatBox::FindOpen();
    // Sibling indexes compare only under one parent, so a box elsewhere in the scene leaves the
    // overlay where it was created.
    if (box && box->TheObject()->Parent() == mainUI->TheObject()) {
        // Just behind the box, which stays readable over the dark.
        overlay->SetSiblingIndex(box->TheObject()->SiblingIndex());
    }
}

// Starts the fade of the overlay that BlackOutScreen made. Without such an overlay it does
// nothing.
void TalkBoxCalls::RemoveScreenBlackOut() {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    const Ref<Object> overlay = mainUI ? mainUI->TheObject()->Child(BlackOverlayName) : nullptr;
    const Ref<UiImage> picture = overlay ? overlay->Get<UiImage>() : nullptr;
    // The overlay hangs under the interface, which is kept across scenes, and so is its fade.
    if (picture) picture->Run(FadeOutAndRemove(picture));
}

// Moves all players to one point, given as "10,0,-5" for x, y and z, and covers the jump with a
// black flash.
void TalkBoxCalls::MovePlayerToPosition(const Parameters& params) {
    if (params.size() != 3) throw GameError("A position needs x, y and z.");
    Vec3 position{0};
    // All three values are read before anyone moves, so a bad one throws and leaves the players
    // where they were.
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> value = Parse<float>(params[static_cast<std::size_t>(axis)]);
        if (!value) throw GameError("\"{}\" is not a coordinate.", params[static_cast<std::size_t>(axis)]);
        position[axis] = *value;
    }
    for (const Ref<PlayerStatsEquips>& player : PlayerStatsEquips::AllPlayers()) {
        if (player) player->TheObject()->SetPosition(position);
    }
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) mainUI->FlashScreenColor({0, 0, 0, 1}, 1);
}

// Names come without "NPC_", which MakeNPCTalk puts in front. Each character gets the same
// duration, that of the box's current words.
void TalkBoxCalls::MakeSpecifiedNPCsTalk(const Parameters& params) {
    const Ref<NPCChatBox> box = NPCChatBox::FindOpen();
    if (!box) return;
    for (const std::string& name : params) box->MakeNPCTalk(name);
}

// Continues the timeline found in the scene, for a cutscene that waits on the dialogue; without
// one nothing happens.
void TalkBoxCalls::ContinueTimeline() {
    if (const Ref<TimelinePlayer> timeline = Object::FindOfType<TimelinePlayer>()) timeline->Resume();
}

// The bark and the header are independent: without a dog or its animator the box still names
// Sparky as the speaker.
void TalkBoxCalls::MakeDogBark() {
    if (const Ref<Object> dog = NPCChatBox::FindSceneObject("dog")) {
        if (const Ref<Animator> animator = dog->Get<Animator>()) animator->Play("Bark");
    }
    // This also tries to move the mouth of "NPC_Sparky", a different object name from the "dog"
    // that barks.
    ChangeTalkBoxHeader({"Sparky"});
}

}  // namespace vh
