/*
 * Opens a door when the latest key presses equal PlayOrder. Each key's press event leads to
 * PianoKeyPlayed, which keeps a sliding window of presses and, on a match, starts two MoveGate
 * routines, one that opens at once and one that waits and then closes. While either is moving the
 * door, PushBack shifts players who touch it along z.
 */
#include "world/mechanisms/piano_key_door.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "world/switches/play_music_note_on_stand_on.h"
#include "world/switches/presence_recorders.h"

namespace vh {

VH_DESCRIBE(PianoKeyDoor, Component, AllPianoKeys, PlayOrder)

void PianoKeyDoor::OnStart() {
    if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) OriginalSize = renderer->Size();
    for (const Ref<PlayMusicNoteOnStandOn>& key : AllPianoKeys) {
        // The handler captures its key, which is how PianoKeyPlayed learns which one was pressed.
        if (key) key->Pressed_Dispatcher.Add(this, [this, key] { PianoKeyPlayed(key); });
    }
}

void PianoKeyDoor::OnDestroy() {
    for (const Ref<PlayMusicNoteOnStandOn>& key : AllPianoKeys) {
        if (key) key->Pressed_Dispatcher.Remove(this);
    }
}

void PianoKeyDoor::PianoKeyPlayed(Ref<PlayMusicNoteOnStandOn> pianoKey) {
    PlayedKeys.push_back(pianoKey);
    // Dropping the oldest press means a wrong note needs no reset: for the melody A B C, the
    // presses A A B C leave A B C and match.
    if (PlayedKeys.size() > PlayOrder.size()) PlayedKeys.erase(PlayedKeys.begin());
    if (PlayedKeys != PlayOrder) return;
    if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->Play();
    // A melody played again during a cycle also drops the pending close, so the old one cannot
    // shut the door early.
    StopRoutines();
    Run(MoveGate(0, 0));
    // Both routines start now. Opening takes 2 seconds and the close begins after 4, so the door
    // stands fully open for about 2 seconds.
    Run(MoveGate(CloseAfterSeconds, OriginalSize.y));
}

// The drawing shrinks toward its top edge while the object rises as much, so the door slides up into the lintel and
// takes its collider out of the way.
Routine PianoKeyDoor::MoveGate(double wait, float targetHeight) {
    co_await Seconds(wait);
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    if (!renderer) co_return;
    m_IsGateMoving = true;
    // Read after the wait, so the movement starts from the size that the door has by then.
    const Vec2 from = renderer->Size();
    const Vec2 to(OriginalSize.x, targetHeight);
    const double started = Time::Now();
    for (;;) {
        const float done = static_cast<float>((Time::Now() - started) / MoveSeconds);
        const float before = renderer->Size().y;
        renderer->SetSize(Lerp(from, to, done));
        // The object moves by exactly the height that the drawing lost: from 3 to 2.9 it goes up
        // 0.1. When the door closes the difference is negative and it comes down.
        Move({0, before - renderer->Size().y, 0});
        if (done >= 1) break;
        co_await NextFrame();
    }
    m_IsGateMoving = false;
}

void PianoKeyDoor::PushBack(const Contact& contact) {
    if (!m_IsGateMoving || !contact.Other || !contact.Other->HasTag("Player")) return;
    if (const Ref<Object> player = MoverOf(contact.Other)) player->Move({0, 0, -PushStep});
}

}  // namespace vh
