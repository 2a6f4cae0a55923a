#pragma once

#include "backend/web_load_operation.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;
class UiImage;

/// The world map: where the player is, the game's clock, and on request how many play and where.
class MapMenu final : public Component {
public:
    /// Asks once per opening of the window.
    Routine ShowPopulation();

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    /// The map's mark of an area, named "marker " and its number.
    Ref<Object> Marker(std::uint32_t area) const;

    Ref<UiImage> YourMarker;
    Ref<Label> ServerTime_txt;
    Ref<Object> MapArea;
    Ref<Button> Population_btn;
    WebLoadOperationRooms RoomLoad_operation;
    WebLoadOperationUInt OnlineTotals_operation;
};

}  // namespace vh
