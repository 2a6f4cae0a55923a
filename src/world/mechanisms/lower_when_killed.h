#pragma once

#include "engine/scene/component.h"

namespace vh {

class Message;

/// Lets a breakable sink into the ground when it breaks, and rise again when the room mends it. Its breakable must
/// not switch it off at once, or the sinking would not show.
class LowerWhenKilled final : public Component {
public:
    static constexpr float RaiseIncrements = 0.06f;

    void OnKilled();
    void OnRevived();

    float LowerDistance = 2;
    float LowerIncrements = 0.02f;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    Routine Sink();
    Routine Rise();

    float OriginalY = 0;
    Task Lowering, Raising;
};

/// A frost-breathing head that spits whenever the room says so.
class IceGyroid final : public Component {
public:
    bool OnServerMessage(const Message& message);

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace vh
