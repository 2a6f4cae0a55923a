#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"

namespace vh {

void RegisterShellComponents(ComponentRegistry& registry) {
    registry.Add<GameMenu>();
    registry.Add<MainUI>();
    registry.Add<PlayerUIHandler>();
}

}  // namespace vh
