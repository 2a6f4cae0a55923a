#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/error.h"
#include "engine/base/event.h"

namespace vh {

/// Work that ends later on the main thread, with a result or an error. Copies share one state.
/// A routine may `co_await` it, which gives the result or throws the error.
template <class T = std::monostate>
class Operation {
public:
    /// An operation that was never begun: not valid, and never done.
    Operation() = default;
    static Operation Begin() { return Operation(std::make_shared<State>()); }

    bool IsValid() const { return Shared != nullptr; }
    bool IsDone() const { return Shared && Shared->Done; }
    bool Succeeded() const { return IsDone() && Shared->Value; }
    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1 : Shared ? Shared->Progress : 0; }
    std::string Error() const { return Shared ? Shared->Error : std::string(); }
    const T& Result() const {
        if (!Succeeded()) throw GameError(IsDone() ? Shared->Error : "The operation has not finished.");
        return *Shared->Value;
    }

    /// Calls back with the result, or with the error text, unless `owner` is gone by then; at once if it is done.
    template <class Self, class Callback>
    const Operation& Then(Self* owner, Callback callback) const {
        if (Succeeded()) {
            detail::Bind<const T&>(owner, callback)(Result());
        } else if (Shared && !Shared->Done) {
            Shared->OnSuccess.Add(owner, callback);
        }
        return *this;
    }
    template <class Self, class Callback>
    const Operation& Otherwise(Self* owner, Callback callback) const {
        if (IsDone() && !Succeeded()) {
            detail::Bind<const std::string&>(owner, callback)(Shared->Error);
        } else if (Shared && !Shared->Done) {
            Shared->OnFailure.Add(owner, callback);
        }
        return *this;
    }

    /// Waits for the end without throwing: `co_await operation.Done()`.
    Wait Done() const {
        return Until([operation = *this] { return operation.IsDone(); });
    }

    // For whoever does the work. Only the first outcome counts.
    void SetProgress(float progress) const { Shared->Progress = progress; }
    void Succeed(T value = {}) const { Finish(std::move(value), {}); }
    void Fail(std::string error) const { Finish(std::nullopt, std::move(error)); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Handle routine) const { routine.promise().Waiting = Done(); }
    T await_resume() const { return Result(); }

private:
    struct State {
        bool Done = false;
        float Progress = 0;
        std::optional<T> Value;
        std::string Error;
        Event<T> OnSuccess;
        Event<std::string> OnFailure;
    };

    explicit Operation(std::shared_ptr<State> state) : Shared(std::move(state)) {}

    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved below, which it misses in a template
    void Finish(std::optional<T> value, std::string error) const {
        const std::shared_ptr<State> state = Shared;
        if (std::exchange(state->Done, true)) return;
        state->Value = std::move(value);
        state->Error = std::move(error);
        // Taken out of the state, so that a callback holding this operation does not keep it alive for ever.
        const Event<T> onSuccess = std::move(state->OnSuccess);
        const Event<std::string> onFailure = std::move(state->OnFailure);
        state->Value ? onSuccess.Raise(*state->Value) : onFailure.Raise(state->Error);
    }

    std::shared_ptr<State> Shared;
};

}  // namespace vh
