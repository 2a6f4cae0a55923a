#pragma once

#include "engine/audio/sound.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace vh {

class DatabaseObject;
class Label;
class UiImage;

/// The notice that slides in from the left when a friend logs on, and slides away again.
class FriendLogOnAlert final : public Component {
public:
    /// From the friend's stored row of "PlayerObjects".
    void Init(const DatabaseObject& row);

    void Describe(Members& members) override;

private:
    void OnStart() override;
    Routine SlideInAndOut();

    Asset<Sound> LogOn_sound;
    Ref<Label> LoggedOn_txt;
    Ref<UiImage> Panel;
};

}  // namespace vh
