#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vh {

class Message;
class SpriteRenderer;

/// The swordsman and archer of the arena. The room chooses which weapon it holds, and every client shows the same.
class Xantis final : public Component {
public:
    void Describe(Members& members) override;

    static constexpr std::string_view SWORD_NAME = "cybo blade", BOW_NAME = "crow bow";

    /// Whether the hand shows the sword; the presser closes in with it and keeps away with the bow.
    bool UsingSword() const;
    bool OnServerMessage(const Message& message);

    Ref<SpriteRenderer> Weapon;

private:
    void OnStart() override;
    void Hold(std::string_view weapon);
};

}  // namespace vh
