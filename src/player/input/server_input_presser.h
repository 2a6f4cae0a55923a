#pragma once

#include "player/input/input_presser.h"

namespace vh {

class Message;

/// Feeds a remote player's presser from the inputs that the room server relays ("in"), at the sender's position.
class ServerInputPresser final : public InputPresser {
public:
    /// Takes every "in" for the player of this object's name, whatever its code.
    bool OnMessage(const Message& message);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vh
