#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vh {

class PlayMusicNoteOnStandOn;
class SpriteRenderer;

/// A door that slides up into its lintel when the floor keys before it are played in the melody's order, and comes
/// down again a few seconds later.
class PianoKeyDoor final : public Component {
public:
    static constexpr double MoveSeconds = 2;
    static constexpr double CloseAfterSeconds = 4;
    static constexpr float PushStep = 0.05f;

    void PianoKeyPlayed(Ref<PlayMusicNoteOnStandOn> pianoKey);
    bool IsGateMoving() const { return m_IsGateMoving; }

    std::vector<Ref<PlayMusicNoteOnStandOn>> AllPianoKeys;
    /// The melody; a key may come more than once.
    std::vector<Ref<PlayMusicNoteOnStandOn>> PlayOrder;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnContactEnter(const Contact& contact) override { PushBack(contact); }
    void OnContactStay(const Contact& contact) override { PushBack(contact); }
    void PushBack(const Contact& contact);
    Routine MoveGate(double wait, float targetHeight);

    /// The latest keys played, at most as many as the melody has.
    std::vector<Ref<PlayMusicNoteOnStandOn>> PlayedKeys;
    Vec2 OriginalSize{0};
    bool m_IsGateMoving = false;
};

}  // namespace vh
