#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;
class UiImage;

/// Sells a frame style and colour for the character window, which every player then sees it in.
class CharMenuCustomizerMenu final : public Component {
public:
    struct MenuColor {
        const char* Name;
        Color Value;
    };
    static constexpr std::array<MenuColor, 8> Colors{{
        {"blue", {0.18f, 0.56f, 0.98f, 1}},
        {"red", {1, 0, 0, 1}},
        {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
        {"green", {0, 1, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"black", {0.21f, 0.21f, 0.21f, 1}},
    }};
    /// The frame colours alone, by index.
    static const std::array<Color, 8>& MenuColors();

    void Describe(Members& members) override;

    std::uint8_t StyleIndex = 0, ColorIndex = 0;
    /// In emeralds; 0 until the price has loaded.
    std::uint8_t Cost = 0;

private:
    void OnStart() override;
    void UpdateSample();
    void Buy();

    std::vector<Asset<Sprite>> Styles;
    Asset<Sound> PurchaseSound;
    Ref<UiImage> SampleMenu_image;
    Ref<Button> StyleLeft_btn, StyleRight_btn, ColorLeft_btn, ColorRight_btn, Buy_btn;
    Ref<Label> Selection_txt, EmeraldCost_txt, Warning_txt;
};

}  // namespace vh
