#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/run_local.h"

namespace vh {

/// What the player sees when the room connection is lost.
class DisconnectedNotice {
public:
    /// Replaces every scene with the notice, unless it is called off.
    static void Show(const std::string& reason);

    /// Calls off the notice, for a screen that tells of the loss itself.
    void Suppress() { IsSuppressed = true; }

    /// Raised first. The main interface, which outlives scenes, either destroys itself here or suppresses the notice.
    static inline RunLocal<Event<DisconnectedNotice*>> AboutToShowDispatcher;

private:
    bool IsSuppressed = false;
};

}  // namespace vh
