#pragma once

#include <functional>
#include <string>

#include "core/stats/event_flags.h"
#include "engine/assets/assets.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vh {

class Label;

/// The encyclopedia: the enemies that the player has met, the story so far, and the side missions he has taken on.
/// Each page button shows its page and hides the other two.
class VorupediaMenu final : public Component {
public:
    void ShowEnemiesPage();
    void ShowStoryPage();
    void ShowMissionsPage();

    /// The chapters of a story text, marked "&&&" + two digits of a flag + "&&&", that a player with these flags
    /// has reached, without their marks.
    static std::string StorySoFar(std::string_view story, const std::function<bool(EventFlags::Flags)>& hasFlag);

    Asset<vh::Sprite> QuestionMark_sprite;
    Asset<TextAsset> StoryTextFile;
    Ref<Object> EnemyPage, StoryPage, MissionPage;
    Ref<Label> Story_txt;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void ShowOnly(const Ref<Object>& page);
    /// Locks the buttons of the enemies that the player has not met.
    void LockUnknownEnemies();
};

}  // namespace vh
