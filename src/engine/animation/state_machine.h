#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/condition.h"

namespace vh {

/// States, their clips and the transitions between them, shared by every `Animator` that plays them.
/// See docs/animation.md.
struct StateMachine {
    static constexpr std::string_view Kind = "StateMachine";
    static Asset<StateMachine> Load(const AssetEntry& entry);

    /// A fixed number, or the value of a parameter.
    struct Amount {
        double Value(std::span<const AnimatorParameter> parameters) const {
            return Parameter ? parameters[*Parameter].Value : Fixed;
        }

        float Fixed = 0;
        std::optional<size_t> Parameter = std::nullopt;
    };

    struct Transition {
        size_t To = 0;
        Condition When;
        /// The share of the clip that has to be played first.
        std::optional<float> Exit;
        float Fade = 0;
    };

    struct State {
        std::string Name;
        std::vector<std::string> Tags;
        Clip Motion;
        float FrameRate = 60;
        Amount Speed{1}, Offset{0};
        std::vector<const XmlElement*> Behaviours;
        /// All that lead from here, in the order in which they are tried.
        std::vector<Transition> Transitions;
    };

    struct Layer {
        std::string Name;
        float Weight = 1;
        size_t Start = 0;
        std::vector<State> States;
    };

    float Fade = 0.08f;
    std::vector<AnimatorParameter> Parameters;
    /// The base layer comes first.
    std::vector<Layer> Layers;
};

/// The position of the element with this `Name`.
template <class List>
std::optional<size_t> IndexOfName(const List& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].Name == name) return i;
    }
    return std::nullopt;
}

}  // namespace vh
