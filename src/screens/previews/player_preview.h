#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vh {

class DatabaseObject;
class PlayerStatsEquips;
class UIItem;
class UiImage;

/// A whole player in interface pictures, dressed and coloured as the paper doll is, as in the character window.
class PlayerPreview final : public Component {
public:
    /// As a live player looks now.
    void SetTo(const PlayerStatsEquips& player);
    /// Item types, and look indices of the appearance lists.
    void SetTo(const std::string& helmet, const std::string& shirt, const std::string& pants, const std::string& weapon,
               const std::string& secWeapon, const std::string& shoes, const std::string& accessory, int hair,
               int hairColor, int eyes, int skin, int headType, int beard);
    /// From a stored row of "PlayerObjects".
    void SetTo(const DatabaseObject& dbObject);

    void SetShowUpgrades(bool show);
    void SetPrimaryWeapon(const std::string& weapon);
    void SetHairType(int hair);
    void SetHairColor(int hairColor);
    void SetEyesType(int eyes);
    void SetSkinColor(int skin);
    void SetHeadType(int headType);
    void SetBeardStyle(int beard);

    void Describe(Members& members) override;

private:
    void OnStart() override;
    /// The helmet's base type when one is shown, else "none".
    std::string ShownHelmet() const;
    bool HelmetHidesHair() const;

    Ref<UIItem> Helmet, Torso, LeftArmShirt, RightArmShirt, LeftLeg, RightLeg, WeaponPrimary, WeaponSecondary,
        Accessory, LeftFoot, RightFoot;
    Ref<UiImage> Hair, Eyes, Mustache, Beard, HeadTop, HeadBottom, LeftArmSkin, RightArmSkin;
};

}  // namespace vh
