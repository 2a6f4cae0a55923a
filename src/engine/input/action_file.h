#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/input/input_action.h"

namespace vh {

/// The maps, actions and bindings of an `<InputActions>` file.
struct ActionFile {
    static constexpr std::string_view Kind = "InputActions";
    static Asset<ActionFile> Load(const AssetEntry& entry);

    struct Action {
        std::string Map, Name;
        std::vector<Control> Buttons;
        std::vector<DirectionsBinding> Directions;
        std::vector<StickBinding> Sticks;
    };

    std::vector<Action> Actions;
};

}  // namespace vh
