#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vh {

/// The components of one kind that a subsystem gives a turn of its own, in the order in which they were added.
template <class T>
class Roster {
public:
    void Add(T* component) { Members.emplace_back(component); }

    /// Calls `call(T&)` on each one that is enabled, active and started, each inside a boundary.
    template <class Call>
    void ForEachRunning(Call call) {
        std::erase_if(Members, [](const Ref<T>& member) { return !member; });
        for (std::size_t i = 0, count = Members.size(); i < count; ++i) {
            T& member = *Members[i];
            if (member.IsEnabledAndActive() && member.HasStarted()) Guard(&member, [&] { call(member); });
        }
    }

private:
    std::vector<Ref<T>> Members;
};

}  // namespace vh
