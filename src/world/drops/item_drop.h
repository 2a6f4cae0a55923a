#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class BoxCollider;
class Collider;
class DamagingExplosion;
class GunmanPoisonZone;
class Message;
class Sound;
class Sprite;

/// An item, a pile of coins or a thrown thing lying in the area. The room server owns it and names its object; the
/// client shows it, asks for it once when its player may take it, and removes it when the server says so.
class ItemDrop final : public Component {
public:
    /// Coins worth more than this show a bill, and above the next two a gold bar and a money bag.
    static constexpr std::uint32_t BILL_WORTH = 300, GOLD_BAR_WORTH = 2500, MONEY_BAG_WORTH = 20000;
    /// Degrees a frame about the upright axis, for coins and bills.
    static constexpr float SPIN_SPEED = 5;

    /// The drops that have started and are not destroyed, in the order in which they started.
    static const std::vector<Ref<ItemDrop>>& AllItemDrops() { return *m_AllItemDrops; }

    /// Right after the drop is made, before it starts. `_firstDibs` reserves it for a while for a player in the area.
    void Init(const std::string& _itemTypeAndUpgrades, std::uint32_t _worth, const std::string& _createdBy,
              const std::string& _firstDibs);

    /// Whether the pick-up button should stop at this drop for the local player's `collider`; asks the server for it
    /// the first time that the player may take it and has room.
    bool CheckForPickup(const Ref<Collider>& collider);

    /// The picture of a drop: the item's own, or for coins the heap that their worth makes.
    static std::string SpriteNameFor(const std::string& itemType, std::uint32_t worth);

    const std::string& ItemType() const { return m_ItemType; }
    void SetItemType(std::string value) { m_ItemType = std::move(value); }
    std::uint32_t Worth() const { return m_Worth; }
    void SetWorth(std::uint32_t value) { m_Worth = value; }
    const std::string& CreatedBy() const { return m_CreatedBy; }
    void SetCreatedBy(std::string value) { m_CreatedBy = std::move(value); }
    /// Empty when anyone may take it.
    const std::string& FirstDibs() const { return m_FirstDibs; }
    void SetFirstDibs(std::string value) { m_FirstDibs = std::move(value); }
    bool IsBeingPickedUp() const { return m_IsBeingPickedUp; }

    void Describe(Members& members) override;

    AssetReference<Template> SmokeBombSmoke_asset;
    /// What a detonated grenade makes, and what it leaves on the ground with its thrower's "poison zone".
    TemplateReference<DamagingExplosion> Explosion_asset;
    TemplateReference<GunmanPoisonZone> PoisonZone_template;
    /// Handed to a clamp trap.
    AssetReference<Template> TrapClampEffect_asset;
    Asset<Sprite> ClampTrapClosed_sprite;
    Asset<Sound> TrapClamp_sound;
    Asset<Sound> PickUp_sound, CoinPickUp_sound;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowSprite(const Asset<Sprite>& sprite);
    Routine Spin();
    void EndFirstDibs();
    bool OnServerMessage(const Message& message);
    void Remove(const Message& message);
    void Detonate();
    void PlayPickUpSound() const;

    static inline RunLocal<std::vector<Ref<ItemDrop>>> m_AllItemDrops;

    Ref<BoxCollider> InteractArea;
    bool m_IsBeingPickedUp = false;
    std::uint32_t m_Worth = 0;
    std::string m_ItemType;
    std::string m_CreatedBy;
    std::string m_FirstDibs;
};

}  // namespace vh
