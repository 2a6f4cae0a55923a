/*
 * Replays relayed "in" messages on the presser of the player they name. A message holds the
 * player's name, an input code and, in the long form, a value and the sender's x, y and z.
 * OnMessage checks the addressee and the shape, moves the player, and only then acts on the code.
 * Its result tells whether the message was addressed to this player, not whether it had any
 * effect.
 */
#include "player/input/server_input_presser.h"

#include <cmath>
#include <optional>

#include "session/network_service.h"

namespace vh {
namespace {

// Counts of values in a message: name, code, value, x, y and z make six, name and code alone make
// two.
constexpr std::uint32_t WithPosition = 6, WithoutValue = 2;

/// A value that came from the wire: a number, or nothing.
std::optional<float> NumberAt(const Message& message, std::size_t index) {
    // An index past the end is no error: the two-value form has nothing at index 2 and so gets an
    // empty value.
    if (index >= message.Count()) return std::nullopt;
    const Message::Value& value = message[index];
    if (!std::holds_alternative<float>(value) && !std::holds_alternative<std::int32_t>(value)) return std::nullopt;
    const float number = message.GetFloat(index);
    // NaN and infinity count as nothing, so they never reach the position or the movement.
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

void ServerInputPresser::OnEnable() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &ServerInputPresser::OnMessage);
}

void ServerInputPresser::OnDisable() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool ServerInputPresser::OnMessage(const Message& message) {
    if (message.Type() != "in" || message.Count() == 0) return false;
    // The stored type is tested before GetString reads it. From the next line on the message is
    // known to be for this player, so even a malformed one returns true.
    if (!std::holds_alternative<std::string>(message[0]) || message.GetString(0) != Name()) return false;
    if (message.Count() != WithPosition && message.Count() != WithoutValue) return true;
    if (!std::holds_alternative<std::string>(message[1])) return true;

    const std::optional<float> value = NumberAt(message, 2);
    if (message.Count() == WithPosition) {
        const std::optional<float> x = NumberAt(message, 3), y = NumberAt(message, 4), z = NumberAt(message, 5);
        // One unusable number drops the whole message, its button included, before the player is
        // moved.
        if (!value || !x || !y || !z) return true;
        SetPosition(*x, *y, *z);
    }
    // Only exactly 1 is a press; 0 or 0.5 is a release. An empty value also compares as false, so
    // the cases below test value first, or a missing number would pass for a release.
    const bool pressed = value == 1.0f;
    const std::string& code = message.GetString(1);

    // Movement takes only what a stick or a key can give; anything else from the wire changes nothing.
    const bool isAxis = value && std::abs(*value) <= 1;
    if (code == "Hor") {
        // A message carries one axis and the other is kept: "Hor" with 0.5 turns a stored (0, 1)
        // into (0.5, 1).
        if (isAxis) SetMovementValue({*value, InputPresser::MovementValue().y});
    } else if (code == "Ver") {
        if (isAxis) SetMovementValue({InputPresser::MovementValue().x, *value});
    } else if (code == "Att") {
        if (value) DispatchAttackChanged(pressed);
    } else if (code == "Run") {
        if (value) DispatchRunChanged(pressed);
    } else if (code == "Sp1") {
        if (value) DispatchSpecial1Changed(pressed);
    } else if (code == "Sp2") {
        if (value) DispatchSpecial2Changed(pressed);
    } else if (code == "Sp3") {
        if (value) DispatchSpecial3Changed(pressed);
    } else if (code == "D1") {
        if (value) DispatchDance1Changed(pressed);
    } else if (code == "D2") {
        if (value) DispatchDance2Changed(pressed);
    } else if (code == "Jum") {
        // Jump and the emojis have no release, so they ignore the value and work in the two-value
        // form too.
        DispatchJumpPressed();
    } else if (code == "F1") {
        DispatchAngryEmojiPressed();
    } else if (code == "F2") {
        DispatchSadEmojiPressed();
    } else if (code == "F3") {
        DispatchLaughEmojiPressed();
    } else if (code == "F4") {
        DispatchLoveEmojiPressed();
    } else if (code == "F5") {
        DispatchHappyEmojiPressed();
    } else if (code == "F6") {
        DispatchSurprisedEmojiPressed();
    } else if (code == "F7") {
        DispatchPensiveEmojiPressed();
    }
    return true;
}

}  // namespace vh
