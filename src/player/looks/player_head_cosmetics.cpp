/*
 * Setters store a look in its field and put it on the matching renderers at once, and Dress
 * replays the stored fields through them once the equipment pictures are in. SetHelmet reaches
 * furthest: it runs SetHair again, because the helmet decides whether hair shows, and then
 * refreshes a doll that faces away. Stored rows enter through DataLoaded and SetLooks and end in
 * the same setters. Hair and skin colours are neither stored nor drawn while CanChangeColors is
 * off.
 */
#include "player/looks/player_head_cosmetics.h"

#include "backend/database/database_object.h"
#include "core/items/defensive_stat.h"
#include "core/items/item_stat.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/looks/player_front_back_controller.h"
#include "world/ambience/flicker_sprite.h"

namespace vh {

using namespace VisualOnlyStat;

VH_DESCRIBE(PlayerHeadCosmetics, Component, CanChangeColors, Helmet_sprite, Hair_sprite, Mustache_sprite, Beard_sprite,
            HeadTop_sprite, HeadBottom_sprite, Eyes_sprite, m_Helmet, m_Hair, m_Beard, m_HairColor, m_Eyes, m_HeadType,
            m_SkinColor)

void PlayerHeadCosmetics::OnStart() {
    // A doll that a scene places may start before the game's required assets, which hold its pictures, are in.
    if (Main::RequiredAssetsLoaded()) return Dress();
    // Dress reads the fields only when the pictures arrive, so looks set in the meantime are the
    // ones shown.
    Main::RequiredAssetsLoadedDispatcher->Add(this, &PlayerHeadCosmetics::Dress);
}

void PlayerHeadCosmetics::Dress() {
    // This draws the hair as well, since SetHelmet ends by passing m_Hair to SetHair.
    SetHelmet(m_Helmet);
    SetEyes(m_Eyes);
    SetHeadType(m_HeadType);
    SetBeard(m_Beard);
    SetHairColor(m_HairColor);
    // The skin is drawn directly because SetSkinColor returns early for the colour already stored.
    DrawSkin();
}

void PlayerHeadCosmetics::ShowSprite(SpriteRenderer* renderer, std::string_view spriteName) {
    if (renderer) renderer->Sprite = Main::GetEquipSprite(spriteName);
}

void PlayerHeadCosmetics::Show(Node* part, bool shown) {
    if (part) part->SetActive(shown);
}

void PlayerHeadCosmetics::DataLoaded(const DatabaseObject& row) {
    // A row without a helmet takes off the one worn, while a row without looks leaves the looks as
    // they are.
    SetHelmet(row.GetString("helm", AllStats::NONE));
    if (row.Contains("vd")) SetLooks(row.GetBytes("vd"));
}

void PlayerHeadCosmetics::SetLooks(const Bytes& looks) {
    if (looks.size() < 5) return;
    // Each byte is checked on its own, so an unknown value leaves just that look unchanged and the
    // rest still apply.
    if (const auto hair = ToEnum<HairType>(looks[0])) SetHair(*hair);
    if (const auto color = ToEnum<HairColorName>(looks[1])) SetHairColor(*color);
    if (const auto eyes = ToEnum<VisualOnlyStat::Eyes>(looks[2])) SetEyes(*eyes);
    if (const auto skin = ToEnum<VisualOnlyStat::SkinColor>(looks[3])) SetSkinColor(*skin);
    if (const auto head = ToEnum<VisualOnlyStat::HeadType>(looks[4])) SetHeadType(*head);
    // Five bytes leave the beard as it was; bytes after the sixth are ignored.
    if (looks.size() > 5) {
        if (const auto beard = ToEnum<BeardType>(looks[5])) SetBeard(*beard);
    }
}

std::string PlayerHeadCosmetics::HelmetRaw() const { return ItemStat::StripUpgradesFromType(m_Helmet); }

void PlayerHeadCosmetics::SetHelmet(const std::string& value) {
    const bool wearsOne = value != AllStats::NONE;
    Show(Helmet_sprite.Pointer(), wearsOne);
    // Upgrades have no pictures of their own, so the sprite is looked up by the base type.
    if (wearsOne) ShowSprite(Helmet_sprite.Pointer(), ItemStat::StripUpgradesFromType(value));
    // The hue needs the full type of both helmets, so this must run before m_Helmet is
    // overwritten.
    SetHue(Helmet_sprite.Pointer(), value, m_Helmet);
    m_Helmet = value;
    // HairStyleName reads m_Helmet, so the hair can only be redrawn after the new helmet is
    // stored.
    SetHair(m_Hair);
    UpdateBackFace();
}

std::string PlayerHeadCosmetics::HairStyleName() const {
    if (m_Helmet != AllStats::NONE) {
        const auto* helmet = AllStats::GetItemStats<HelmetStat>(HelmetRaw());
        // A helmet without stats counts as one that leaves the hair visible.
        if (helmet && !helmet->ShowHair) return "bald";
    }
    return ToLower(EnumName(m_Hair));
}

void PlayerHeadCosmetics::SetHair(HairType value) {
    // The chosen style is kept even under a helmet that hides it, so taking the helmet off brings
    // the hair back.
    m_Hair = value;
    const std::string style = HairStyleName();
    if (Hair_sprite) {
        Hair_sprite->Sprite = value == HairType::Bald ? nullptr : Main::GetEquipSprite(style + " hair");
    }
    // "bald" stands both for the Bald style itself and for hair hidden by a helmet, so one test
    // covers the two cases.
    Show(Hair_sprite.Pointer(), style != "bald");
}

void PlayerHeadCosmetics::SetHairColor(HairColorName value) {
    if (!CanChangeColors) return;
    m_HairColor = value;
    const auto index = static_cast<std::size_t>(value);
    // White, and a value past the end of the table, get a white tint instead of a table entry.
    const Color tint =
        value == HairColorName::White || index >= HairColorValues.size() ? Colors::White : HairColorValues[index];
    for (const Ref<SpriteRenderer>& part : {Hair_sprite, Beard_sprite, Mustache_sprite}) {
        if (part) part->Tint = tint;
    }
}

void PlayerHeadCosmetics::SetEyes(VisualOnlyStat::Eyes value) {
    m_Eyes = value;
    // A blink ends on the new eyes.
    if (Eyes_sprite) FlickerSprite::ShowResting(*Eyes_sprite, Main::GetEquipSprite(ToLower(EnumName(value)) + " eyes"));
}

void PlayerHeadCosmetics::SetHeadType(VisualOnlyStat::HeadType value) {
    m_HeadType = value;
    const std::string name = ToLower(EnumName(value));
    ShowSprite(HeadTop_sprite.Pointer(), "player head upper front " + name);
    ShowSprite(HeadBottom_sprite.Pointer(), "player head lower front " + name);
}

void PlayerHeadCosmetics::SetBeard(BeardType value) {
    m_Beard = value;
    const std::string name = ReplaceAll(ToLower(EnumName(value)), "_", " ");
    // The mustache test comes first, so a name holding both words shows on the mustache renderer
    // only. A name with neither word, such as "none", hides both renderers.
    const bool isMustache = Contains(name, "mustache");
    const bool isBeard = !isMustache && Contains(name, "beard");
    Show(Mustache_sprite.Pointer(), isMustache);
    Show(Beard_sprite.Pointer(), isBeard);
    if (isMustache) ShowSprite(Mustache_sprite.Pointer(), name);
    if (isBeard) ShowSprite(Beard_sprite.Pointer(), name);
}

Color PlayerHeadCosmetics::SkinTint() const {
    const auto index = static_cast<std::size_t>(m_SkinColor);
    // The same fallback as for hair: Light and values outside the table give white.
    return m_SkinColor == VisualOnlyStat::SkinColor::Light || index >= SkinColorValues.size() ? Colors::White
                                                                                              : SkinColorValues[index];
}

void PlayerHeadCosmetics::SetSkinColor(VisualOnlyStat::SkinColor value) {
    if (!CanChangeColors || value == m_SkinColor) return;
    m_SkinColor = value;
    DrawSkin();
}

void PlayerHeadCosmetics::DrawSkin() {
    for (const Ref<SpriteRenderer>& part : {HeadTop_sprite, HeadBottom_sprite}) {
        if (part) part->Tint = SkinTint();
    }
}

// An item with a colour part sets the hue, scaled down by 100, so a colorized hue of 50 becomes
// 0.5. If only the previous item had one, the renderer returns to the hue of the eyes, or to 0
// without eyes. If neither had one, the hue is left alone.
void PlayerHeadCosmetics::SetHue(Renderer* renderer, const std::string& item, const std::string& previousItem) const {
    if (!renderer) return;
    if (Contains(item, "_c")) {
        renderer->Hue = static_cast<float>(ItemStat::GetColorizedHue(item)) / 100;
    } else if (Contains(previousItem, "_c")) {
        renderer->Hue = Eyes_sprite ? Eyes_sprite->Hue : 0;
    }
}

void PlayerHeadCosmetics::UpdateBackFace() {
    const Ref<PlayerFrontBackController> turner = Get<PlayerFrontBackController>();
    // A doll that shows its front already displays the new sprites, so only the back view needs
    // the double turn.
    if (!turner || turner->FacingDir() != PlayerFrontBackController::FacingDirection::Back) return;
    turner->SetFacingDir(PlayerFrontBackController::FacingDirection::Front);
    turner->SetFacingDir(PlayerFrontBackController::FacingDirection::Back);
}

}  // namespace vh
