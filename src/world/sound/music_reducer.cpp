/*
 * Lowers the area's music as the local player comes near this object's own sound. Each frame first
 * restores the original volume and its late part then subtracts from it, so the cuts do not pile
 * up from frame to frame, while those of several reducers add up within one.
 */
#include "world/sound/music_reducer.h"

#include "session/network_service.h"
#include "world/sound/carry_over_music_loop.h"

namespace vh {

void MusicReducer::OnStart() {
    TheAudio = Require<AudioSource>();
    MainMusic_audio = CarryOverMusicLoop::MusicSource();
    if (MainMusic_audio) OriginalMusicVolume = MainMusic_audio->Volume();
}

void MusicReducer::OnFrame() {
    if (MainMusic_audio) MainMusic_audio->SetVolume(OriginalMusicVolume);
}

void MusicReducer::OnLateFrame() {
    const Ref<NetworkService> player = NetworkService::PrimaryService();
    if (!MainMusic_audio || !player) return;
    const float distance = Distance(Position(), player->Position());
    const float nearest = TheAudio->MinDistance, farthest = TheAudio->MaxDistance;
    if (distance >= farthest) return;
    // With distances of 2 and 10, a player 4 away has a share of 0.25, so three quarters of the
    // original volume go; within 2 all of it does. The comparison avoids dividing by zero.
    const float share = farthest > nearest ? std::max(distance - nearest, 0.0f) / (farthest - nearest) : 0;
    MainMusic_audio->SetVolume(MainMusic_audio->Volume() - OriginalMusicVolume * (1 - share));
}

void MusicReducer::OnDestroy() {
    if (MainMusic_audio) MainMusic_audio->SetVolume(OriginalMusicVolume);
}

}  // namespace vh
