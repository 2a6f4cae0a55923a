/*
 * Feeds the pacer invented clock readings and counts the frames it calls due, so nothing waits for
 * real time.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsSixtyFramesASecondAtAnyDrawingRate) {
    for (const auto drawTime : {1ms, 16ms, 40ms, 200ms}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        int frames = 0;
        for (auto now = start; now <= start + 10s; now += drawTime) frames += pacer.TakeDueFrames(now);
        // One frame is due at the start itself, then 600 in ten seconds.
        EXPECT_EQ(frames, 601) << drawTime.count();
    }
}

TEST(FramePacer, GivesUpTheTimeOfASuspend) {
    FramePacer pacer({});
    const auto wake = FramePacer::Clock::time_point() + 8h;
    EXPECT_EQ(pacer.TakeDueFrames(wake), FramePacer::MostFramesAtOnce);
    // Time beyond the cap is dropped, not owed to later calls.
    EXPECT_EQ(pacer.TakeDueFrames(wake), 0);
    EXPECT_EQ(pacer.TakeDueFrames(pacer.DueTime(3)), 3);
}

}  // namespace
}  // namespace vh
