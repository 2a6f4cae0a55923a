/*
 * Fills the members table one row at a time and opens the window of members to chat with. Loading
 * needs both the guild's row and a connected client, so OnStart and GuildInfoLoaded each try it,
 * and LoadStarted lets it go ahead once. The guild's row gives the names, the database gives their
 * rows, and the coroutine ListMembers puts two web queries about each recently seen member before
 * listing him.
 */
#include "screens/guild/guild_features_members_page.h"

#include <chrono>

#include "backend/backend.h"
#include "backend/client.h"
#include "backend/multiplayer.h"
#include "backend/time_text.h"
#include "engine/base/text.h"
#include "engine/net/encoding.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/table.h"
#include "screens/guild/guild_features_menu.h"
#include "screens/guild/guild_member_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

/// Only those seen this recently are asked after; the others are offline and share nothing.
constexpr std::chrono::hours RecentlySeen{24};

/// A failed query leaves its value as it was.
template <class Query, class Value>
void ReadInto(const Query& query, Value& value) {
    // Both ways to fail end alike: another status returns here, and a GameError from GetResult is
    // swallowed below. The caller's starting value, offline or sharing 0, then stands.
    if (query.StatusCode() != 200) return;
    try {
        value = query.GetResult();
    } catch (const GameError&) {
    }
}

}  // namespace

VH_DESCRIBE(GuildFeaturesMembersPage, Component, MemberMenu, Members_table, Chat_btn)

void GuildFeaturesMembersPage::OnStart() {
    TryLoadMembers();
    if (Chat_btn) Chat_btn->ClickedDispatcher.Add(this, &GuildFeaturesMembersPage::OpenMembersMenu);
}

void GuildFeaturesMembersPage::OnDestroy() {
    PlayersLoad_operation.Abort();
    // These lists hold a handle to each query that ListMembers has made, finished ones included,
    // since nothing takes them out.
    for (const WebLoadOperationBool& query : OnlineCheck_operations) query.Abort();
    for (const WebLoadOperationUInt& query : ShareStatus_operations) query.Abort();
}

void GuildFeaturesMembersPage::GuildInfoLoaded(std::shared_ptr<DatabaseObject> row) {
    GuildObject = std::move(row);
    // While the page is inactive the row is only kept, and nothing is loaded for it here.
    if (TheObject()->IsActive()) TryLoadMembers();
}

void GuildFeaturesMembersPage::TryLoadMembers() {
    if (!GuildObject || LoadStarted) return;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    // Set only once a client is found, so a try made too early can be repeated.
    LoadStarted = true;
    std::vector<std::string> names = SplitList(GuildObject->GetString("m", ""));
    // Empty names go before the list is cut to Database::MaxKeys, so they use up none of its
    // places. Names beyond that limit are not loaded.
    std::erase(names, "");
    if (names.size() > Database::MaxKeys) names.resize(Database::MaxKeys);
    if (names.empty()) return;
    PlayersLoad_operation = service->TheClient()->Database.Load(
        "PlayerObjects", names, {this, [this](const DatabaseRows& rows) { Run(ListMembers(rows)); }});
}

// Takes the rows by value because the coroutine runs on after the callback that passed them has
// returned; a reference could dangle after the first co_await.
Routine GuildFeaturesMembersPage::ListMembers(DatabaseRows rows) {
    for (const DatabaseObject& row : rows) {
        bool online = false;
        std::uint32_t sharing = 0;
        const std::optional<UtcTime> seen = ParseTime(row.GetString("log", ""));
        // Someone last seen 30 hours ago, or whose "log" cannot be read as a time, skips both
        // queries and is listed as offline with sharing 0.
        if (seen && Time::Utc() - *seen <= RecentlySeen) {
            const WebLoadOperationBool onlineQuery = Backend::IsPlayerOnline(row.Key);
            const WebLoadOperationUInt shareQuery = WebLoadOperationUInt::GetURL(
                Multiplayer::ServerEnvBaseURL() + "/GuildXPShareStatus?username=" + UrlEncode(row.Key));
            OnlineCheck_operations.push_back(onlineQuery);
            ShareStatus_operations.push_back(shareQuery);
            // Both queries are made before either is awaited, so the second does not wait for the
            // first. The next member waits for both.
            co_await onlineQuery.Done();
            ReadInto(onlineQuery, online);
            co_await shareQuery.Done();
            ReadInto(shareQuery, sharing);
        }
        // A mode that no one knows counts as none.
        const auto mode = sharing <= 2 ? static_cast<GuildXPSharing>(sharing) : GuildXPSharing::Off;
        m_Members.emplace_back(row, online, mode);
        // Redrawing after each member lets the table grow as answers come. While the page is
        // inactive the entries still gather in m_Members.
        if (TheObject()->IsActive()) RefreshTable();
    }
}

void GuildFeaturesMembersPage::RefreshTable() {
    if (Members_table) {
        Members_table->Show(m_Members, [](const GuildMemberDisplayInfo& member, std::string_view field) {
            return member.Field(field);
        });
    }
}

void GuildFeaturesMembersPage::OpenMembersMenu() {
    if (const Ref<GuildFeaturesMenu> hub = FindInParents<GuildFeaturesMenu>()) {
        if (const Ref<GameMenu> window = hub->Get<GameMenu>()) window->CloseMenu();
    }
    const Ref<MainUI> ui = MainUI::TheMainUI();
    if (!ui || !MemberMenu || !GuildObject) return;
    // The new window goes under the main interface and not under this page, whose hub has just
    // been told to close.
    const Ref<Object> window = Instantiate(MemberMenu, Placement(ui->TheObject()));
    if (const Ref<GuildMemberMenu> members = window->Get<GuildMemberMenu>()) {
        members->Init(GuildMemberMenu::GuildMemberMenuType::CHAT, GuildObject);
    }
}

}  // namespace vh
