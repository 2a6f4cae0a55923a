#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/database/database.h"
#include "core/asset_loader_extensions.h"
#include "engine/audio/sound.h"
#include "engine/base/ref.h"

namespace vh {

class BankMenu;
class ColorizeMenu;
class CreateGuildMenu;
class EmeraldVendorBuyMenu;
class EmeraldVendorSellMenu;
class FameMenu;
class GuildsMenu;
class HallOfFameDonationMenu;
class ItemMenu;
class NPCChatBox;
class PlayerStatsEquips;
class ShopMenu;
class UpgradeItemMenu;
class VendorBuyMenu;
class VendorSellMenu;

/// The actions that dialogue trees name. The dialogue box owns one, and its fields are set on the box's template.
class TalkBoxCalls {
public:
    using Parameters = std::vector<std::string>;

    /// Once; the talking player may be none (a box placed in a cutscene).
    void Init(Ref<PlayerStatsEquips> pStats);

    /// Whether a dialogue tree may name this action.
    static bool HasAction(std::string_view name);
    /// Performs an action by its name, with the `params` of its element when it has them. Throws for an unknown name.
    void Perform(std::string_view name, const Parameters* params);

    // The actions.
    /// The base types on sale, in their order.
    void CreateShopMenu(const Parameters& params);
    void CreateSellMenu();
    /// The name of one upgrade kind, such as "SHARPEN".
    void CreateUpgradeMenu(const Parameters& params);
    void CreateBankMenu();
    void CreateGuildsMenu();
    void CreateCreateGuildMenu();
    void CreateVendorBuyMenu();
    /// With the inventory beside it, for choosing what to vend.
    void CreateVendorSellMenu();
    void CreateEmeraldsVendorBuyMenu();
    void CreateEmeraldsVendorSellMenu();
    void CreateHallOfFameDonationMenu();
    void CreateFameMenu();
    void CreateColorizeMenu();
    void PlayFatefulInsightMusic() { PlayMusic(FatefulInsight_music); }
    void PlaySadMusic() { PlayMusic(Sad_music); }
    void PlayFinalBossMusic() { PlayMusic(FinalBoss_music); }
    void PlayHometownMusic() { PlayMusic(Hometown_music); }
    /// The flag's number, then whether to play the completion sound, then 0, 1 or 2 for no side mission, one started or
    /// one completed.
    void SetEventFlag(const Parameters& params);
    void FakeAttackPlayer();
    void ChangeTalkBoxHeader(const Parameters& params);
    void BlackOutScreen();
    void RemoveScreenBlackOut();
    void MovePlayerToPosition(const Parameters& params);
    void MakeSpecifiedNPCsTalk(const Parameters& params);
    void ContinueTimeline();
    void MakeDogBark();
    void PlayPukeSound() { PlayOnMainUI(Puke_sound); }
    void PlayChompSound() { PlayOnMainUI(Chomp_sound); }
    void PlayBurpSound() { PlayOnMainUI(Burp_sound); }
    void PlayFart1Sound() { PlayOnMainUI(Fart1_sound); }
    void PlayFart2Sound() { PlayOnMainUI(Fart2_sound); }
    void PlayFart3Sound() { PlayOnMainUI(Fart3_sound); }
    /// Tells, in the open box, what the donation drone is due to drop.
    void ShowDonationDroneDrops();
    void RaiseDumpGate();

    /// What the custom text of `ShowDonationDroneDrops` says of the scheduled drops.
    static std::string DescribeDonationDrops(const DatabaseRows& rows);

    void Describe(Members& members);

    TemplateReference<ShopMenu> ShopMenu_asset;
    TemplateReference<ItemMenu> ItemMenu_asset;
    TemplateReference<BankMenu> BankMenu_asset;
    TemplateReference<UpgradeItemMenu> UpgradeMenu_asset;
    TemplateReference<GuildsMenu> GuildsMenu_asset;
    TemplateReference<CreateGuildMenu> CreateGuildMenu_asset;
    TemplateReference<VendorBuyMenu> VendorBuyMenu_asset;
    TemplateReference<VendorSellMenu> VendorSellMenu_asset;
    TemplateReference<EmeraldVendorBuyMenu> EmeraldBuyMenu_asset;
    TemplateReference<EmeraldVendorSellMenu> EmeraldSellMenu_asset;
    TemplateReference<HallOfFameDonationMenu> HallOfFameDonationMenu_asset;
    TemplateReference<FameMenu> FameMenu_asset;
    TemplateReference<ColorizeMenu> ColorizeMenu_asset;
    TemplateReference<> MissionAlertText_asset;
    Asset<Sound> FatefulInsight_music, Sad_music, FinalBoss_music, Hometown_music;
    Asset<Sound> Punch_sound, MissionComplete_sound, Puke_sound, Chomp_sound, Burp_sound, Fart1_sound, Fart2_sound,
        Fart3_sound, SideMissionStart_sound, SideMissionComplete_sound;

private:
    void PlayMusic(const Asset<Sound>& clip);
    static void PlayOnMainUI(const Asset<Sound>& clip);
    /// Opens a window that needs nothing from the box.
    static void CreateWindow(const AssetReference<Template>& asset);

    Ref<PlayerStatsEquips> PStats;
    bool InitCalled = false;
};

}  // namespace vh
