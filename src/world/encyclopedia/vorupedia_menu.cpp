/*
 * Fills the encyclopedia's three pages and the window that describes a single enemy. The enemy
 * descriptions are read once at the start, before the enemy page opens. A sprite's name is the key
 * that ties an enemy's button to its description, its statistics and the player's record of
 * unlocked enemies, so these names must agree. The story page follows the player's event flags,
 * which decide both how far the text runs and which replay buttons show.
 */
#include "world/encyclopedia/vorupedia_menu.h"

#include <nlohmann/json.hpp>

#include "core/helpers/unit_conversions.h"
#include "core/stats/all_stats.h"
#include "engine/base/enum_names.h"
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
#include "shell/menus/game_menu.h"
#include "shell/menus/use_defined_cursor_ui.h"
#include "world/cutscenes/cut_scene_manager.h"

namespace vh {

VH_DESCRIBE(VorupediaMenu, Component, InfoMenu, QuestionMark_sprite, EnemyDescriptions_json, StoryTextFile, EnemyPage,
            StoryPage, MissionPage, Story_txt, Replays, ShowEnemiesPage, ShowStoryPage, ShowMissionsPage,
            EnemyButtonClicked, PlayCutscene)

VH_DESCRIBE(VorupediaInfoMenu, Component, Info_image, Info_txt, OtherInfo_txt)

void VorupediaInfoMenu::Init(const std::string& information, const std::string& otherInfo,
                             const Asset<vh::Sprite>& display) {
    if (Info_txt) Info_txt->SetText(information);
    if (OtherInfo_txt) OtherInfo_txt->SetText(otherInfo);
    if (Info_image) Info_image->Sprite = display;
}

namespace {

constexpr std::string_view Mark = "&&&";
/// "&&&", two digits, "&&&".
constexpr std::size_t MarkerLength = 8;
constexpr float StoryPadding = 20;

// The length test has to come first, because substr throws when its start lies past the end of the
// text. The closing mark sits at offset 5, after three ampersands and two digits.
bool IsMarkerAt(std::string_view text, std::size_t at) {
    return at + MarkerLength <= text.size() && text.substr(at, 3) == Mark && text.substr(at + 5, 3) == Mark;
}

}  // namespace

// Works in two passes: the first finds where the text must end, the second copies what is kept
// without its markers. With flag 7 set and flag 9 not, "A&&&07&&&B&&&09&&&C" is cut at index 10,
// before the second marker, and comes out as "AB". Text ahead of the first marker needs no flag.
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
        // The first flag that the player lacks ends the story, even if he has the flag of a later
        // chapter.
        if (!hasFlag(static_cast<EventFlags::Flags>(*flag))) {
            kept = story.substr(0, at);
            break;
        }
        at += MarkerLength;
    }
    std::string shown;
    // The cut falls on the start of a marker, so no half marker is left at the end of the kept
    // text.
    for (std::size_t at = 0; at < kept.size();) {
        if (IsMarkerAt(kept, at)) {
            at += MarkerLength;
        } else {
            shown += kept[at++];
        }
    }
    return shown;
}

// Malformed JSON, a missing key or a value of the wrong kind, such as a number for "name", throws
// out of here instead of giving a partial map.
std::map<std::string, VorupediaMenu::EnemyDesc> VorupediaMenu::EnemyDescs(std::string_view document) {
    const nlohmann::json parsed = nlohmann::json::parse(document);
    std::map<std::string, EnemyDesc> descriptions;
    for (const nlohmann::json& each : parsed.at("enemies")) {
        EnemyDesc description{each.at("name").get<std::string>(), each.at("height").get<std::uint32_t>(),
                              each.at("weight").get<std::uint32_t>(), each.at("d").get<std::string>()};
        // The move is only a cast until the assignment runs, so the name is still whole when it is
        // copied as the key. If two entries share a name, the later one replaces the earlier.
        descriptions[description.Name] = std::move(description);
    }
    return descriptions;
}

// Height and weight come from the description document, the other numbers from the stat tables.
// Both are converted to the units that the player prefers.
std::string VorupediaMenu::StatisticsText(const std::string& enemy, const EnemyDesc& description) {
    const EnemyStat& stats = AllStats::GetEnemyStats(enemy);
    return "HP: " + std::to_string(stats.HP) + "\nattack: " + std::to_string(stats.Power) +
           "\ndefense: " + std::to_string(stats.Def) + "\nXP/coins: " + std::to_string(stats.XP()) +
           "\npoison dmg: " + std::to_string(stats.PoisonDamage) + "\nfire attack: " + std::to_string(stats.FirePower) +
           "\nheight: " + UnitConversions::PixelsToPreferred(static_cast<float>(description.Height)) +
           "\nweight: " + UnitConversions::PoundsToPreferred(description.Weight) +
           "\npoison resist: " + std::to_string(stats.PoisonResistance);
}

void VorupediaMenu::OnStart() {
    // Without the document the map stays empty, and EnemyButtonClicked then throws for an enemy's
    // picture.
    if (EnemyDescriptions_json) EnemyDescriptions = EnemyDescs(EnemyDescriptions_json->Text);
    ShowEnemiesPage();
}

void VorupediaMenu::EnemyButtonClicked() {
    // The handler gets no argument, so the button is taken to be the widget that has the focus at
    // the time of the call.
    const Ref<Widget> pressed = Ui::Focused();
    if (!pressed) return;
    const Ref<UiImage> picture = pressed->Has<UiImage>() ? pressed->Get<UiImage>() : pressed->FindInChildren<UiImage>();
    if (!picture || !picture->Sprite) return;
    const std::string enemy = picture->Sprite->Name();
    const auto description = EnemyDescriptions.find(enemy);
    if (description == EnemyDescriptions.end())
        throw GameError("The encyclopedia has no description of \"{}\".", enemy);
    // Worked out before a window is made, so that an enemy missing from the stat tables throws
    // without leaving an unfilled window behind.
    const std::string statistics = StatisticsText(enemy, description->second);
    // One window serves all enemies: it is made at the first press and refilled at later ones.
    if (!ActiveInfoMenu) {
        if (!InfoMenu) return;
        ActiveInfoMenu = Instantiate(InfoMenu, Placement(TheObject()))->Require<VorupediaInfoMenu>();
    }
    if (const Ref<GameMenu> window = ActiveInfoMenu->Get<GameMenu>(); window && window->Title_txt) {
        window->Title_txt->SetText(enemy);
    }
    ActiveInfoMenu->Init(description->second.Description, statistics, picture->Sprite);
}

void VorupediaMenu::PlayCutscene(const std::string& sceneName) { CutSceneManager::PlayCutScene(sceneName); }

// A page that is not set is skipped. If the requested page itself is not set, the others are still
// hidden.
void VorupediaMenu::ShowOnly(const Ref<Object>& page) {
    for (const Ref<Object>& each : {EnemyPage, StoryPage, MissionPage}) {
        if (each) each->SetActive(each == page);
    }
}

void VorupediaMenu::ShowEnemiesPage() {
    ShowOnly(EnemyPage);
    LockUnknownEnemies();
}

// Without a player or his record every enemy counts as unknown. Locking is one-way: it overwrites
// the sprite whose name identified the enemy and removes the button's components, so an enemy met
// later stays locked on these same objects.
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
        // From here on the button no longer tells which enemy it stood for, so the name has to be
        // checked before this.
        picture->Sprite = QuestionMark_sprite;
        if (const Ref<Button> press = button->Get<Button>()) press->DestroyComponent();
        if (const Ref<UseDefinedCursorUI> cursor = button->Get<UseDefinedCursorUI>()) cursor->DestroyComponent();
    }
}

void VorupediaMenu::ShowSeenReplays() {
    if (!Replays) return;
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> story = player ? player->Get<PlayerOtherData>() : nullptr;
    for (const Ref<Object>& button : Replays->Children()) {
        // "Flashback 4" is marked seen by the flag Flashback4.
        std::string flagName = button->Name();
        std::erase(flagName, ' ');
        const std::optional<EventFlags::Flags> flag = ParseEnum<EventFlags::Flags>(flagName);
        // A name that matches no flag hides its button, and so does a missing player.
        button->SetActive(flag && story && story->HasEFlag(*flag));
    }
}

void VorupediaMenu::ShowStoryPage() {
    ShowOnly(StoryPage);
    ShowSeenReplays();
    if (!Story_txt || !StoryTextFile) return;
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> story = player ? player->Get<PlayerOtherData>() : nullptr;
    // With no player record the test answers false for any flag, which leaves just the text before
    // the first flag marker.
    Story_txt->SetText(
        StorySoFar(StoryTextFile->Text, [&](EventFlags::Flags flag) { return story && story->HasEFlag(flag); }));
    // The layout runs between setting the text and measuring it, so that the holder is sized for
    // the new text. A text 300 high gives a holder of 320.
    Ui::LayOut(*TheObject());
    if (const Ref<Object> holder = Story_txt->TheObject()->Parent()) {
        holder->Require<UiRect>()->SetHeight(Story_txt->TextSize().y + StoryPadding);
    }
}

void VorupediaMenu::ShowMissionsPage() { ShowOnly(MissionPage); }

}  // namespace vh
