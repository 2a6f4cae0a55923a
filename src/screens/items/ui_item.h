#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vh {

class UiImage;

/// The picture of an item in any window: the equipment sprite of its base type, turned for weapons and built of
/// several pieces for shirts, pants and boots, with small icons scattered over it for each upgrade stage.
class UIItem final : public Component {
public:
    /// The item type string shown; "none" shows nothing.
    const std::string& Item() const { return m_Item; }
    void SetItem(const std::string& value);

    bool ShowUpgradeEffects() const { return m_ShowUpgradeEffects; }
    void SetShowUpgradeEffects(bool show);
    /// Whether the picture may be split into pieces.
    bool DisplayAdditions() const { return !SetPivotOnSpriteChange; }

    /// Rebuilds the pieces of a shirt, pants or boots, and turns a weapon.
    void CheckDisplayItemAdditions();
    void AddUpgradeVisuals();
    /// Removes the icons and keeps the pieces.
    void RemoveUpgradeVisuals();

    /// After every change of the item.
    Event<> ItemChangedDispatcher;

    /// A new sprite also brings its own pivot, and the picture is never split.
    bool SetPivotOnSpriteChange = false;
    /// A piece that the picture made of itself; it never splits further.
    bool IsSubItem = false;
    Ref<UiImage> TheImage;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    /// A copy of `original` (this picture or one of its pieces) under this picture, showing another item without icons.
    Ref<UIItem> MakePiece(Object& original, const std::string& name, const std::string& item);
    void AddIcons(const Asset<Sprite>& icon, const std::string& name, int count, Vec2 area);

    std::string m_Item;
    bool m_ShowUpgradeEffects = true;
};

}  // namespace vh
