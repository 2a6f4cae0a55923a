#include "engine/scene/component.h"
#include "shell/account/account_recovery_menu.h"
#include "shell/account/account_settings_menu.h"
#include "shell/character/character_creation_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "shell/startup/main_menu.h"
#include "shell/startup/start_up_scene.h"

namespace vh {

void RegisterShellComponents(ComponentRegistry& registry) {
    registry.Add<StartUpScene>();
    registry.Add<MainMenu>();
    registry.Add<CharacterCreationMenu>();
    registry.Add<AccountRecoveryMenu>();
    registry.Add<AccountSettingsMenu>();
    registry.Add<GameMenu>();
    registry.Add<MainUI>();
    registry.Add<PlayerUIHandler>();
}

}  // namespace vh
