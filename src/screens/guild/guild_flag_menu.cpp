/*
 * Lets the guild's flag be painted over and uploaded. On start Done is disabled and the present
 * flag is downloaded; once it has come, the canvas shows it, gets its border, and Done is enabled.
 * The colour picker sets the canvas's drawing colour, and DoneEditing sends the result to the room
 * as a PNG and closes the window.
 */
#include "screens/guild/guild_flag_menu.h"

#include "backend/multiplayer.h"
#include "engine/net/encoding.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/canvas/drawing_region.h"
#include "screens/items/color_picker.h"
#include "session/network_service.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

/// The black frame that the flag gets around its painting.
constexpr std::uint8_t FlagBorder = 4;

}  // namespace

VH_DESCRIBE(GuildFlagMenu, Component, TheColorPicker, DrawingArea, Done_btn, DoneEditing)

void GuildFlagMenu::OnStart() {
    if (TheColorPicker) TheColorPicker->ColorChangedDispatcher.Add(this, &GuildFlagMenu::OnColorPickerChanged);
    // Held back so that the canvas cannot be sent before the present flag has been put on it.
    if (Done_btn) Done_btn->SetInteractable(false);
    Run(LoadFlag());
}

void GuildFlagMenu::OnDestroy() {
    if (TheColorPicker) TheColorPicker->ColorChangedDispatcher.Remove(this);
    FlagLoad_operation.Abort();
}

void GuildFlagMenu::OnColorPickerChanged(Color colour) {
    if (DrawingArea) DrawingArea->DrawColor = colour;
}

Routine GuildFlagMenu::LoadFlag() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> social = local ? local->Get<PlayerOtherData>() : nullptr;
    const std::string guild = social ? social->Guild() : std::string();
    FlagLoad_operation =
        WebLoadOperationBytes::GetURL(Multiplayer::ServerEnvBaseURL() + "/GuildFlag?g=" + UrlEncode(guild));
    // The coroutine waits on its own copy of the handle; the field is kept so that OnDestroy can
    // abort the download.
    const WebLoadOperationBytes download = FlagLoad_operation;
    co_await download.Done();
    if (download.StatusCode() != 200) {
        PlayerUIHandler::CreateAlert("Flag failed to load: " + HttpStatusName(download.StatusCode()), Colors::Red);
        // Without the present flag there is nothing to paint over, so the window closes and leaves
        // only the alert.
        TheObject()->DestroyObject();
        co_return;
    }
    // An empty body with status 200 is no failure: nothing is drawn, and painting can still begin.
    if (DrawingArea && !download.LoadedDataString().empty()) DrawingArea->DisplayImage(download.LoadedData());
    if (DrawingArea) DrawingArea->SetBorderThickness(FlagBorder);
    if (Done_btn) Done_btn->SetInteractable(true);
}

void GuildFlagMenu::DoneEditing() {
    if (!DrawingArea) return;
    // The picture is taken before the window is closed, while the canvas is still there.
    const std::vector<std::uint8_t> png = DrawingArea->DrawnDataAsPNG();
    if (NetworkService::IsPrimaryConnected())
        NetworkService::PrimaryService()->Send("setGuildFlag", Bytes(png.begin(), png.end()));
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        TheObject()->DestroyObject();
    }
}

}  // namespace vh
