/*
 * Turns an item type string into a picture: the sprite of the base type, extra pieces for some
 * clothes, and scattered upgrade icons. SetItem drives the work in a fixed order of sprite,
 * pieces, change event and icons; the pieces come before the icons because rebuilding them
 * destroys all children. Pieces are clones that are UIItems themselves, marked so that they do not
 * split in turn. Icons and pieces are both children and are told apart by name alone.
 */
#include "screens/items/ui_item.h"

#include <array>

#include "core/helpers/sprite_getter.h"
#include "core/items/item_stat.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "world/furniture/original_position_holder.h"

namespace vh {
namespace {

using Upgrade = ItemStat::UpgradeType;
using Kind = AllStats::ItemKind;

/// Each icon's name is one of these followed by its running number.
constexpr std::array IconNames{"shine effect ", "poison effect ", "fire effect ", "electric effect ", "ice effect "};
/// Icons on a whip are scattered over its drawn vine rather than over the picture.
constexpr Vec2 WhipIconArea{93, 140};

// Judges by the sprite's name, with its folder prefix removed, and not by the item string.
bool IsWhip(const Asset<Sprite>& sprite) {
    if (!sprite) return false;
    const auto* weapon = AllStats::GetItemStats<WeaponStat>(SpriteGetter::StripEquipSpriteFolderPrefix(sprite->Name()));
    return weapon && weapon->WeaponClass() == WeaponStat::ClassType::WhipMaster;
}

}  // namespace

VH_DESCRIBE(UIItem, Component, SetPivotOnSpriteChange, IsSubItem, TheImage)

void UIItem::OnCreate() {
    if (!TheImage) TheImage = Require<UiImage>();
}

void UIItem::SetItem(const std::string& value) {
    const Asset<Sprite> sprite = Main::GetEquipSprite(ItemStat::StripUpgradesFromType(value));
    // Setting the same item again raises no event and leaves the scattered icons where they are.
    if (value == m_Item) return;
    // Items that differ only in upgrades share a sprite, so size and pivot stay and just the
    // pieces and icons are redone.
    if (TheImage->Sprite != sprite) {
        TheImage->Sprite = sprite;
        TheImage->UseSpriteSize();
        if (SetPivotOnSpriteChange && sprite) {
            const Vec2 size = TheImage->TheRect()->Size();
            // The sprite gives its pivot in pixels, the rectangle wants a fraction: (32, 16) on a
            // 64 by 64 picture becomes (0.5, 0.25).
            if (size.x > 0 && size.y > 0) TheImage->TheRect()->SetPivot(sprite->PixelPivot() / size);
        }
        TheImage->SetEnabled(value != AllStats::NONE);
    }
    // Must be set before the calls below, which read m_Item to choose pieces and icons.
    m_Item = value;
    if (!SetPivotOnSpriteChange && !IsSubItem) CheckDisplayItemAdditions();
    ItemChangedDispatcher.Raise();
    if (value == AllStats::NONE) {
        RemoveUpgradeVisuals();  // the picture of nothing keeps no icons of what it showed before
    } else if (m_ShowUpgradeEffects) {
        AddUpgradeVisuals();
    }
}

void UIItem::SetShowUpgradeEffects(bool show) {
    if (show == m_ShowUpgradeEffects) return;
    m_ShowUpgradeEffects = show;
    if (show) {
        AddUpgradeVisuals();
    } else {
        RemoveUpgradeVisuals();
    }
}

void UIItem::CheckDisplayItemAdditions() {
    const std::string base = ItemStat::StripUpgradesFromType(m_Item);
    std::string colour;
    // Fills `colour` with the colour part of the type, which is appended to the pieces' types
    // below.
    ItemStat::StripColorizedFromType(m_Item, colour);

    // The children must be gone before any piece is made, because pants and boots clone this very
    // object and would copy them along.
    for (const Ref<Object>& child : TheObject()->DetachAllChildren()) child->DestroyObject();
    const Ref<Object> self = TheObject();
    const Ref<UiRect> rect = TheImage->TheRect();
    // Pants and boots shift the picture relative to where it is. Without this return to the
    // original place, pants would sit 7 units further left after each rebuild: -7, then -14.
    if (const Ref<OriginalPositionHolder> holder = Get<OriginalPositionHolder>()) {
        rect->SetAnchoredPosition(Vec2(holder->OriginalAnchoredPos));
    }
    // Undoes the 45 degree turn of a weapon shown before.
    self->SetLocalAngles(Vec3(0));

    switch (AllStats::GetItemKind(base)) {
        case Kind::WEAPON: self->SetLocalAngles({0, 0, 45}); break;
        case Kind::SHIRT: {
            // A shirt without an arm sprite stays a single picture.
            if (!Main::GetEquipSprite(base + " arm")) break;
            const Ref<UIItem> left = MakePiece(*self, "arm left", base + " arm" + colour);
            left->TheObject()->SetLocalPosition(-45, 0, 0);
            // Without a sprite for the back arm, the right sleeve shows the same item as the left
            // one.
            const std::string backArm =
                Main::GetEquipSprite(base + " arm back") ? base + " arm back" + colour : left->Item();
            // A copy of the first sleeve, which has no pieces of its own, rather than of the whole picture.
            const Ref<UIItem> right = MakePiece(*left->TheObject(), "arm right", backArm);
            // The negative x scale mirrors the sleeve for the other side.
            right->TheObject()->SetScale({-1, 1, 1});
            right->TheObject()->SetLocalPosition(45, 0, 0);
            break;
        }
        case Kind::PANTS: {
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(-7, 0));
            const Ref<UIItem> other = MakePiece(*self, "pant other", base + colour);
            // Placed at the local origin first, so the 30 units added next do not depend on where
            // the clone landed.
            other->TheObject()->SetLocalPosition(0, 0, 0);
            const Ref<UiRect> otherRect = other->TheImage->TheRect();
            otherRect->SetAnchoredPosition(otherRect->AnchoredPosition() + Vec2(30, 0));
            break;
        }
        case Kind::BOOTS: {
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(3, 3));
            const Ref<UIItem> other = MakePiece(*self, "boot other", base + colour);
            other->TheObject()->SetLocalPosition(-10, -10, 0);
            break;
        }
        default: break;
    }
}

// The clone brings along the original's scale, angles and settings, so these are reset before the
// new item is set.
Ref<UIItem> UIItem::MakePiece(Object& original, const std::string& name, const std::string& item) {
    const Ref<Object> copy = original.Clone(Placement(TheObject()));
    copy->SetName(name);
    copy->SetScale(Vec3(1));
    copy->SetLocalAngles(Vec3(0));
    const Ref<UIItem> piece = copy->Require<UIItem>();
    // Has to be set before SetItem, which would otherwise split the piece into further pieces
    // without end.
    piece->IsSubItem = true;
    piece->m_ShowUpgradeEffects = false;
    // Points the piece at its own image, so that SetItem changes the copy and not the original.
    piece->TheImage = copy->Require<UiImage>();
    piece->SetItem(item);
    piece->RemoveUpgradeVisuals();
    return piece;
}

void UIItem::AddUpgradeVisuals() {
    if (!TheImage->Sprite) return;
    const Vec2 area = IsWhip(TheImage->Sprite) ? WhipIconArea : TheImage->TheRect()->Size();
    // Clears the earlier icons, so repeated calls do not pile them up.
    RemoveUpgradeVisuals();
    const UpgradeStages stages = ItemStat::GetUpgradedStages(m_Item);
    // Sharpening and hardening share one icon and one name; if the string has both marks, the
    // sharpening stage sets the count.
    if (Contains(m_Item, "_s") || Contains(m_Item, "_h")) {
        AddIcons(Main::SharpenUIWeaponIcon(), IconNames[0], Contains(m_Item, "_s") ? stages.Sharp : stages.Harden,
                 area);
    }
    // Poison gets two icons per stage, so stage 3 shows six.
    if (Contains(m_Item, "_p")) AddIcons(Main::PoisonUIWeaponIcon(), IconNames[1], 2 * stages.Poison, area);
    if (Contains(m_Item, "_f")) AddIcons(Main::FireUIWeaponIcon(), IconNames[2], stages.Fire, area);
    if (Contains(m_Item, "_e")) AddIcons(Main::ElectricUIWeaponIcon(), IconNames[3], stages.Electric, area);
    if (Contains(m_Item, "_i")) AddIcons(Main::IceUIIcon(), IconNames[4], stages.Ice, area);
}

void UIItem::AddIcons(const Asset<Sprite>& icon, const std::string& name, int count, Vec2 area) {
    const Vec2 pivot = TheImage->TheRect()->Pivot();
    for (int index = 0; index < count; ++index) {
        const Ref<UiImage> image = UiImage::Create("temp name", TheObject());
        const Ref<Object> made = image->TheObject();
        made->SetName(name + std::to_string(index));
        image->CatchesPointer = false;
        image->Sprite = icon;
        image->UseSpriteSize();
        made->SetScale({1, 1, made->Scale().z});
        // Positions are relative to the pivot. For an area of 100 by 60 with the pivot at (0.5,
        // 0.5), x falls between -50 and 50 and y between -30 and 30.
        made->SetLocalPosition(Random::Range(0, area.x) - area.x * pivot.x, Random::Range(0, area.y) - area.y * pivot.y,
                               0);
    }
}

void UIItem::RemoveUpgradeVisuals() {
    for (const Ref<Object>& child : TheObject()->Children()) {
        const std::string& name = child->Name();
        for (const char* icon : IconNames) {
            // Matches the names that AddIcons gives, so a new kind of icon needs its name in
            // IconNames or it would never be removed.
            if (!Contains(name, icon)) continue;
            // Detaching takes the icon out of this picture's children at once, whenever its
            // destruction takes effect.
            child->SetParent({});
            child->DestroyObject();
            break;
        }
    }
}

}  // namespace vh
