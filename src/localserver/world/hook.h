#pragma once

#include <functional>
#include <vector>

namespace vh::server {

/// Lets families react to something without its source knowing them. Listeners are added at start-up and stay.
template <class... Args>
class Hook {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { m_Listeners.push_back(std::move(listener)); }
    /// The listeners become part of the current request.
    void Raise(Args... args) const {
        for (const Listener& listener : m_Listeners) listener(args...);
    }
    const std::vector<Listener>& Listeners() const { return m_Listeners; }

private:
    std::vector<Listener> m_Listeners;
};

}  // namespace vh::server
