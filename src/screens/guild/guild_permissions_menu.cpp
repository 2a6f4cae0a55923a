/*
 * Lets the player pick a new rank for one member from a drop-down. Init selects the member's
 * present rank, PermissionsChanged shows or hides the warning, and CompletePermissions sends the
 * choice, writes it into the shared guild row and closes the dialog.
 */
#include "screens/guild/guild_permissions_menu.h"

#include <algorithm>

#include "core/stats/stat_constants.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/label.h"
#include "session/network_service.h"
#include "shell/menus/game_menu.h"
#include "world/guilds/guild_utilities.h"

namespace vh {
namespace {

constexpr int HighestRank = static_cast<int>(StatConstants::GuildPermissions::Leader);
/// Above this a member may kick others or change their ranks.
constexpr int HighestQuietRank = static_cast<int>(StatConstants::GuildPermissions::Chief);

}  // namespace

VH_DESCRIBE(GuildPermissionsMenu, Component, Headline_txt, Notice_txt, Permissions, Done_btn)

void GuildPermissionsMenu::Init(std::string member, std::shared_ptr<DatabaseObject> guildData) {
    Initialised.Set();
    m_Member = std::move(member);
    GuildData = std::move(guildData);
    if (Headline_txt) Headline_txt->Replace("$username", m_Member);
    // Without a guild row the choice starts at rank 0.
    const std::int64_t rank = GuildData ? GuildUtilities::PermissionOf(m_Member, *GuildData) : 0;
    // The drop-down's index is the rank itself, so its entries must stand in rank order. A stored
    // rank outside the range is drawn to the nearer end: -1 selects entry 0.
    if (Permissions) Permissions->SetIndex(static_cast<int>(std::clamp<std::int64_t>(rank, 0, HighestRank)));
}

void GuildPermissionsMenu::OnStart() {
    if (Notice_txt) Notice_txt->TheObject()->SetActive(false);
    if (Permissions) Permissions->ChangedDispatcher.Add(this, &GuildPermissionsMenu::PermissionsChanged);
    if (Done_btn) Done_btn->ClickedDispatcher.Add(this, &GuildPermissionsMenu::CompletePermissions);
}

void GuildPermissionsMenu::PermissionsChanged(int value) {
    if (Notice_txt) Notice_txt->TheObject()->SetActive(value > HighestQuietRank);
}

void GuildPermissionsMenu::CompletePermissions() {
    if (!Permissions || m_Member.empty()) return;
    // Clamped again, since an index of -1 would otherwise wrap to 255 when it is sent as one byte.
    const int rank = std::clamp(Permissions->Index(), 0, HighestRank);
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->Send("gPerm", m_Member, static_cast<std::uint8_t>(rank));
    }
    if (GuildData) {
        // A row without ranks gets an empty map first, so that GetMap below has one to write into.
        if (!GuildData->Contains("perms")) GuildData->Set("perms", DatabaseObject());
        // A row whose ranks are not a map keeps them as they are; the server's answer holds either way.
        try {
            GuildData->GetMap("perms").Set(m_Member, rank);
        } catch (const GameError&) {
        }
    }
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        TheObject()->DestroyObject();
    }
}

}  // namespace vh
