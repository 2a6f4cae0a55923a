#pragma once

#include <string>

#include "core/stats/visual_only_stat.h"
#include "engine/base/byte_reader.h"
#include "engine/scene/component.h"

namespace vh {

class DatabaseObject;
class Renderer;
class SpriteRenderer;

/// The head of a paper doll: hair, beard, eyes, head shape, skin and helmet, drawn from the equipment sprites.
///
/// Colours are the renderers' tints and recolouring is their hue shift, so a doll owns no copies of anything.
class PlayerHeadCosmetics : public Component {
public:
    /// Reads the helmet and the looks of a stored player row.
    virtual void DataLoaded(const DatabaseObject& row);

    const std::string& Helmet() const { return m_Helmet; }
    virtual void SetHelmet(const std::string& value);
    /// The helmet's base type, without its upgrades.
    std::string HelmetRaw() const;

    VisualOnlyStat::HairType Hair() const { return m_Hair; }
    void SetHair(VisualOnlyStat::HairType value);
    VisualOnlyStat::HairColorName HairColor() const { return m_HairColor; }
    void SetHairColor(VisualOnlyStat::HairColorName value);
    VisualOnlyStat::Eyes Eyes() const { return m_Eyes; }
    void SetEyes(VisualOnlyStat::Eyes value);
    VisualOnlyStat::HeadType HeadType() const { return m_HeadType; }
    void SetHeadType(VisualOnlyStat::HeadType value);
    VisualOnlyStat::BeardType Beard() const { return m_Beard; }
    void SetBeard(VisualOnlyStat::BeardType value);
    VisualOnlyStat::SkinColor SkinColor() const { return m_SkinColor; }
    virtual void SetSkinColor(VisualOnlyStat::SkinColor value);

    /// Hair, hair colour, eyes, skin colour and head type, and the beard when a sixth byte is there, as rows and
    /// messages carry them. Fewer than five bytes change nothing, and so does a byte that names no look.
    void SetLooks(const Bytes& looks);

    /// Sets the hue shift of a renderer from an item type's colour part, or clears the one that the previous item left.
    void SetHue(Renderer* renderer, const std::string& item, const std::string& previousItem) const;

    void Describe(Members& members) override;

    /// When false, hair and skin keep their colours.
    bool CanChangeColors = true;

protected:
    /// Shows the looks that the fields hold, for dolls whose looks come from content, as soon as the equipment
    /// pictures are in.
    void OnStart() override;
    /// Shows every part as the fields say.
    virtual void Dress();
    /// The tint of bare skin for the stored skin colour.
    Color SkinTint() const;
    /// Shows an equipment sprite on a renderer that the template may lack.
    static void ShowSprite(SpriteRenderer* renderer, std::string_view spriteName);
    static void Show(Node* part, bool shown);
    /// The name of a hair style as its sprites are named, "bald" under a helmet that hides the hair.
    std::string HairStyleName() const;
    /// Turns a doll that faces away to the front and back again, so that new back-view sprites are picked up.
    void UpdateBackFace();

    Ref<SpriteRenderer> Helmet_sprite, Hair_sprite, Mustache_sprite, Beard_sprite, HeadTop_sprite, HeadBottom_sprite,
        Eyes_sprite;

    std::string m_Helmet = "none";
    VisualOnlyStat::HairType m_Hair = VisualOnlyStat::HairType::Bald;
    VisualOnlyStat::BeardType m_Beard = VisualOnlyStat::BeardType::None;
    VisualOnlyStat::HairColorName m_HairColor = VisualOnlyStat::HairColorName::Brown;
    VisualOnlyStat::Eyes m_Eyes = VisualOnlyStat::Eyes::Basic;
    VisualOnlyStat::HeadType m_HeadType = VisualOnlyStat::HeadType::Basic;
    VisualOnlyStat::SkinColor m_SkinColor = VisualOnlyStat::SkinColor::Light;

    /// Tints the bare skin with the stored skin colour.
    virtual void DrawSkin();
};

}  // namespace vh
