/*
 * Enters the shell's component types in the registry it is given, one Add call for each class.
 */
#include "engine/scene/component.h"
#include "shell/account/account_recovery_menu.h"
#include "shell/account/account_settings_menu.h"
#include "shell/areas/load_menu.h"
#include "shell/areas/revive_menu.h"
#include "shell/character/char_menu_customizer_menu.h"
#include "shell/character/character_creation_menu.h"
#include "shell/character/character_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/notification.h"
#include "shell/hud/player_ui_creator.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/confirmation_menu.h"
#include "shell/menus/drag_parent_handler.h"
#include "shell/menus/game_menu.h"
#include "shell/menus/mouse_reactions.h"
#include "shell/menus/show_tool_tip.h"
#include "shell/menus/tab_input_navigator.h"
#include "shell/menus/ui_open_url_on_click.h"
#include "shell/menus/use_defined_cursor_ui.h"
#include "shell/options/options_menu.h"
#include "shell/startup/main_menu.h"
#include "shell/startup/start_up_scene.h"
#include "shell/touch/map_menu.h"
#include "shell/touch/mobile_ui.h"
#include "shell/touch/zp_consent_menu.h"

namespace vh {

// Add takes the class itself as its template argument and no other data, so a class is entered
// here by including its header above and adding one line below. The function keeps no state and
// returns nothing; whatever the calls achieve is left in the caller's registry. No call uses the
// result of another. CharacterMenu, MainUI, Notification and PlayerUICreator, entered here, also
// list their members with VH_DESCRIBE in their own source files, so a new component of that kind
// needs both steps.
void RegisterShellComponents(ComponentRegistry& registry) {
    registry.Add<StartUpScene>();
    registry.Add<MainMenu>();
    registry.Add<CharacterCreationMenu>();
    registry.Add<CharacterMenu>();
    registry.Add<CharMenuCustomizerMenu>();
    registry.Add<AccountRecoveryMenu>();
    registry.Add<AccountSettingsMenu>();
    registry.Add<LoadMenu>();
    registry.Add<ReviveMenu>();
    registry.Add<ConfirmationMenu>();
    registry.Add<DragParentHandler>();
    registry.Add<GameMenu>();
    registry.Add<MainUI>();
    registry.Add<MapMenu>();
    registry.Add<MobileUI>();
    registry.Add<MouseReactions>();
    registry.Add<Notification>();
    registry.Add<OptionsMenu>();
    registry.Add<PlayerUICreator>();
    registry.Add<PlayerUIHandler>();
    registry.Add<ShowToolTip>();
    registry.Add<TabInputNavigator>();
    registry.Add<UIOpenURLOnClick>();
    registry.Add<UseDefinedCursorUI>();
    registry.Add<ZP_ConsentMenu>();
    registry.Add<ZellaportStartup>();
}

}  // namespace vh
