#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class Label;
class PlayerStatsEquips;
class Slider;

/// The colorizer: every weapon and piece of armour that the player holds, shown in the hue of the slider, and a button
/// that gives the chosen one that hue for coins and one "colorizer".
class ColorizeMenu final : public Component {
public:
    static constexpr std::string_view ColorizerItem = "colorizer";

    /// Rebuilds the list, which forgets the selection.
    void UpdateMenu();
    /// Selects a panel.
    void ClickedItem(Ref<Object> target);
    void ColorizeClicked();

    /// The slider's value as a whole number.
    std::uint8_t Hue() const;
    /// The type with its colour part set to `hue`: "_c" and two digits, always the last four characters.
    static std::string WithHue(const std::string& itemType, int hue);
    /// The text of an item's panel, for a player who holds a colorizer or does not.
    static std::string PanelText(const std::string& itemType, bool hasColorizer);
    /// Whether an item type can be coloured at all.
    static bool CanColorize(const std::string& itemType);

    Asset<Template> ItemPanel_template;
    Asset<Sound> Upgrade_sound;
    Ref<Object> ScrollContent;
    Ref<Button> Colorize_btn;
    Ref<Label> Alert_txt;
    Ref<Slider> Hue_slider;
    /// The panels, each with the held type that it was made from.
    std::vector<std::pair<Ref<Object>, std::string>> ItemPanels;
    Ref<PlayerStatsEquips> P1;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    /// Shows every item of the list in the hue.
    void PreviewHue(float value);
    void ClearSelection();
    bool HoldsColorizer() const;
};

}  // namespace vh
