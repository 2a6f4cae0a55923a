#pragma once

#include <utility>

#include "engine/base/error.h"
#include "engine/scene/node.h"

namespace vh {

class AlreadyInitializedException : public GameError {
public:
    AlreadyInitializedException() : GameError("Init has already been called on this object.") {}
};

class NotInitializedException : public GameError {
public:
    explicit NotInitializedException(const std::string& objectName)
        : GameError("Init should be called immediately when creating this object.  Object name: {}.", objectName) {}
};

/// An object made at run time gets its data through `Init`, exactly once and before it starts.
class InitFlag {
public:
    /// The first line of `Init`.
    void Set() {
        if (std::exchange(IsSet, true)) throw AlreadyInitializedException();
    }
    /// The first line of `OnStart`.
    void Require(const Node& object) const {
        if (!IsSet) throw NotInitializedException(object.Name());
    }
    explicit operator bool() const { return IsSet; }

private:
    bool IsSet = false;
};

}  // namespace vh
