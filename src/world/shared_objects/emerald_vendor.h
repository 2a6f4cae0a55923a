#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class DatabaseObject;
class Message;
class Sound;
class WorldText;

/// The sign of the emerald market: it shows the lowest price at which a player offers emeralds, and bounces with a
/// sound whenever emeralds are put up for sale or sold.
class EmeraldVendor final : public Component {
public:
    /// Shown while nobody offers any.
    static constexpr const char* NoOffers = "-------";

    /// Reads the offers of the market anew and shows the cheapest.
    void ReloadAndUpdate();

    Asset<Sound> EmeraldSold_sound, EmeraldAdded_sound;
    Ref<WorldText> LowestCost_txt;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool OnMessage(const Message& message);
    void ShowLowest(const std::vector<DatabaseObject>& offers);
    Routine Bounce();
};

}  // namespace vh
