#pragma once

#include <string>

#include "backend/database/database.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class ColorPicker;
class InputField;
class Label;

/// Composes a shout: a line in a colour of the player's choice that the room server hands to every player of the
/// game. The emerald shop has checked the balance before it opened this window.
class ShoutMenu final : public Component {
public:
    /// Angle brackets would start markup in every chat box, so they are typed as blanks.
    static char32_t ValidateShoutText(const std::string& text, int index, char32_t typed);

    void BuyAndShout();
    void OnColorPickerChanged(Color color);

    void Describe(Members& members) override;

    Ref<ColorPicker> TheColorPicker;
    Ref<InputField> Shout_txt;
    Ref<Label> Cost_txt;
    Ref<Button> Shout_btn;

private:
    void OnStart() override;
    void OnDestroy() override;

    DatabaseOperation CostLoad_operation;
};

}  // namespace vh
