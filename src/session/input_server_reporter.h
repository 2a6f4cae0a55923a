#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace vh {

class InputPresser;
class NetworkService;

/// Tells the room what the local player presses, so that every other client drives his figure alike.
class InputServerReporter final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    /// With the value and where the player stands.
    void Report(std::string_view input, float value);
    void ReportPress(std::string_view input, bool pressed) { Report(input, pressed ? 1.0f : 0.0f); }
    /// Only for the holders of a wallet item.
    void ReportIfOwned(std::string_view walletItem, std::string_view input, std::optional<bool> pressed);

    Ref<NetworkService> TheService;
    Ref<InputPresser> InputReader;
    float PreviousHorizontalValue = 0, PreviousVerticalValue = 0;
};

}  // namespace vh
