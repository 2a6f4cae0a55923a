#include "screens/guild/guild_member_menu.h"

#include <algorithm>

#include "core/init_convention.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "screens/previews/player_head_preview.h"
#include "session/network_service.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

/// A waiting list is read in one request, which takes this many names.
constexpr std::size_t MostPending = 100;

std::vector<std::string> NamesIn(const DatabaseObject& guild, std::string_view attribute, std::size_t most) {
    std::vector<std::string> names = SplitList(guild.GetString(attribute, ""));
    if (names.size() > most) names.resize(most);
    return names;
}

}  // namespace

VH_DESCRIBE(GuildMemberMenu, Component, Entry_template, PlayerListArea)

const std::string& GuildMemberMenu::GuildName() const {
    static const std::string None;
    return GuildData ? GuildData->Key : None;
}

void GuildMemberMenu::OnStart() { ClearList(); }

void GuildMemberMenu::OnDestroy() { MembersLoad_operation.Abort(); }

void GuildMemberMenu::ClearList() {
    if (!PlayerListArea) return;
    PlayerListArea->DestroyChildren();
}

void GuildMemberMenu::Init(GuildMemberMenuType menuType, std::shared_ptr<DatabaseObject> guildData) {
    if (std::exchange(InitCalled, true)) throw AlreadyInitializedException();
    m_MenuType = menuType;
    GuildData = std::move(guildData);
    if (!GuildData) return;

    const bool pending = menuType == GuildMemberMenuType::PENDING;
    if (const Ref<GameMenu> window = Get<GameMenu>(); window && window->Title_txt) {
        window->Title_txt->SetText(pending ? "pending members" : "members");
    }
    const std::vector<std::string> names =
        pending ? NamesIn(*GuildData, "pending", MostPending) : NamesIn(*GuildData, "m", Database::MaxKeys);
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (names.empty() || !service || !service->TheClient()) return;
    MembersLoad_operation =
        service->TheClient()->Database.Load("PlayerObjects", names, {this, &GuildMemberMenu::MembersLoaded});
}

void GuildMemberMenu::MembersLoaded(const DatabaseRows& rows) {
    m_Players.clear();
    for (const DatabaseObject& row : rows) m_Players.insert_or_assign(row.Key, row);
    ClearList();
    if (!PlayerListArea || !Entry_template) return;
    for (const auto& [name, row] : m_Players) {
        const Ref<Object> entry = Instantiate(Entry_template, Placement(PlayerListArea));
        entry->SetName(name);
        if (const Ref<Object> text = entry->FindDeepChild("username text")) {
            if (const Ref<Label> label = text->Get<Label>()) label->SetText(name);
        }
        if (const Ref<PlayerHeadPreview> head = entry->FindInChildren<PlayerHeadPreview>()) head->SetTo(row);
    }
}

}  // namespace vh
