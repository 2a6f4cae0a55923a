/*
 * Draws a head from one stored player row: the look bytes under "vd" choose the sprites and tints
 * of the face and hair, and "helm" chooses the helmet. The helmet is worked out before the hair,
 * because it decides whether hair may show. SetTo sets every picture again on each call, so one
 * preview can be reused for another player.
 */
#include "screens/previews/player_head_preview.h"

#include "backend/database/database_object.h"
#include "core/items/defensive_stat.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "core/stats/visual_only_stat.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "screens/items/ui_item.h"
#include "screens/previews/preview_pictures.h"

namespace vh {

using namespace PreviewPictures;
using namespace VisualOnlyStat;

VH_DESCRIBE(PlayerHeadPreview, Component, Hair, HeadTop, HeadBottom, Eyes, Mustache, Beard, Helmet)

void PlayerHeadPreview::SetTo(const DatabaseObject& playerObject) {
    // The bytes are, in order, hair, hair colour, eyes, skin, head type and beard. A row without
    // "vd" reads as an empty list, so each look falls back to its default.
    const Bytes looks = playerObject.Contains("vd") ? playerObject.GetBytes("vd") : Bytes{};
    const auto hair = LookAt<HairType>(looks, 0);
    const Color hairColour = HairColorValues[static_cast<std::size_t>(LookAt<HairColorName>(looks, 1))];
    const Color skin = SkinColorValues[static_cast<std::size_t>(LookAt<SkinColor>(looks, 3))];
    const std::string head = ToLower(EnumName(LookAt<HeadType>(looks, 4)));
    const auto beard = looks.size() >= 6 ? LookAt<BeardType>(looks, 5) : BeardType::None;

    // The enum needs its namespace here, because the member Eyes hides the plain name.
    ShowSprite(Eyes, ToLower(EnumName(LookAt<VisualOnlyStat::Eyes>(looks, 2))) + " eyes");
    ShowSprite(HeadTop, "player head upper front " + head, false);
    ShowSprite(HeadBottom, "player head lower front " + head, false);
    Tint(HeadTop, skin);
    Tint(HeadBottom, skin);

    const std::string helmet = playerObject.GetString("helm", AllStats::NONE);
    // The stats are looked up by the base type, while the picture below gets the full type with
    // its upgrades.
    const std::string helmetBase = ItemStat::StripUpgradesFromType(helmet);
    const auto* helmetStats = AllStats::GetItemStats<HelmetStat>(helmetBase);
    // A helmet that the tables do not know leaves the hair to show.
    const bool hairMayShow = helmetBase == AllStats::NONE || !helmetStats || helmetStats->ShowHair;
    if (hair != HairType::Bald && hairMayShow) {
        ShowSprite(Hair, ToLower(EnumName(hair)) + " hair");
        Tint(Hair, hairColour);
    } else {
        // Hair is hidden by a clear tint and its object stays active, so the next call shows it
        // again just by tinting it.
        Tint(Hair, Colors::Clear);
    }
    if (Helmet) {
        Helmet->TheObject()->SetActive(helmetBase != AllStats::NONE);
        if (helmetBase != AllStats::NONE) Helmet->SetItem(helmet);
    }

    const std::string beardName = ReplaceAll(ToLower(EnumName(beard)), "_", " ");
    // Mustache is tested first, so a name that holds both words counts as a mustache. A name with
    // neither hides both pictures.
    const bool mustache = Contains(beardName, "mustache");
    const bool fullBeard = !mustache && Contains(beardName, "beard");
    if (mustache || fullBeard) {
        const Ref<UiImage>& shown = mustache ? Mustache : Beard;
        ShowSprite(shown, beardName);
        Tint(shown, hairColour);
    }
    Show(Mustache, mustache);
    Show(Beard, fullBeard);
}

}  // namespace vh
