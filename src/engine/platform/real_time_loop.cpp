/*
 * Repeats one pass: poll the devices, run the logic frames that the pacer counts as due, and sleep
 * until more are due. Only the last frame of a pass is drawn, and none while the window is hidden.
 */
#include "engine/platform/real_time_loop.h"

#include <thread>

#include "engine/engine.h"
#include "engine/input/device_reader.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"

namespace vh {
namespace {

using Clock = FramePacer::Clock;

/// A hidden game wakes only ten times a second.
constexpr int HiddenFramesAtOnce = Time::FramesPerSecond / 10;

// With three frames due, two run undrawn and the third is drawn. A frame that quits the game ends
// the batch.
void RunFrames(Engine& engine, int count, bool drawLast) {
    for (int left = count; left > 0 && !Engine::IsQuitting(); --left) engine.Frame(drawLast && left == 1);
}

}  // namespace

void RunInRealTime(Engine& engine, Window& window) {
    DeviceReader devices(window);
    Clock::time_point lastPass = Clock::now();
    FramePacer pacer(lastPass);
    bool wasHidden = false;
    while (!devices.QuitRequested() && !Engine::IsQuitting()) {
        devices.Poll();
        const bool hidden = window.IsHidden();
        // Raised once for each time the window becomes hidden, before that pass runs its frames.
        if (hidden && !wasHidden) Engine::PausedDispatcher->Raise();

        const Clock::time_point now = Clock::now();
        // Resting while hidden does not make the device a slow one.
        const Clock::duration took = wasHidden ? FramePacer::FrameLength : now - lastPass;
        // Before the first frame, the time passed measures no frame, so it is not reported.
        if (Time::FrameCount() > 0) Time::SetRealFrameDuration(std::chrono::duration<float>(took).count());
        lastPass = now;
        wasHidden = hidden;

        RunFrames(engine, pacer.TakeDueFrames(now), !hidden);
        std::this_thread::sleep_until(pacer.DueTime(hidden ? HiddenFramesAtOnce : 1));
    }
}

}  // namespace vh
