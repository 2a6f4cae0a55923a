/*
 * Places the player's marker and shows the clock as the window opens, then on a click fetches the
 * online total and the room list, one after the other. The marker numbers in the map's object
 * names are matched with room ids to size each marker. Both requests live in fields so that
 * OnDestroy can abort one that is still under way.
 */
#include "shell/touch/map_menu.h"

#include "backend/backend.h"
#include "backend/errors.h"
#include "backend/multiplayer.h"
#include "core/helpers/utils.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "shell/menus/show_tool_tip.h"
#include "world/areas/time_and_light.h"

namespace vh {
namespace {

/// The area of the map that has no place on it.
constexpr std::uint32_t UnmappedArea = 98;
// Players that give a marker scale 1: 5 give 0.5 and 20 give 2, with no upper limit.
constexpr float PlayersAtFullSize = 10;

/// "h:mm tt", as "3:07 PM".
std::string ClockText(UtcTime time) {
    const DateTime clock = DateTime::From(time);
    // Hours 0 and 12 both read as 12: 0:05 is "12:05 AM" and 15:07 is "3:07 PM".
    const int hour = clock.Hour % 12 == 0 ? 12 : clock.Hour % 12;
    return fmt::format("{}:{:02} {}", hour, clock.Minute, clock.Hour < 12 ? "AM" : "PM");
}

}  // namespace

VH_DESCRIBE(MapMenu, Component, YourMarker, ServerTime_txt, MapArea, Population_btn, ShowPopulation)

void MapMenu::OnStart() {
    Population_btn->ClickedDispatcher.Add(this, [this] { Run(ShowPopulation()); });
    const std::optional<std::uint32_t> area = Utils::FindArea();
    // An unknown area is an empty optional, which equals no number, so it falls through to the
    // last branch.
    if (area == UnmappedArea) {
        YourMarker->TheObject()->DestroyObject();
    } else if (const Ref<Object> here = area ? Marker(*area) : nullptr) {
        // Between siblings in the map's own units, since the window is still flat as it starts to unroll.
        if (here->Parent() == YourMarker->Parent()) {
            YourMarker->SetLocalPosition(here->LocalPosition());
        } else {
            YourMarker->SetPosition(here->Position());
        }
    } else {
        // An area that the map does not show.
        YourMarker->TheObject()->SetActive(false);
    }
    ServerTime_txt->SetText("Server time: " + ClockText(TimeAndLight::CurrentTime()));
}

void MapMenu::OnDestroy() {
    RoomLoad_operation.Abort();
    OnlineTotals_operation.Abort();
}

Ref<Object> MapMenu::Marker(std::uint32_t area) const { return MapArea->FindDeepChild(fmt::format("marker {}", area)); }

Routine MapMenu::ShowPopulation() {
    Population_btn->SetInteractable(false);
    OnlineTotals_operation = Backend::GetTotalOnline();
    co_await OnlineTotals_operation.Done();
    try {
        ServerTime_txt->SetText(fmt::format("Players online: {}", OnlineTotals_operation.GetResult()));
    } catch (const WebLoadException& failure) {
        ServerTime_txt->SetText("Error: " + HttpStatusName(failure.StatusCode));
    } catch (const GameError& malformed) {
        ServerTime_txt->SetText(fmt::format("Error: {}", malformed.what()));
    }

    RoomLoad_operation = Multiplayer::ListRooms();
    co_await RoomLoad_operation.Done();
    std::vector<RoomInfo> rooms;
    try {
        rooms = RoomLoad_operation.GetResult();
    } catch (const GameError&) {
        // The label keeps the total and the markers keep their size when the room list fails.
        co_return;
    }
    // Counts 1 to 97, steps over 98 and goes on from 99. The first number without a marker ends
    // the walk, so any other gap in the names would cut off the markers after it.
    for (std::uint32_t area = 1;; area = area == UnmappedArea - 1 ? UnmappedArea + 1 : area + 1) {
        const Ref<Object> marker = Marker(area);
        if (!marker) break;
        std::uint32_t players = 0;
        for (const RoomInfo& room : rooms) {
            // An id that does not parse matches no area. If several rooms share an area, the last
            // one counts; an area with no room stays at 0 and its marker shrinks to nothing.
            if (Parse<std::uint16_t>(room.Id) == area) players = room.OnlineUsers;
        }
        marker->SetScale(static_cast<float>(players) / PlayersAtFullSize);
        if (const Ref<ShowToolTip> tip = marker->Get<ShowToolTip>()) {
            tip->Words = fmt::format("#{}, Players: {}", area, players);
        }
    }
}

}  // namespace vh
