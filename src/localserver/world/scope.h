#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace vh::server {

class World;

/// A pending call. Dropping the handle does not cancel it.
class Timer {
public:
    void Cancel() {
        if (Pending) *Pending = false;
    }
    bool IsPending() const { return Pending && *Pending; }

private:
    friend class Scope;
    friend class World;
    std::shared_ptr<bool> Pending;
};

/// The world, a room or a player, as the owner of timers and of whatever the families keep in memory about it.
/// Both end with it, so a timer's callback may hold a reference to its own scope.
class Scope {
public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// This scope's one `T`, made at first use.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = States[typeid(T)];
        if (!state) state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

    /// Each call is a request of its own. A timer set by a request that fails never runs.
    Timer After(double seconds, std::function<void()> call) { return Schedule(seconds, 0, std::move(call)); }
    Timer Every(double seconds, std::function<void()> call);

    World& TheWorld;

protected:
    explicit Scope(World& world) : TheWorld(world) {}
    ~Scope() = default;

private:
    Timer Schedule(double delay, double period, std::function<void()> call);

    std::map<std::type_index, std::shared_ptr<void>> States;
    std::shared_ptr<void> Life = std::make_shared<bool>();
};

}  // namespace vh::server
