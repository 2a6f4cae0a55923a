#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"

namespace vh {

class Owner;

namespace detail {

struct Job;

/// Tells one member function from another, so that calls and subscriptions can be cancelled by naming it.
using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

template <class Callback>
MethodKey KeyOf(const Callback& callback) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Callback>) std::memcpy(key.data(), &callback, sizeof callback);
    return key;
}

template <class Member>
struct ClassOf;
template <class Member, class Class>
struct ClassOf<Member Class::*> {
    using Type = Class;
};

/// Makes a plain function of a member function of `owner` or of any callable, which may leave out all arguments.
template <class... Args, class Self, class Callback>
std::function<void(Args...)> Bind(Self* owner, Callback callback) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
        auto* const self = static_cast<typename ClassOf<Callback>::Type*>(owner);
        if constexpr (std::is_invocable_v<Callback, decltype(self), Args...>) {
            return [self, callback](Args... args) { (self->*callback)(args...); };
        } else {
            return [self, callback](Args...) { (self->*callback)(); };
        }
    } else if constexpr (std::is_invocable_v<Callback&, Args...>) {
        return callback;
    } else {
        return [callback](Args...) mutable { callback(); };
    }
}

}  // namespace detail

/// A handle on a routine or a delayed call. Dropping it cancels nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<detail::Job> job) : Job(std::move(job)) {}

    bool IsPending() const;
    void Cancel() const;

private:
    std::weak_ptr<detail::Job> Job;
};

/// Something with a lifetime. Its subscriptions, routines, delayed calls and load callbacks end with it, and a `Ref`
/// can point at it. Objects, components and scenes are owners; a plain class may derive from it or hold one.
/// Owners are made and destroyed on the main thread.
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Runs a routine at once up to its first wait.
    Task Run(Routine routine);
    void StopRoutines();

    /// Calls a member function or a lambda after a delay. A delay of 0 means the next pass, never now.
    template <class Callback>
    Task After(double seconds, Callback callback) {
        return Schedule(seconds, -1, detail::Bind<>(this, callback), detail::KeyOf(callback));
    }
    /// Calls it after `first` seconds and then every `period`, at most once a frame.
    template <class Callback>
    Task Every(double first, double period, Callback callback) {
        return Schedule(first, period, detail::Bind<>(this, callback), detail::KeyOf(callback));
    }
    /// Cancels every pending delayed call, or those of one member function.
    void CancelCalls();
    template <class Class, class Result>
    void CancelCalls(Result (Class::*method)()) {
        CancelCallsOf(detail::KeyOf(method));
    }
    template <class Class, class Result>
    bool IsCallPending(Result (Class::*method)()) const {
        return HasCallOf(detail::KeyOf(method));
    }

    /// How the log names this owner.
    virtual std::string LogName() const { return {}; }

protected:
    /// Turns every `Ref` false now, ahead of the destructor.
    void EndLife();

private:
    template <class>
    friend class Ref;

    virtual bool CanRunRoutines() const { return true; }
    Task Schedule(double delay, double period, std::function<void()> call, detail::MethodKey key);
    void CancelCallsOf(detail::MethodKey key);
    bool HasCallOf(detail::MethodKey key) const;

    detail::Slot* LifeSlot;
    bool HasRunRoutines = false;
};

/// The owner of work that lasts as long as the engine runs.
Owner* TheRun();

/// A boundary around a call on behalf of `owner`, whose name goes into the log with any exception.
template <class Call>
bool Guard(const Ref<Owner>& owner, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        Log::CurrentException(owner ? owner->LogName() : std::string());
        return false;
    }
}

/// The engine's side of routines and delayed calls.
namespace Scheduler {
void RunFrame();
void RunStep();
/// Drops all pending work.
void Clear();
}  // namespace Scheduler

}  // namespace vh
