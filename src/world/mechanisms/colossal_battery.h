#pragma once

#include "engine/scene/component.h"

namespace vh {

class Message;

/// A battery of the Colossal's arena. When the room says that the giant drained it, it goes dark for a while.
class ColossalBattery final : public Component {
public:
    static constexpr double OffSeconds = 40;

    void Describe(Members& members) override;

    /// Lights it again.
    void ReEnable();
    bool OnServerMessage(const Message& message);

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace vh
