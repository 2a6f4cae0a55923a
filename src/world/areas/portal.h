#pragma once

#include <string>

#include "core/asset_loader_extensions.h"
#include "core/stats/event_flags.h"
#include "engine/physics/collider.h"

namespace vh {

class LoadMenu;
class PlayerStatsEquips;

/// The gate to another area. It may open only at certain hours of the game clock, only after a story flag, only for
/// holders of the "portal booth", or only for one who gives up an item, and it may say why it stays shut.
class Portal final : public Component {
public:
    /// Places a traveller in front of the portal, and on his first arrival through it plays its story scene.
    static void SpawnFromPortal(Portal& portal, Node& traveller, bool shouldTriggerCutscene);
    /// In front of the portal to the lowest area; with no portal at all the traveller stays where he is.
    static void SpawnFromLowestPortal(Node& traveller);
    /// The portal's hours, as decimal hours of the game clock; 0 at either end is always open.
    static bool IsOpenAt(float openTime, float closeTime, float hour);

    std::uint32_t AreaTo() const { return My_AreaTo; }
    const std::string& UniqueIdentifier() const { return My_UniqueIdentifier; }

    /// The loading screen that takes the local player to `AreaTo`.
    void CreateLoadMenu();

    AssetReference<Template> NPCChat_asset, PortalBoothEffect_asset;
    TemplateReference<LoadMenu> LoadMenu_asset;
    std::uint32_t My_AreaTo = 0;
    std::string My_UniqueIdentifier;
    float DelayAreaLoad = 0;
    float ExtraSpawnDistance = 0;
    bool IsPortalBooth = false;
    float OpenTime = 0, CloseTime = 0;
    std::uint32_t ClosedDialogueID = 0;
    std::string ClosedDialogueHeader;
    EventFlags::Flags OnlyWorkIfEventSet = EventFlags::Flags::Empty;
    std::uint32_t DialogueWhenEventNotSet = 0;
    std::string DialogueHeader;
    std::string RequiredItem;
    std::string CutScene;
    EventFlags::Flags OnlyPlaySceneIfEventNotSet = EventFlags::Flags::Empty;
    float CutSceneDelay = 1;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnTriggerEnter(const Contact& contact) override;

    /// Lets an open portal's traveller through, or turns him back.
    void Pass(PlayerStatsEquips& traveller);
    /// Says why the portal stays shut, unless a dialogue is open or on its way; nothing for dialogue 0.
    void ShowRefusal(PlayerStatsEquips& traveller, std::uint32_t dialogueId, const std::string& header);

    static constexpr float BoothPushBack = 3;
    static constexpr float SpawnMargin = 1.5f;

    Ref<Collider> TheCollider;
    Ref<Object> Traveller;
    bool NPCChatBoxLoading = false;
};

}  // namespace vh
