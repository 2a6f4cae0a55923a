#pragma once

#include "player/looks/player_head_cosmetics.h"

namespace vh {

/// The whole paper doll: the head, and the body parts that the equipment slots and the skin colour dress.
class PlayerCosmetics : public PlayerHeadCosmetics {
public:
    /// Reads the head, then the equipment of a stored player row.
    void DataLoaded(const DatabaseObject& row) override;

    const std::string& Weapon() const { return m_Weapon; }
    virtual void SetWeapon(const std::string& value);
    const std::string& Weapon2() const { return m_Weapon2; }
    virtual void SetWeapon2(const std::string& value);
    const std::string& Shirt() const { return m_Shirt; }
    virtual void SetShirt(const std::string& value);
    const std::string& Pants() const { return m_Pants; }
    virtual void SetPants(const std::string& value);
    const std::string& Boots() const { return m_Boots; }
    virtual void SetBoots(const std::string& value);
    const std::string& Accessory() const { return m_Misc; }
    virtual void SetAccessory(const std::string& value);

    // The base types, without upgrades.
    std::string WeaponRaw() const;
    std::string Weapon2Raw() const;
    std::string ShirtRaw() const;
    std::string PantsRaw() const;
    std::string BootsRaw() const;
    std::string AccessoryRaw() const;

    /// Dresses the character-creation preview.
    void NewCharCustomize(const std::string& starterWeapon, VisualOnlyStat::HairType hair,
                          VisualOnlyStat::HairColorName hairColor, VisualOnlyStat::Eyes eyes,
                          VisualOnlyStat::SkinColor skin, VisualOnlyStat::HeadType head,
                          VisualOnlyStat::BeardType beard);
    /// Takes the looks and the equipment of another doll, but not its hair colour or beard.
    virtual void CopyCosmetics(const PlayerCosmetics& copier);

    /// Fits the hitbox and the trail of a weapon renderer to its sprite.
    static void SetWeaponPositions(SpriteRenderer& weapon);
    /// Whether an item type is drawn bent along the whip's curve.
    static bool IsWhip(const std::string& itemType);

    void Describe(Members& members) override;

    Ref<SpriteRenderer> Weapon_sprite, Weapon2_sprite, LeftLeg_sprite, RightLeg_sprite, LeftFoot_sprite,
        RightFoot_sprite, Accessory_sprite, LeftBareArm_sprite, RightBareArm_sprite, LeftArmShirt_sprite,
        RightArmShirt_sprite, Torso_sprite;

protected:
    void OnCreate() override;
    void Dress() override;
    void DrawSkin() override;

    std::string m_Weapon = "none", m_Weapon2 = "none", m_Shirt = "none", m_Pants = "none", m_Boots = "none",
                m_Misc = "none";
    std::string originalTorsoSpriteName, originalLegSpriteName, originalFeetSpriteName;

private:
    /// Dresses a pair of legs or feet.
    void DrawLimbs(SpriteRenderer* left, SpriteRenderer* right, const std::string& item,
                   const std::string& previousItem, const std::string& bareSpriteName);
    void TintSkinOrPlain(SpriteRenderer* renderer, bool bare) const;
};

}  // namespace vh
