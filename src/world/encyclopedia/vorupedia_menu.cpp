#include "world/encyclopedia/vorupedia_menu.h"

#include "engine/base/lists.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/social/player_other_data.h"
#include "player/social/player_vorupedia.h"
#include "player/stats/player_stats_equips.h"
#include "shell/menus/use_defined_cursor_ui.h"

namespace vh {

VH_DESCRIBE(VorupediaMenu, Component, QuestionMark_sprite, StoryTextFile, EnemyPage, StoryPage, MissionPage, Story_txt,
            ShowEnemiesPage, ShowStoryPage, ShowMissionsPage)

namespace {

constexpr std::string_view Mark = "&&&";
/// "&&&", two digits, "&&&".
constexpr std::size_t MarkerLength = 8;
constexpr float StoryPadding = 20;

bool IsMarkerAt(std::string_view text, std::size_t at) {
    return at + MarkerLength <= text.size() && text.substr(at, 3) == Mark && text.substr(at + 5, 3) == Mark;
}

}  // namespace

std::string VorupediaMenu::StorySoFar(std::string_view story, const std::function<bool(EventFlags::Flags)>& hasFlag) {
    std::string_view kept = story;
    for (std::size_t at = story.find(Mark); at != std::string_view::npos; at = story.find(Mark, at)) {
        // Three ampersands that begin no marker of a flag are words of the story.
        const std::optional<std::uint16_t> flag =
            IsMarkerAt(story, at) ? Parse<std::uint16_t>(story.substr(at + 3, 2)) : std::nullopt;
        if (!flag) {
            at += Mark.size();
            continue;
        }
        if (!hasFlag(static_cast<EventFlags::Flags>(*flag))) {
            kept = story.substr(0, at);
            break;
        }
        at += MarkerLength;
    }
    std::string shown;
    for (std::size_t at = 0; at < kept.size();) {
        if (IsMarkerAt(kept, at)) {
            at += MarkerLength;
        } else {
            shown += kept[at++];
        }
    }
    return shown;
}

void VorupediaMenu::OnStart() { ShowEnemiesPage(); }

void VorupediaMenu::ShowOnly(const Ref<Object>& page) {
    for (const Ref<Object>& each : {EnemyPage, StoryPage, MissionPage}) {
        if (each) each->SetActive(each == page);
    }
}

void VorupediaMenu::ShowEnemiesPage() {
    ShowOnly(EnemyPage);
    LockUnknownEnemies();
}

void VorupediaMenu::LockUnknownEnemies() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<PlayerVorupedia> unlocked = player ? player->Get<PlayerVorupedia>() : nullptr;
    const Ref<GridLayout> grid = EnemyPage ? EnemyPage->FindInChildren<GridLayout>() : nullptr;
    if (!grid) return;
    for (const Ref<Object>& button : grid->TheObject()->Children()) {
        const Ref<UiImage> picture =
            button->Has<UiImage>() ? button->Get<UiImage>() : button->FindInChildren<UiImage>();
        if (!picture || !picture->Sprite) continue;
        const std::string& enemy = picture->Sprite->Name();
        if (unlocked && IsIn(enemy, unlocked->UnlockedEnemies())) continue;
        picture->Sprite = QuestionMark_sprite;
        if (const Ref<Button> press = button->Get<Button>()) press->DestroyComponent();
        if (const Ref<UseDefinedCursorUI> cursor = button->Get<UseDefinedCursorUI>()) cursor->DestroyComponent();
    }
}

void VorupediaMenu::ShowStoryPage() {
    ShowOnly(StoryPage);
    if (!Story_txt || !StoryTextFile) return;
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> story = player ? player->Get<PlayerOtherData>() : nullptr;
    Story_txt->SetText(
        StorySoFar(StoryTextFile->Text, [&](EventFlags::Flags flag) { return story && story->HasEFlag(flag); }));
    Ui::LayOut(*TheObject());
    if (const Ref<Object> holder = Story_txt->TheObject()->Parent()) {
        holder->Require<UiRect>()->SetHeight(Story_txt->TextSize().y + StoryPadding);
    }
}

void VorupediaMenu::ShowMissionsPage() { ShowOnly(MissionPage); }

}  // namespace vh
