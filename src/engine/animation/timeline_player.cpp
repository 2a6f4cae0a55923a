/*
 * Advances each running timeline once a frame: the clock moves first, then the calls that have
 * come due are made, and last the pose at the resulting time is shown. A paused timeline goes on
 * showing its pose, while a finished one does nothing more.
 */
#include "engine/animation/timeline_player.h"

#include "engine/animation/rig.h"
#include "engine/base/time.h"
#include "engine/scene/roster.h"

namespace vh {
namespace {

RunLocal<Roster<TimelinePlayer>> AllPlayers;

}  // namespace

struct TimelinePlayer::Staging {
    Staging(Ref<Object> root, const Clip& clip) : Actors(root, Rig::Reach::Scene), Script(Actors.Bind(clip)) {}

    Rig Actors;
    BoundClip Script;
    Pose Shown;
};

VH_DESCRIBE(TimelinePlayer, Component, Timeline, m_Paused, Pause, Resume)

TimelinePlayer::TimelinePlayer() = default;
TimelinePlayer::~TimelinePlayer() = default;

void TimelinePlayer::AdvanceAll() {
    AllPlayers->ForEachRunning([](TimelinePlayer& player) { player.Advance(); });
}

void TimelinePlayer::OnCreate() {
    if (Timeline) AllPlayers->Add(this);
}

void TimelinePlayer::Advance() {
    if (m_Finished) return;
    if (!Stage) Stage = std::make_unique<Staging>(TheObject(), *Timeline);
    if (!m_Paused) {
        m_Elapsed = std::min(m_Elapsed + Time::FrameLength, Timeline->Length);
        MakeDueCalls();
        // The clock was capped at `Length`, so exact equality is reliable. The calls come first
        // because a pause may set the clock back.
        m_Finished = m_Elapsed == Timeline->Length;
    }
    Stage->Actors.Sample(Stage->Script, m_Elapsed, Stage->Shown);
    Stage->Actors.Show(Stage->Shown);
}

void TimelinePlayer::MakeDueCalls() {
    const std::vector<BoundClip::Call>& calls = Stage->Script.Calls;
    while (NextCall < calls.size() && calls[NextCall].What->Time <= m_Elapsed) {
        const BoundClip::Call& call = calls[NextCall++];
        call.Make();
        // With a frame ending at 2.03, a pause at 2.0 sets the clock back to 2.0, so a call at
        // 2.02 waits until after the resume, while others at 2.0 are still made.
        if (m_Paused) m_Elapsed = call.What->Time;
    }
}

}  // namespace vh
