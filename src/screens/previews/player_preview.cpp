/*
 * Dresses a whole figure from a live player, a stored row or loose values; the first two forms
 * turn their source into item types and look numbers and pass them to the third. That one sets the
 * clothes first and the looks after, because hair depends on the helmet shown and skin depends on
 * which body parts are bare. No copy of the outfit is kept: later questions are answered from the
 * pictures themselves. Pictures that a layout leaves unset are skipped.
 */
#include "screens/previews/player_preview.h"

#include "backend/database/database_object.h"
#include "core/items/defensive_stat.h"
#include "core/items/weapon_stat.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "core/stats/visual_only_stat.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/ui_item.h"
#include "screens/previews/preview_pictures.h"

namespace vh {

using namespace PreviewPictures;
using namespace VisualOnlyStat;

namespace {

// The bare figure's own pictures.
constexpr const char *BareTorso = "torso", *BareLeg = "leg", *BareFoot = "bare-foot";

bool IsNone(const std::string& item) { return item == AllStats::NONE; }

void ShowItem(const Ref<UIItem>& picture, bool shown) {
    if (picture) picture->TheObject()->SetActive(shown);
}

void SetItem(const Ref<UIItem>& picture, const std::string& item) {
    if (picture) picture->SetItem(item);
}

/// A look index from the wire or a row, as the list's own value; the first of the list when out of range.
template <class Look>
Look LookOf(int index) {
    // ToEnum gives nothing for a number outside the enum, so a bad index ends as the default look
    // and not as an invalid enum value.
    return ToEnum<Look>(index).value_or(Look{});
}

template <std::size_t Size>
Color ColourAt(const std::array<Color, Size>& colours, int index) {
    // An index outside the array gives the first colour, so it is tested before the cast to an
    // unsigned size, which would turn -1 into a huge number.
    return HasIndex(colours, index) ? colours[static_cast<std::size_t>(index)] : colours.front();
}

void TintItem(const Ref<UIItem>& picture, Color colour) {
    if (picture && picture->TheImage) picture->TheImage->Tint = colour;
}

// Tells a bare body part from a worn item by the name last given to the picture, so it is
// meaningful only after SetItem.
bool ShowsSprite(const Ref<UIItem>& picture, const char* sprite) { return picture && picture->Item() == sprite; }

}  // namespace

VH_DESCRIBE(PlayerPreview, Component, Helmet, Torso, LeftArmShirt, RightArmShirt, LeftLeg, RightLeg, WeaponPrimary,
            WeaponSecondary, Accessory, LeftFoot, RightFoot, Hair, Eyes, Mustache, Beard, HeadTop, HeadBottom,
            LeftArmSkin, RightArmSkin)

void PlayerPreview::OnStart() {
    // Figures side by side must not sway in step.
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetFloat("random loop", Random::Value());
}

// The enums become plain numbers, so that a live player and a stored row take the same path
// through the long form.
void PlayerPreview::SetTo(const PlayerStatsEquips& player) {
    SetTo(player.Helmet(), player.Shirt(), player.Pants(), player.Weapon(), player.Weapon2(), player.Boots(),
          player.Accessory(), static_cast<int>(player.Hair()), static_cast<int>(player.HairColor()),
          static_cast<int>(player.Eyes()), static_cast<int>(player.SkinColor()), static_cast<int>(player.HeadType()),
          static_cast<int>(player.Beard()));
}

void PlayerPreview::SetTo(const DatabaseObject& dbObject) {
    const Bytes looks = dbObject.Contains("vd") ? dbObject.GetBytes("vd") : Bytes{};
    // A byte missing from a short list reads as 0. Values that are too large pass through here and
    // are caught later by LookOf and ColourAt.
    const auto look = [&](std::size_t index) { return index < looks.size() ? static_cast<int>(looks[index]) : 0; };
    const auto item = [&](const char* key) { return dbObject.GetString(key, AllStats::NONE); };
    SetTo(item("helm"), item("shir"), item("pant"), item("weap"), item("weap2"), item("boot"), item("acc"), look(0),
          look(1), look(2), look(3), look(4), looks.size() >= 6 ? look(5) : 0);
}

void PlayerPreview::SetTo(const std::string& helmet, const std::string& shirt, const std::string& pants,
                          const std::string& weapon, const std::string& secWeapon, const std::string& shoes,
                          const std::string& accessory, int hair, int hairColor, int eyes, int skin, int headType,
                          int beard) {
    // Whether the helmet is active must be settled before the hair is set, because ShownHelmet
    // reads it from the picture.
    ShowItem(Helmet, !IsNone(helmet));
    ShowItem(LeftArmShirt, !IsNone(shirt));
    ShowItem(RightArmShirt, !IsNone(shirt));
    ShowItem(Accessory, !IsNone(accessory));
    ShowItem(WeaponSecondary, !IsNone(secWeapon));

    // A shirt may have no sleeves, and its far sleeve may be drawn apart.
    std::string colour;
    // The sleeves are built from the base name plus this colour alone, so the shirt's other
    // upgrades do not reach them.
    ItemStat::StripColorizedFromType(shirt, colour);
    const std::string shirtBase = ItemStat::StripUpgradesFromType(shirt);
    // For a shirt with the base "tunic", the near sleeve is "tunic arm". The far one is "tunic arm
    // back" if that sprite exists, else the same as the near one. If "tunic arm" has no sprite,
    // both sleeves are hidden.
    std::string front = shirtBase + " arm", back = front;
    if (!Main::GetEquipSprite(front)) {
        ShowItem(LeftArmShirt, false);
        ShowItem(RightArmShirt, false);
    } else if (Main::GetEquipSprite(shirtBase + " arm back")) {
        back = shirtBase + " arm back";
    }
    // The colour is added only after the sprite lookups, which go by the plain names.
    front += colour;
    back += colour;

    // The body is always drawn: where nothing is worn, the bare part's name goes in as if it were
    // an item, and SetSkinColor later knows it by that name.
    SetItem(Torso, IsNone(shirt) ? BareTorso : shirt);
    SetItem(LeftLeg, IsNone(pants) ? BareLeg : pants);
    SetItem(RightLeg, IsNone(pants) ? BareLeg : pants);
    SetItem(LeftFoot, IsNone(shoes) ? BareFoot : shoes);
    SetItem(RightFoot, IsNone(shoes) ? BareFoot : shoes);
    if (!IsNone(shirt)) {
        SetItem(LeftArmShirt, front);
        SetItem(RightArmShirt, back);
    }
    if (!IsNone(helmet)) SetItem(Helmet, helmet);
    if (!IsNone(accessory)) SetItem(Accessory, accessory);
    if (!IsNone(secWeapon)) SetItem(WeaponSecondary, secWeapon);

    // What is worn keeps its own colours under any skin.
    for (const auto& [picture, worn] :
         {std::pair{Torso, &shirt}, {LeftLeg, &pants}, {RightLeg, &pants}, {LeftFoot, &shoes}, {RightFoot, &shoes}}) {
        if (!IsNone(*worn)) TintItem(picture, Colors::White);
    }

    SetPrimaryWeapon(weapon);
    SetHairType(hair);
    SetHairColor(hairColor);
    SetEyesType(eyes);
    // This must follow the SetItem calls above, since it looks at the names shown to decide which
    // parts take the skin colour.
    SetSkinColor(skin);
    SetHeadType(headType);
    SetBeardStyle(beard);

    if (Hair) Hair->TheObject()->SetActive(hair != 0 && !HelmetHidesHair());

    // A shield is held in front of everything; any other weapon in the hand, behind the near arm.
    if (!WeaponPrimary || IsNone(weapon)) return;
    const auto* stats = AllStats::GetItemStats<WeaponStat>(ItemStat::StripUpgradesFromType(weapon));
    if (stats && stats->Defense != 0) {
        WeaponPrimary->TheObject()->MoveToLastSibling();
    } else if (LeftArmSkin) {
        // An arm at sibling index 5 puts the weapon at 4. An arm at 0 would give -1, which is
        // raised to 0.
        const int below = std::max(0, LeftArmSkin->TheObject()->SiblingIndex() - 1);
        WeaponPrimary->TheObject()->SetSiblingIndex(below);
    }
}

// Only pictures that are active now are told, so this belongs after the figure is dressed: a
// picture shown later has not heard of the setting.
void PlayerPreview::SetShowUpgrades(bool show) {
    for (const Ref<UIItem>& picture : {Helmet, Torso, LeftArmShirt, RightArmShirt, LeftLeg, RightLeg, WeaponPrimary,
                                       WeaponSecondary, Accessory, LeftFoot, RightFoot}) {
        if (picture && picture->TheObject()->IsActive()) picture->SetShowUpgradeEffects(show);
    }
}

// With "none" the picture is only hidden and keeps its last item. The drawing order is not touched
// here; only the long SetTo arranges it.
void PlayerPreview::SetPrimaryWeapon(const std::string& weapon) {
    ShowItem(WeaponPrimary, !IsNone(weapon));
    if (!IsNone(weapon)) SetItem(WeaponPrimary, weapon);
}

// The picture may still hold the item of an earlier outfit when it is hidden, so its active state
// is asked before its item.
std::string PlayerPreview::ShownHelmet() const {
    if (!Helmet || !Helmet->TheObject()->IsActive()) return AllStats::NONE;
    return ItemStat::StripUpgradesFromType(Helmet->Item());
}

bool PlayerPreview::HelmetHidesHair() const {
    const std::string helmet = ShownHelmet();
    // Until the stat tables are loaded no helmet can be judged, and the hair stays visible. A
    // helmet that the tables do not know is treated the same way.
    if (IsNone(helmet) || !AllStats::AreAllStatsLoaded()) return false;
    const auto* stats = AllStats::GetItemStats<HelmetStat>(helmet);
    return stats && !stats->ShowHair;
}

void PlayerPreview::SetHairType(int hair) {
    if (!Hair) return;
    // The helmet is asked again here because this method can be called alone, with the figure
    // already dressed. Index 0 shows no hair under any helmet.
    if (hair == 0 || HelmetHidesHair()) {
        Show(Hair, false);
        return;
    }
    Show(Hair, true);
    ShowSprite(Hair, ToLower(EnumName(LookOf<HairType>(hair))) + " hair");
}

void PlayerPreview::SetHairColor(int hairColor) {
    const Color colour = ColourAt(HairColorValues, hairColor);
    // Hidden pictures are tinted too, so a mustache or beard that is shown later already matches
    // the hair.
    for (const Ref<UiImage>& image : {Hair, Mustache, Beard}) Tint(image, colour);
}

void PlayerPreview::SetEyesType(int eyes) {
    ShowSprite(Eyes, ToLower(EnumName(LookOf<VisualOnlyStat::Eyes>(eyes))) + " eyes");
}

// Arms and head always take the skin colour. Torso, legs and feet take it only while they show
// their bare picture: a torso showing "torso" is tinted, one showing a shirt goes back to white
// and so keeps its own colours.
void PlayerPreview::SetSkinColor(int skin) {
    const Color colour = ColourAt(SkinColorValues, skin);
    for (const Ref<UiImage>& image : {LeftArmSkin, RightArmSkin, HeadTop, HeadBottom}) Tint(image, colour);
    const auto bareOrWhite = [&](const Ref<UIItem>& picture, const char* bare) {
        TintItem(picture, ShowsSprite(picture, bare) ? colour : Colors::White);
    };
    bareOrWhite(Torso, BareTorso);
    bareOrWhite(LeftLeg, BareLeg);
    bareOrWhite(RightLeg, BareLeg);
    bareOrWhite(LeftFoot, BareFoot);
    bareOrWhite(RightFoot, BareFoot);
}

void PlayerPreview::SetHeadType(int headType) {
    const std::string head = ToLower(EnumName(LookOf<VisualOnlyStat::HeadType>(headType)));
    ShowSprite(HeadTop, "player head upper front " + head);
    ShowSprite(HeadBottom, "player head lower front " + head);
}

// At most one of the two pictures is shown, and mustache wins if a name holds both words. The
// colour is left to SetHairColor, which tints both.
void PlayerPreview::SetBeardStyle(int beard) {
    const std::string name = ReplaceAll(ToLower(EnumName(LookOf<BeardType>(beard))), "_", " ");
    const bool mustache = Contains(name, "mustache");
    const bool fullBeard = !mustache && Contains(name, "beard");
    if (mustache) ShowSprite(Mustache, name);
    if (fullBeard) ShowSprite(Beard, name);
    Show(Mustache, mustache);
    Show(Beard, fullBeard);
}

}  // namespace vh
