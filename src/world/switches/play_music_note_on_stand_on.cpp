/*
 * Ties a floor key to the recorder on the same object: the first arrival sounds the note and
 * lowers the key with those on it, and the last departure puts the key back. Without a recorder
 * nothing is subscribed and the key stays still.
 */
#include "world/switches/play_music_note_on_stand_on.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "world/switches/presence_recorders.h"

namespace vh {

void PlayMusicNoteOnStandOn::OnStart() {
    OriginalPos = Position();
    Recorder = Get<ObjectsOnMeRecorder>();
    if (!Recorder) return;
    Recorder->FirstObjectOnTopDispatcher.Add(this, &PlayMusicNoteOnStandOn::OnFirstOnTop);
    Recorder->LastObjectOnTopDispatcher.Add(this, &PlayMusicNoteOnStandOn::OnLastOff);
}

void PlayMusicNoteOnStandOn::OnFirstOnTop() {
    const Ref<AudioSource> audio = Get<AudioSource>();
    // While the note rings, a new step neither restarts it nor raises the event, though the key
    // still dips.
    if (!audio || !audio->IsPlaying()) {
        if (audio) audio->Play();
        Pressed_Dispatcher.Raise();
    }
    // Those on top are found before the key dips, since a query already sees it lower.
    const std::vector<Ref<Collider>> onTop = Recorder->ObjectsOnTop();
    // Measured from the starting place, so repeated arrivals do not sink it further.
    SetPosition(OriginalPos - Vec3(0, DipDistance, 0));
    for (const Ref<Collider>& standing : onTop) {
        if (const Ref<Object> mover = MoverOf(standing)) mover->Move({0, -DipDistance, 0});
    }
}

void PlayMusicNoteOnStandOn::OnLastOff() { SetPosition(OriginalPos); }

}  // namespace vh
