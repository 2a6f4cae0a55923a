#pragma once

#include "engine/scene/component.h"

namespace vh {

class ObjectsOnMeRecorder;

/// A stone key of a floor piano: it dips under whoever steps on it and sounds its note, unless the note still rings.
class PlayMusicNoteOnStandOn final : public Component {
public:
    static constexpr float DipDistance = 0.1f;

    /// Each time its note starts.
    Event<> Pressed_Dispatcher;

private:
    void OnStart() override;
    void OnFirstOnTop();
    void OnLastOff();

    Vec3 OriginalPos{0};
    Ref<ObjectsOnMeRecorder> Recorder;
};

}  // namespace vh
