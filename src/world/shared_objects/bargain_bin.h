#pragma once

#include <cstdint>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Message;

/// A bin in an area into which any player may put one item, and from which any player may buy it. The room server
/// keeps what lies in it; the bin's object name is its key in "BargainBins".
class BargainBin final : public Component {
public:
    /// Opens the bin's window, unless one is open.
    void ShowMenu();
    /// Looks open when empty, closed when it holds something.
    void UpdateBin();

    AssetReference<Template> BargainBinMenu_asset = "Bargain Bin Menu";
    Asset<Sprite> Open_sprite, Closed_sprite;
    /// The item type string of what lies in the bin, "none" when it is empty.
    std::string Item = "none";
    /// The highest worth that the bin takes.
    std::uint32_t WorthLimit = 0;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    /// Follows the bin's row and the room's news of it.
    void Listen();
    bool OnMessage(const Message& message);
};

}  // namespace vh
