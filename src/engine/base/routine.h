#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

#include <exception>
#include <functional>
#include <utility>

namespace vh {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

/// What a suspended routine waits for. Write `co_await NextFrame()` and its like.
struct Wait {
    enum class For { Frame, Step, Seconds, Condition };

    For What = For::Frame;
    double Seconds = 0;
    std::function<bool()> Condition = nullptr;

    bool await_ready() const { return What == For::Condition && Condition(); }
    template <class Promise>
    void await_suspend(coro::coroutine_handle<Promise> routine) {
        routine.promise().Waiting = std::move(*this);
    }
    void await_resume() const {}
};

inline Wait NextFrame() { return {Wait::For::Frame}; }
inline Wait NextStep() { return {Wait::For::Step}; }
inline Wait Seconds(double seconds) { return {Wait::For::Seconds, seconds}; }
/// Tests at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::For::Condition, 0, std::move(condition)}; }

/// Work spread over frames. Nothing runs until it is given to `Owner::Run`, or another routine awaits it.
/// Take parameters by value, and write routines as member functions: a lambda's captures do not outlive the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Wait Waiting;
        Routine* Inner = nullptr;
        std::exception_ptr Failure;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : Frame(std::exchange(other.Frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(Frame, other.Frame);
        return *this;
    }
    ~Routine() {
        if (Frame) Frame.destroy();
    }

    bool await_ready() const { return !Frame; }
    void await_suspend(Handle outer) { outer.promise().Inner = this; }
    void await_resume() const {
        if (Frame && Frame.promise().Failure) std::rethrow_exception(Frame.promise().Failure);
    }

    /// For the scheduler: runs to the next wait and returns it, or null at the end. Rethrows a failure.
    Wait* Resume();

private:
    explicit Routine(Handle frame) : Frame(frame) {}

    Handle Frame = nullptr;
};

}  // namespace vh
