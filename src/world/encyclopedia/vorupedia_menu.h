#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/stats/event_flags.h"
#include "engine/assets/assets.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Label;
class UiImage;

/// The page of one enemy: what it is, its numbers and its picture.
class VorupediaInfoMenu final : public Component {
public:
    void Init(const std::string& information, const std::string& otherInfo, const Asset<vh::Sprite>& display);

    void Describe(Members& members) override;

    Ref<UiImage> Info_image;
    Ref<Label> Info_txt, OtherInfo_txt;
};

/// The encyclopedia: the enemies that the player has met, the story so far, and the side missions he has taken on.
/// Each page button shows its page and hides the other two.
class VorupediaMenu final : public Component {
public:
    void ShowEnemiesPage();
    void ShowStoryPage();
    void ShowMissionsPage();
    /// The enemy buttons: opens the page of the enemy whose button was pressed.
    void EnemyButtonClicked();
    /// The replay buttons of the story page.
    void PlayCutscene(const std::string& sceneName);

    /// One enemy of the description document: "name", "height" in pixels, "weight" in pounds and the words "d".
    struct EnemyDesc {
        std::string Name;
        std::uint32_t Height = 0, Weight = 0;
        std::string Description;
    };
    /// The document's "enemies", by "name".
    static std::map<std::string, EnemyDesc> EnemyDescs(std::string_view document);
    /// The numbers of an enemy's page. Throws for an enemy that the tables lack.
    static std::string StatisticsText(const std::string& enemy, const EnemyDesc& description);

    /// The chapters of a story text, marked "&&&" + two digits of a flag + "&&&", that a player with these flags
    /// has reached, without their marks.
    static std::string StorySoFar(std::string_view story, const std::function<bool(EventFlags::Flags)>& hasFlag);

    Asset<Template> InfoMenu;
    Asset<vh::Sprite> QuestionMark_sprite;
    Asset<TextAsset> EnemyDescriptions_json, StoryTextFile;
    Ref<Object> EnemyPage, StoryPage, MissionPage;
    Ref<Label> Story_txt;
    /// The replay buttons, each named after its cutscene; a button shows once the player has seen that cutscene.
    Ref<Object> Replays;
    Ref<VorupediaInfoMenu> ActiveInfoMenu;
    std::map<std::string, EnemyDesc> EnemyDescriptions;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void ShowOnly(const Ref<Object>& page);
    /// Locks the buttons of the enemies that the player has not met.
    void LockUnknownEnemies();
    void ShowSeenReplays();
};

}  // namespace vh
