#pragma once

#include "engine/scene/component.h"

namespace vh {

/// A palette of swatch buttons, each bound to `ColorClicked`; the colour of the swatch clicked last is the choice.
class ColorPicker final : public Component {
public:
    /// Reads the colour of the swatch that was just clicked.
    void ColorClicked();

    Event<Color> ColorChangedDispatcher;
    Color ChosenColor = Colors::White;

    void Describe(Members& members) override;
};

}  // namespace vh
