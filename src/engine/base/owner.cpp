/*
 * Runs routines and delayed calls for their owners, and ends an owner's references when its life
 * ends. Both kinds of work are jobs in one list per run. `Run` starts a routine at once and
 * `Schedule` only queues a call; after that `RunFrame` advances whatever is due, and `RunStep`
 * advances routines that wait for a step. A job holds its owner through a `Ref`, so ending the
 * owner makes the job no longer pending, and the next `RunFrame` drops it.
 */
#include "engine/base/owner.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/base/run_local.h"
#include "engine/base/time.h"

namespace vh {

/// A routine, or a delayed call when `Call` is set.
struct detail::Job {
    Ref<Owner> Holder;
    bool Ended = false;
    double Due = 0;
    std::uint64_t EarliestFrame = 0;

    Routine Body;
    // Points into the suspended coroutine's promise, the innermost one when routines are nested,
    // so it is good only until the body resumes.
    Wait* Waiting = nullptr;

    std::function<void()> Call;
    double Period = -1;
    MethodKey Key{};

    bool IsPending() const { return !Ended && Holder; }
    bool IsCallOf(const Owner* owner) const { return Call && IsPending() && Holder.Pointer() == owner; }
};

namespace {

using detail::Job;

// Absorbs the rounding of a sum of frame lengths, so that one second is exactly sixty frames.
constexpr double TimeTolerance = 1e-6;

RunLocal<std::vector<std::shared_ptr<Job>>> Jobs;
RunLocal<Owner> RunOwner;
detail::Slot* FreeSlots = nullptr;

void Resume(Job& job) {
    job.Waiting = nullptr;
    // If the body throws, `Waiting` stays null, and the job ends just as if the routine had
    // finished.
    Guard(job.Holder, [&] { job.Waiting = job.Body.Resume(); });
    if (!job.Waiting) {
        job.Ended = true;
        return;
    }
    job.Due = Time::Now() + job.Waiting->Seconds;
    // Keeps a wait of zero seconds from resuming twice in one frame.
    job.EarliestFrame = Time::FrameCount() + 1;
}

void Call(Job& job) {
    // Set before the call, so that a `Cancel` made inside it is not overwritten.
    job.Ended = job.Period <= 0;
    // Counts from the last due time, so that late frames do not add up to drift. Missed calls are
    // dropped: due at 1 with a period of 0.5, but run at 3, it is next due at 3 and not 1.5.
    job.Due = std::max(job.Due + job.Period, Time::Now());
    Guard(job.Holder, job.Call);
}

bool IsReady(Job& job) {
    if (job.Due > Time::Now() + TimeTolerance) return false;
    if (job.Call) return true;
    if (!job.Waiting || job.Waiting->What == Wait::For::Step || Time::FrameCount() < job.EarliestFrame) return false;
    bool ready = job.Waiting->What != Wait::For::Condition;
    // A condition that throws ends its routine, which is then never resumed.
    if (!ready && !Guard(job.Holder, [&] { ready = job.Waiting->Condition(); })) job.Ended = true;
    return ready;
}

// Jobs added during a pass wait for the next one.
template <class Visit>
void ForEachPendingJob(Visit visit) {
    auto& jobs = *Jobs;
    // Goes by index because a visit may add jobs and reallocate the vector. The `Job` itself stays
    // put on the heap.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        if (Job& job = *jobs[i]; job.IsPending()) visit(job);
    }
}

}  // namespace

void detail::ThrowDeadRef(std::string_view type, bool wasSet) {
    if (wasSet) throw GameError("A destroyed {} was used.", type);
    throw GameError("A missing {} was used.", type);
}

bool Task::IsPending() const {
    const auto job = Job.lock();
    return job && job->IsPending();
}

void Task::Cancel() const {
    if (const auto job = Job.lock()) job->Ended = true;
}

// A reused slot keeps its generation, so references to its former tenant stay false.
Owner::Owner() : LifeSlot(FreeSlots ? std::exchange(FreeSlots, FreeSlots->NextFree) : new detail::Slot) {}

Owner::~Owner() { EndLife(); }

void Owner::EndLife() {
    // Lets the destructor follow an earlier `EndLife` without freeing the slot twice.
    if (!LifeSlot) return;
    ++LifeSlot->Generation;
    LifeSlot->NextFree = std::exchange(FreeSlots, LifeSlot);
    LifeSlot = nullptr;
}

Task Owner::Run(Routine routine) {
    if (!CanRunRoutines()) return {};
    HasRunRoutines = true;
    const auto job = std::make_shared<Job>();
    job->Holder = this;
    job->Body = std::move(routine);
    Jobs->push_back(job);
    Resume(*job);
    return Task(job);
}

void Owner::StopRoutines() {
    if (!std::exchange(HasRunRoutines, false)) return;
    // Plain assignment cannot revive a job, since only those still pending are visited.
    ForEachPendingJob([this](Job& job) { job.Ended = !job.Call && job.Holder.Pointer() == this; });
}

Task Owner::Schedule(double delay, double period, std::function<void()> call, detail::MethodKey key) {
    const auto job = std::make_shared<Job>();
    job->Holder = this;
    job->Due = Time::Now() + delay;
    job->Call = std::move(call);
    job->Period = period;
    job->Key = key;
    Jobs->push_back(job);
    return Task(job);
}

void Owner::CancelCalls() {
    ForEachPendingJob([this](Job& job) { job.Ended = job.IsCallOf(this); });
}

void Owner::CancelCallsOf(detail::MethodKey key) {
    ForEachPendingJob([&](Job& job) { job.Ended = job.IsCallOf(this) && job.Key == key; });
}

bool Owner::HasCallOf(detail::MethodKey key) const {
    return AnyOf(*Jobs, [&](const auto& job) { return job->IsCallOf(this) && job->Key == key; });
}

Owner* TheRun() { return &*RunOwner; }

void Scheduler::RunFrame() {
    ForEachPendingJob([](Job& job) {
        if (IsReady(job)) job.Call ? Call(job) : Resume(job);
    });
    // Erased only after the pass, as erasing during it would shift the positions being walked.
    std::erase_if(*Jobs, [](const auto& job) { return !job->IsPending(); });
}

void Scheduler::RunStep() {
    ForEachPendingJob([](Job& job) {
        if (job.Waiting && job.Waiting->What == Wait::For::Step) Resume(job);
    });
}

// The list is already empty while the old jobs are destroyed, so destructors that reach it do not
// meet it half torn down.
void Scheduler::Clear() { std::exchange(*Jobs, {}); }

}  // namespace vh
