/*
 * Draws a character's equipment and bare skin on its body sprites. A setter takes an item type,
 * picks the sprite by the type without its upgrades, passes the new and the previous type to
 * SetHue, and stores the new type in its field. Those fields are the shared state: Dress replays
 * them through the setters, and DrawSkin reads them to see which parts are bare. OnCreate has to
 * record the undressed sprites before a setter replaces them.
 */
#include "player/looks/player_cosmetics.h"

#include <array>

#include "backend/database/database_object.h"
#include "core/items/weapon_stat.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/spline_sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

// IsWhip settles these by name, without looking up their item stats.
constexpr std::array StarterWeapons{"twig", "toy gun", "toy bow", "toy wand", "vine whip"};
// Share of the distance from the sprite's pivot to its top at which the trail sits.
constexpr float TrailHeightShare = 0.85f;

std::string SpriteName(const Ref<SpriteRenderer>& renderer) {
    return renderer && renderer->Sprite ? renderer->Sprite->Name() : std::string();
}

}  // namespace

VH_DESCRIBE(PlayerCosmetics, PlayerHeadCosmetics, Weapon_sprite, Weapon2_sprite, LeftLeg_sprite, RightLeg_sprite,
            LeftFoot_sprite, RightFoot_sprite, Accessory_sprite, LeftBareArm_sprite, RightBareArm_sprite,
            LeftArmShirt_sprite, RightArmShirt_sprite, Torso_sprite, m_Weapon, m_Weapon2, m_Shirt, m_Pants, m_Boots,
            m_Misc)

void PlayerCosmetics::OnCreate() {
    // The body as it looks undressed, shown again when a slot returns to NONE. The left leg and
    // foot speak for both sides.
    originalTorsoSpriteName = SpriteName(Torso_sprite);
    originalLegSpriteName = SpriteName(LeftLeg_sprite);
    originalFeetSpriteName = SpriteName(LeftFoot_sprite);
}

void PlayerCosmetics::Dress() {
    PlayerHeadCosmetics::Dress();
    // The setters receive their own field by reference here, so a setter must not change the field
    // before it has finished reading its argument. New and previous type are the same in this
    // case.
    SetWeapon(m_Weapon);
    SetWeapon2(m_Weapon2);
    SetShirt(m_Shirt);
    SetPants(m_Pants);
    SetBoots(m_Boots);
    SetAccessory(m_Misc);
}

void PlayerCosmetics::DataLoaded(const DatabaseObject& row) {
    PlayerHeadCosmetics::DataLoaded(row);
    // NONE is the fallback for the equipment columns, so a slot without data is drawn empty.
    SetWeapon(row.GetString("weap", AllStats::NONE));
    SetShirt(row.GetString("shir", AllStats::NONE));
    SetPants(row.GetString("pant", AllStats::NONE));
    SetBoots(row.GetString("boot", AllStats::NONE));
    SetWeapon2(row.GetString("weap2", AllStats::NONE));
    SetAccessory(row.GetString("acc", AllStats::NONE));
    // The head read the skin colour before the body was dressed.
    DrawSkin();
}

std::string PlayerCosmetics::WeaponRaw() const { return ItemStat::StripUpgradesFromType(m_Weapon); }
std::string PlayerCosmetics::Weapon2Raw() const { return ItemStat::StripUpgradesFromType(m_Weapon2); }
std::string PlayerCosmetics::ShirtRaw() const { return ItemStat::StripUpgradesFromType(m_Shirt); }
std::string PlayerCosmetics::PantsRaw() const { return ItemStat::StripUpgradesFromType(m_Pants); }
std::string PlayerCosmetics::BootsRaw() const { return ItemStat::StripUpgradesFromType(m_Boots); }
std::string PlayerCosmetics::AccessoryRaw() const { return ItemStat::StripUpgradesFromType(m_Misc); }

bool PlayerCosmetics::IsWhip(const std::string& itemType) {
    // The starter names are compared as given, upgrades not removed. Any other type is stripped
    // and looked up, and one without weapon stats is no whip.
    if (std::find(StarterWeapons.begin(), StarterWeapons.end(), itemType) != StarterWeapons.end()) {
        return itemType == "vine whip";
    }
    const auto* weapon = AllStats::GetItemStats<WeaponStat>(ItemStat::StripUpgradesFromType(itemType));
    return weapon && weapon->WeaponClass() == WeaponStat::ClassType::WhipMaster;
}

void PlayerCosmetics::SetWeapon(const std::string& value) {
    SpriteRenderer* weapon = Weapon_sprite.Pointer();
    // The spline that bends a whip sits on the same object as the weapon's renderer, and a weapon
    // object may lack it.
    const Ref<SplineSprite> whip = weapon ? weapon->Get<SplineSprite>() : nullptr;
    Show(weapon, value != AllStats::NONE);
    if (weapon && value != AllStats::NONE) {
        const bool isWhip = IsWhip(value);
        // Either the spline or the plain renderer draws the weapon, so switching from a whip to a
        // sword turns the spline off.
        if (whip) whip->SetEnabled(isWhip);
        const Asset<Sprite> picture = Main::GetEquipSprite(ItemStat::StripUpgradesFromType(value));
        if (!isWhip) {
            weapon->Sprite = picture;
            SetWeaponPositions(*weapon);
        } else {
            // The plain renderer is emptied, or the straight picture would show along with the
            // bent one.
            weapon->Sprite = nullptr;
            if (whip) whip->Sprite = picture;
        }
    }
    SetHue(weapon, value, m_Weapon);
    SetHue(whip.Pointer(), value, m_Weapon);
    // Stored last, because SetHue needs the previous type. The other setters keep the same order.
    m_Weapon = value;
}

void PlayerCosmetics::SetWeapon2(const std::string& value) {
    SpriteRenderer* weapon = Weapon2_sprite.Pointer();
    Show(weapon, value != AllStats::NONE);
    // The second weapon has no whip case: its picture goes straight to the plain renderer.
    if (weapon && value != AllStats::NONE) {
        weapon->Sprite = Main::GetEquipSprite(ItemStat::StripUpgradesFromType(value));
        SetWeaponPositions(*weapon);
    }
    SetHue(weapon, value, m_Weapon2);
    m_Weapon2 = value;
}

void PlayerCosmetics::SetWeaponPositions(SpriteRenderer& weapon) {
    // Without a sprite there is nothing to measure, so hitbox and trail keep their last fit.
    if (!weapon.Sprite) return;
    const float height = weapon.Sprite->Size().y;
    // The pivot is in pixels and the height in world units, hence the division. With a height of 2
    // and a pivot 0.5 above the bottom, the hitbox centre lies at 1 - 0.5 = 0.5 and the trail at
    // 1.5 * 0.85 = 1.275.
    const float pivot = weapon.Sprite->PixelPivot().y / PixelsPerUnit;
    if (const Ref<CapsuleCollider> hitbox = weapon.Get<CapsuleCollider>()) {
        hitbox->SetHeight(height);
        hitbox->SetCenter({0, height / 2 - pivot, 0});
    }
    if (const Ref<Object> trail = weapon.Child("trail 1"))
        trail->SetLocalPosition(0, (height - pivot) * TrailHeightShare, 0);
}

void PlayerCosmetics::SetShirt(const std::string& value) {
    // Taking the shirt off hides only the sleeves. The torso is part of the body, so it stays and
    // gets its original sprite back.
    const bool bare = value == AllStats::NONE;
    const std::string base = bare ? originalTorsoSpriteName : ItemStat::StripUpgradesFromType(value);
    ShowSprite(Torso_sprite.Pointer(), base);
    Show(LeftArmShirt_sprite.Pointer(), !bare);
    Show(RightArmShirt_sprite.Pointer(), !bare);
    if (!bare) {
        ShowSprite(LeftArmShirt_sprite.Pointer(), base + " arm");
        // A shirt may have a separate picture for the right sleeve. If "robe arm back" does not
        // exist, both sleeves show "robe arm".
        Asset<Sprite> backArm = Main::GetEquipSprite(base + " arm back");
        if (RightArmShirt_sprite)
            RightArmShirt_sprite->Sprite = backArm ? backArm : Main::GetEquipSprite(base + " arm");
    }
    for (const Ref<SpriteRenderer>& part : {Torso_sprite, LeftArmShirt_sprite, RightArmShirt_sprite}) {
        SetHue(part.Pointer(), value, m_Shirt);
    }
    m_Shirt = value;
    UpdateBackFace();
    TintSkinOrPlain(Torso_sprite.Pointer(), bare);
}

void PlayerCosmetics::DrawLimbs(SpriteRenderer* left, SpriteRenderer* right, const std::string& item,
                                const std::string& previousItem, const std::string& bareSpriteName) {
    const bool bare = item == AllStats::NONE;
    const std::string name = bare ? bareSpriteName : ItemStat::StripUpgradesFromType(item);
    // Legs and feet are never hidden: an empty slot shows the bare sprite in the skin's tint. The
    // caller stores the new item only after this, since previousItem refers to its field.
    for (SpriteRenderer* limb : {left, right}) {
        ShowSprite(limb, name);
        SetHue(limb, item, previousItem);
        TintSkinOrPlain(limb, bare);
    }
}

void PlayerCosmetics::SetPants(const std::string& value) {
    DrawLimbs(LeftLeg_sprite.Pointer(), RightLeg_sprite.Pointer(), value, m_Pants, originalLegSpriteName);
    m_Pants = value;
}

void PlayerCosmetics::SetBoots(const std::string& value) {
    DrawLimbs(LeftFoot_sprite.Pointer(), RightFoot_sprite.Pointer(), value, m_Boots, originalFeetSpriteName);
    m_Boots = value;
}

void PlayerCosmetics::SetAccessory(const std::string& value) {
    const bool wearsOne = value != AllStats::NONE;
    // There is no bare body part behind an accessory, so an empty slot hides the renderer.
    Show(Accessory_sprite.Pointer(), wearsOne);
    if (wearsOne) ShowSprite(Accessory_sprite.Pointer(), ItemStat::StripUpgradesFromType(value));
    SetHue(Accessory_sprite.Pointer(), value, m_Misc);
    m_Misc = value;
}

void PlayerCosmetics::TintSkinOrPlain(SpriteRenderer* renderer, bool bare) const {
    // White clears the skin tint left over from when the part was bare, which would otherwise
    // colour the clothing.
    if (renderer) renderer->Tint = bare ? SkinTint() : Colors::White;
}

void PlayerCosmetics::DrawSkin() {
    PlayerHeadCosmetics::DrawSkin();
    // The bare arms always take the skin's tint. Torso, legs and feet take it only while their
    // slot is empty, so a new skin colour leaves worn clothes alone.
    TintSkinOrPlain(LeftBareArm_sprite.Pointer(), true);
    TintSkinOrPlain(RightBareArm_sprite.Pointer(), true);
    TintSkinOrPlain(Torso_sprite.Pointer(), m_Shirt == AllStats::NONE);
    for (const Ref<SpriteRenderer>& leg : {LeftLeg_sprite, RightLeg_sprite}) {
        TintSkinOrPlain(leg.Pointer(), m_Pants == AllStats::NONE);
    }
    for (const Ref<SpriteRenderer>& foot : {LeftFoot_sprite, RightFoot_sprite}) {
        TintSkinOrPlain(foot.Pointer(), m_Boots == AllStats::NONE);
    }
}

void PlayerCosmetics::NewCharCustomize(const std::string& starterWeapon, VisualOnlyStat::HairType hair,
                                       VisualOnlyStat::HairColorName hairColor, VisualOnlyStat::Eyes eyes,
                                       VisualOnlyStat::SkinColor skin, VisualOnlyStat::HeadType head,
                                       VisualOnlyStat::BeardType beard) {
    // Of the equipment, only the helmet and the main weapon are set here. Shirt, pants, boots,
    // accessory and second weapon stay as they were.
    SetHelmet(AllStats::NONE);
    SetWeapon(starterWeapon);
    SetHair(hair);
    SetHairColor(hairColor);
    SetEyes(eyes);
    SetSkinColor(skin);
    SetHeadType(head);
    SetBeard(beard);
}

void PlayerCosmetics::CopyCosmetics(const PlayerCosmetics& copier) {
    SetHair(copier.Hair());
    SetEyes(copier.Eyes());
    SetHeadType(copier.HeadType());
    SetSkinColor(copier.SkinColor());
    SetHelmet(copier.Helmet());
    // The full item types are copied, upgrades included, and they pass through the virtual
    // setters, so a subclass's overrides run as well.
    SetShirt(copier.Shirt());
    SetPants(copier.Pants());
    SetBoots(copier.Boots());
    SetAccessory(copier.Accessory());
    SetWeapon(copier.Weapon());
    SetWeapon2(copier.Weapon2());
}

}  // namespace vh
