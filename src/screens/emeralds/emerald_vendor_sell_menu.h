#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vh {

class Button;
class InputField;
class Label;
class Message;

/// The selling side of the emerald market: a lot of the player's emeralds put on sale at a coin price each.
class EmeraldVendorSellMenu final : public Component {
public:
    void VendEmeralds();
    /// Bound to both inputs.
    void OnInputTextValueChanged();
    bool OnServerMessage(const Message& message);

    Ref<Label> Info_txt, Error_txt;
    Ref<InputField> NumEmeralds_txt, Price_txt;
    Ref<Button> Vend_btn;
    /// The wallet's balance when the window opened.
    std::int32_t OwnedEmeralds = 0;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowBalance();
};

}  // namespace vh
