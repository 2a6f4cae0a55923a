#include "localserver/world/scope.h"

#include "localserver/world/world.h"

namespace vh::server {
namespace {

/// Keeps a timer that sets itself again from holding the clock still.
constexpr double ShortestDelay = 0.001;

}  // namespace

Timer Scope::Every(double seconds, std::function<void()> call) {
    return Schedule(seconds, std::max(ShortestDelay, seconds), std::move(call));
}

Timer Scope::Schedule(double delay, double period, std::function<void()> call) {
    Timer timer;
    timer.Pending = std::make_shared<bool>(true);
    TheWorld.NewCalls.emplace(TheWorld.Now() + std::max(ShortestDelay, delay),
                              World::TimedCall{Life, timer, period, std::move(call)});
    return timer;
}

}  // namespace vh::server
