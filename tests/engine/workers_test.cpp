#include "engine/base/workers.h"

#include <atomic>
#include <stdexcept>

#include "support/test_game.h"

namespace vh::test {
namespace {

/// However the jobs end, each one is either done or its poster hears that it was dropped, and never both: a job that
/// throws counts as dropped, and so do those still waiting when the workers end.
TEST(Workers, EveryJobIsDoneOrDroppedOnce) {
    constexpr int Jobs = 300;
    constexpr int Throwing = 37;
    std::atomic<int> done = 0, dropped = 0;
    {
        Workers workers;
        for (int i = 0; i < Jobs; ++i) {
            workers.Post({
                .Work =
                    [&done, i] {
                        if (i % Throwing == 0) throw std::runtime_error("a broken picture");
                        ++done;
                    },
                .Dropped = [&dropped] { ++dropped; },
            });
        }
    }
    EXPECT_EQ(done + dropped, Jobs);
    EXPECT_GE(dropped, (Jobs + Throwing - 1) / Throwing);
}

}  // namespace
}  // namespace vh::test
