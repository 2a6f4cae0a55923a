/*
 * Runs a dropped item on the client from its creation to the server's word that it is gone. Init
 * gives it type, worth, sprite and reservation, and has to come before OnStart, which picks the
 * special behaviour by type and enters the drop in the shared list. CheckForPickup merely asks the
 * server for the item; the item reaches a player in Remove, when an "iRemove" message names a
 * receiver. A "detonate" message takes the other way out, through Detonate. Both messages are
 * matched to the drop by its object name.
 */
#include "world/drops/item_drop.h"

#include "backend/message.h"
#include "combat/effects/damaging_explosion.h"
#include "combat/gunman/clamp_trap.h"
#include "combat/gunman/gunman_poison_zone.h"
#include "core/helpers/wall_ground_checker.h"
#include "core/items/item_stat.h"
#include "core/items/other_items.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/player_ui_handler.h"
#include "world/drops/item_upgrades.h"

namespace vh {
namespace {

constexpr std::string_view SMOKE_BOMB = "smoke bomb", CLAMP_TRAP = "clamp trap", GRENADE = "grenade";
constexpr std::string_view LOOT_GUARD = "loot guard";
constexpr Color NoRoomColour{1, 0, 0, 1};
// Scene units: the blast starts this far above the grenade, the zone this far above the ground
// point.
constexpr float ExplosionRise = 1, PoisonZoneRise = 0.02f;

}  // namespace

VH_DESCRIBE(ItemDrop, Component, SmokeBombSmoke_asset, Explosion_asset, PoisonZone_template, TrapClampEffect_asset,
            ClampTrapClosed_sprite, TrapClamp_sound, PickUp_sound, CoinPickUp_sound)

std::string ItemDrop::SpriteNameFor(const std::string& itemType, std::uint32_t worth) {
    // The limits are exclusive: 300 coins keep the plain coin sprite, 301 show a bill, 2501 a gold
    // bar and 20001 a money bag.
    if (itemType != AllStats::COIN || worth <= BILL_WORTH) return ItemStat::StripUpgradesFromType(itemType);
    if (worth > MONEY_BAG_WORTH) return "money bag";
    return worth > GOLD_BAR_WORTH ? "gold bar" : "bill";
}

void ItemDrop::OnCreate() {
    // Listening starts at creation, so a message that arrives between creation and OnStart is
    // handled as well.
    NetworkService::NewPrimaryServiceMessageDispatcher->AddOfTypes(this, {"iRemove", "detonate"},
                                                                   &ItemDrop::OnServerMessage);
}

void ItemDrop::Init(const std::string& _itemTypeAndUpgrades, std::uint32_t _worth, const std::string& _createdBy,
                    const std::string& _firstDibs) {
    m_ItemType = _itemTypeAndUpgrades;
    m_CreatedBy = _createdBy;
    m_Worth = _worth;
    ShowSprite(Main::GetEquipSprite(SpriteNameFor(m_ItemType, m_Worth)));
    // Coins drop any rotation they were placed with. Up to a worth of 2500 they also spin; gold
    // bars and money bags lie still.
    if (ItemStat::StripUpgradesFromType(m_ItemType) == AllStats::COIN) {
        SetRotation(NoRotation);
        if (m_Worth <= GOLD_BAR_WORTH) Run(Spin());
    }
    if (Contains(m_ItemType, "_c")) {
        if (const auto renderer = Get<SpriteRenderer>()) {
            // The hue number in the type is in hundredths, so 50 becomes 0.5 on the renderer.
            renderer->Hue = static_cast<float>(ItemStat::GetColorizedHue(m_ItemType)) / 100;
        }
    }
    // A reservation for a player who can't be found is ignored, since nothing would be started to
    // end it.
    const Ref<PlayerStatsEquips> claimant = _firstDibs.empty() ? nullptr : PlayerStatsEquips::FindPlayer(_firstDibs);
    if (claimant) {
        m_FirstDibs = _firstDibs;
        const auto skills = claimant->Get<PlayerSpecialSkills>();
        // The "loot guard" skill value sets how long the reservation lasts; without a skills
        // component the delay is 0.
        After(skills ? skills->GetSkillVal1Output(LOOT_GUARD) : 0, &ItemDrop::EndFirstDibs);
    }
}

void ItemDrop::ShowSprite(const Asset<Sprite>& sprite) {
    const auto renderer = Get<SpriteRenderer>();
    if (!renderer || !sprite) return;
    renderer->Sprite = sprite;
    if (const auto body = Get<CapsuleCollider>()) {
        const float height = sprite->Size().y;
        body->SetHeight(height);
        // The pivot is the object's origin, so the centre is half the height less the pivot's
        // height: a sprite 2 units high with its pivot on the bottom edge gets its centre at 1.
        body->SetCenter({0, height / 2 - sprite->PixelPivot().y / PixelsPerUnit, 0});
    }
}

Routine ItemDrop::Spin() {
    while (true) {
        Rotate({0, SPIN_SPEED, 0});
        co_await NextFrame();
    }
}

void ItemDrop::EndFirstDibs() { m_FirstDibs.clear(); }

void ItemDrop::OnStart() {
    InteractArea = Get<BoxCollider>();
    if (m_ItemType == GRENADE) {
        SetLayer("Default");
    } else if (m_ItemType == SMOKE_BOMB) {
        if (SmokeBombSmoke_asset) Instantiate(SmokeBombSmoke_asset.Address, Placement(TheObject()));
    } else if (m_ItemType == CLAMP_TRAP) {
        const Ref<PlayerStatsEquips> setter = PlayerStatsEquips::FindPlayer(m_CreatedBy);
        // A trap set by someone who has left the area can never close.
        if (!setter) {
            DestroyObject();
            return;
        }
        Add<ClampTrap>()->Init(setter, ClampTrapClosed_sprite, TrapClamp_sound, TrapClampEffect_asset);
    }
    // A removal may have come while the area was loading, before this drop was made.
    NetworkService::CallUnprocessed(this, &ItemDrop::OnServerMessage);
    // The call above can run Remove or Detonate on this drop. One that is already going must not
    // enter the shared list.
    if (IsBeingDestroyed()) return;
    if (const auto upgrades = Get<ItemUpgrades>()) upgrades->UpdateEffect(m_ItemType, true);
    m_AllItemDrops->push_back(this);
}

void ItemDrop::OnDestroy() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    // Erasing by value does nothing for a drop that was destroyed before it was listed.
    std::erase(*m_AllItemDrops, Ref<ItemDrop>(this));
}

// True means that the button stops here, not that the item was taken: a full inventory and a
// request already under way also return true. False lets the caller look further.
bool ItemDrop::CheckForPickup(const Ref<Collider>& collider) {
    const auto* setCost = AllStats::GetItemStats<SetCostItem>(ItemStat::StripUpgradesFromType(m_ItemType));
    if (setCost && !setCost->CanPickup) return false;
    if (m_ItemType == SMOKE_BOMB) return false;
    // The reservation holds a player's name and is compared with the name of the collider's
    // object.
    if (!collider || (!m_FirstDibs.empty() && m_FirstDibs != collider->Name())) return false;
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player || player->Health() <= 0) return false;
    if (!InteractArea || !collider->WorldBounds().Intersects(InteractArea->WorldBounds())) return false;
    if (!player->CanHoldItems({m_ItemType})) {
        PlayerUIHandler::CreateAlert("Not have enough room in your inventory.", NoRoomColour);
        return true;
    }
    // The flag keeps repeated presses from sending a second request or playing the sound again
    // while the server's answer is awaited.
    if (!m_IsBeingPickedUp) {
        const Ref<NetworkService> service = NetworkService::PrimaryService();
        if (service) service->Send("pickI", Name());
        m_IsBeingPickedUp = true;
        PlayPickUpSound();
    }
    return true;
}

// Played on the player's audio source, because the drop may be destroyed before the clip ends.
void ItemDrop::PlayPickUpSound() const {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const auto source = player ? player->Get<AudioSource>() : nullptr;
    const Asset<Sound>& clip = m_ItemType == AllStats::COIN ? CoinPickUp_sound : PickUp_sound;
    if (source && clip) source->PlayOnce(clip);
}

bool ItemDrop::OnServerMessage(const Message& message) {
    const bool remove = message.Type() == "iRemove";
    if (!remove && message.Type() != "detonate") return false;
    // Parameter 0 is the drop's name; a message for another drop is reported as not handled.
    if (message.Count() == 0 || message.GetString(0) != Name()) return false;
    remove ? Remove(message) : Detonate();
    return true;
}

void ItemDrop::Detonate() {
    if (IsBeingDestroyed()) return;
    // Position and capsule are still read further down, so the object has to last until this
    // function returns.
    DestroyObject();
    const Ref<PlayerStatsEquips> thrower = PlayerStatsEquips::FindPlayer(m_CreatedBy);
    const Ref<Scene> area = TheScene();
    // A grenade in an area that is being left bursts there, unseen.
    if (!thrower || !area || area != Scenes::Active()) return;
    // The blast belongs to the area: the grenade is gone by the time it has loaded.
    InstantiateAsync(area.Pointer(), Explosion_asset, Placement(Position() + Vec3(0, ExplosionRise, 0)))
        .Then(area.Pointer(), [name = m_CreatedBy](const Ref<Object>& blast) {
            // The thrower is looked up again by name, as they may have left while the blast was
            // loading; without them the blast is discarded.
            const Ref<PlayerStatsEquips> creator = PlayerStatsEquips::FindPlayer(name);
            if (!creator) return blast->DestroyObject();
            blast->Require<DamagingExplosion>()->Init(creator->Get<PlayerOtherData>(), !creator->IsUsingShield(),
                                                      false);
        });
    const Ref<PlayerSpecialSkills> skills = thrower->Get<PlayerSpecialSkills>();
    if (!skills || skills->SkillLevel("poison zone") == 0 || !PoisonZone_template) return;
    Vec3 groundPoint{0};
    // Also fills in the ground point. With no ground beneath the grenade there is no zone.
    const Ref<Collider> ground = WallGroundChecker::GetCurrentGround(Get<CapsuleCollider>(), groundPoint);
    if (!ground) return;
    // The zone takes the ground's rotation, so it lies along a slope.
    const Ref<Object> zone = Instantiate(PoisonZone_template.Address,
                                         Placement(groundPoint + Vec3(0, PoisonZoneRise, 0), ground->Rotation()));
    zone->Require<GunmanPoisonZone>()->Init(skills);
}

void ItemDrop::Remove(const Message& message) {
    // A repeated removal in the frame of the first must not give the item twice.
    if (IsBeingDestroyed()) return;
    // Parameter 1 names the receiver. Without it, or when that player isn't here, the drop just
    // disappears.
    if (message.Count() > 1) {
        if (const Ref<PlayerStatsEquips> receiver = PlayerStatsEquips::FindPlayer(message.GetString(1))) {
            // For coins the amount is the worth, so a heap of 250 gives 250; anything else counts
            // as one item.
            receiver->GiveItem(m_ItemType, m_ItemType == AllStats::COIN ? m_Worth : 1);
        }
    }
    DestroyObject();
}

}  // namespace vh
