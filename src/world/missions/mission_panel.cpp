/*
 * Sets up one mission entry from the event flags of Player1 and writes its description when asked.
 * The flags are read once, in OnStart, so a flag that changes later does not alter the entry's
 * look by itself.
 */
#include "world/missions/mission_panel.h"

#include "core/numbers_extensions.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

VH_DESCRIBE(MissionPanel, Component, XMark_sprite, MissionStatusMark, Mission_txt, DescOutput_txt, StartFlag,
            CompleteFlag, Description, ShowDescription)

namespace {

constexpr std::string_view Unknown = "???????????";
constexpr Color Unstarted{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void MissionPanel::OnStart() {
    if (DescOutput_txt) DescOutput_txt->SetText("");
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> story = player ? player->Get<PlayerOtherData>() : nullptr;
    // Without a player or its PlayerOtherData the mission counts as not started. This also ensures
    // that story is not null in the else branch below.
    const bool started = story && story->HasEFlag(StartFlag);
    if (!started) {
        Mission_txt->SetText(Unknown);
        Mission_txt->Tint = Unstarted;
        if (MissionStatusMark) MissionStatusMark->SetActive(false);
    } else if (!story->HasEFlag(CompleteFlag) && MissionStatusMark) {
        // An open mission gets the cross, resized to fit that sprite. A completed one takes
        // neither branch and keeps the mark that the scene gave it.
        MissionStatusMark->Sprite = XMark_sprite;
        MissionStatusMark->UseSpriteSize();
    }
    if (const Ref<Button> button = Get<Button>()) button->SetInteractable(started);
    if (const Ref<UiImage> image = Get<UiImage>()) image->CatchesPointer = started;
}

std::string MissionPanel::DescriptionText() const {
    const std::uint32_t* experience = Mission::Missions.Find(CompleteFlag);
    // A CompleteFlag that is not in the mission table shows as 0xp.
    return Description + " (" + ToCommaString(experience ? *experience : 0) + "xp)";
}

void MissionPanel::ShowDescription() {
    if (DescOutput_txt) DescOutput_txt->SetText(DescriptionText());
}

}  // namespace vh
