/*
 * Fills a window with a guild's people and acts on the one chosen. Init picks the source: the name
 * lists in the guild row are loaded in one request, while the chat list asks for one name after
 * another whether it is online. Loaded rows land in m_Players, from which the entries and the card
 * are built. The kick, allow and deny buttons take their target from the name on the card, send a
 * message, edit the shared guild row without waiting for a reply and raise
 * GuildModifiedDispatcher.
 */
#include "screens/guild/guild_member_menu.h"

#include <algorithm>
#include <array>

#include "backend/backend.h"
#include "backend/client.h"
#include "backend/time_text.h"
#include "core/numbers_extensions.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/guild/guild_permissions_menu.h"
#include "screens/messages/friend_menu.h"
#include "screens/messages/messages_menu.h"
#include "screens/previews/player_head_preview.h"
#include "screens/previews/player_preview.h"
#include "session/network_service.h"
#include "shell/menus/game_menu.h"
#include "world/guilds/guild_utilities.h"

namespace vh {
namespace {

using Permissions = StatConstants::GuildPermissions;

/// A waiting list is read in one request, which takes this many names.
constexpr std::size_t MostPending = 100;
// Indexed by the rank number, so the order matters: 0 is "Member" and 4 is "Leader".
constexpr std::array<const char*, 5> RankNames = {"Member", "Officer", "Chief", "Lieutenant", "Leader"};

// Keeps the first names and drops the rest: with a limit of 100, a list of 130 gives its first
// 100.
std::vector<std::string> NamesIn(const DatabaseObject& guild, std::string_view attribute, std::size_t most) {
    std::vector<std::string> names = SplitList(guild.GetString(attribute, ""));
    if (names.size() > most) names.resize(most);
    return names;
}

/// Writes a list of names back; a list that has become empty is no attribute at all, as the database keeps it.
void StoreNames(DatabaseObject& guild, std::string_view attribute, const std::vector<std::string>& names) {
    if (names.empty()) {
        guild.Remove(attribute);
    } else {
        guild.Set(attribute, Join(names, ","));
    }
}

// Without a primary connection the message is dropped, and the callers still carry out their local
// changes.
void Send(const auto&... values) {
    if (NetworkService::IsPrimaryConnected()) NetworkService::PrimaryService()->Send(values...);
}

// Null while there is no primary service, so callers test it before they load.
Ref<Client> TheClient() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    return service ? service->TheClient() : nullptr;
}

Ref<PlayerOtherData> LocalSocial() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    return local ? local->Get<PlayerOtherData>() : nullptr;
}

// Empty while there is no local player.
std::string LocalName() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    return local ? local->Name() : std::string();
}

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->TheObject()->SetActive(shown);
}

}  // namespace

VH_DESCRIBE(GuildMemberMenu, Component, MessagesMenu_template, Entry_template, PermissionsMenu_asset, PlayerListArea,
            PlayerNameTitle_txt, PlayerInfo_txt, PPreview, FigureStand, Deny_btn, Allow_btn, Kick_btn, Permissions_btn,
            Message_btn)

const std::string& GuildMemberMenu::GuildName() const {
    static const std::string None;
    return GuildData ? GuildData->Key : None;
}

void GuildMemberMenu::OnStart() {
    ClearList();
    DisplayPlayer(nullptr);
    // The first half of a pair is a reference to the member, not a copy of it.
    const std::pair<const Ref<Button>&, void (GuildMemberMenu::*)()> buttons[] = {
        {Deny_btn, &GuildMemberMenu::DenyMember},       {Allow_btn, &GuildMemberMenu::AllowMember},
        {Kick_btn, &GuildMemberMenu::KickMember},       {Permissions_btn, &GuildMemberMenu::SetPermissions},
        {Message_btn, &GuildMemberMenu::MessageMember},
    };
    for (const auto& [button, press] : buttons) {
        // The method pointer is copied into the handler, because the table is gone once OnStart
        // returns.
        if (button) button->ClickedDispatcher.Add(this, [this, press = press] { (this->*press)(); });
    }
}

void GuildMemberMenu::OnDestroy() {
    GuildModifiedDispatcher.Clear();
    // The load callbacks point at this window, so requests still under way are aborted before it
    // goes.
    MembersLoad_operation.Abort();
    for (DatabaseOperation& load : MemberLoad_operations) load.Abort();
    // Dropped whatever the guild is now: the player may have left it a moment ago.
    if (const Ref<PlayerOtherData> social = LocalSocial()) social->GuildChangedDispatcher.Remove(this);
}

void GuildMemberMenu::ClearList() {
    if (PlayerListArea) PlayerListArea->DestroyChildren();
}

void GuildMemberMenu::Init(GuildMemberMenuType menuType, std::shared_ptr<DatabaseObject> guildData) {
    Initialised.Set();
    m_MenuType = menuType;
    GuildData = std::move(guildData);
    // Without a guild row nothing is loaded or followed, and the title stays as it is.
    if (!GuildData) return;

    // In the order of GuildMemberMenuType, whose value is the index: CHAT is 2 and reads "online
    // members".
    static constexpr const char* Titles[] = {"pending members", "members", "online members"};
    if (const Ref<GameMenu> window = Get<GameMenu>(); window && window->Title_txt) {
        window->Title_txt->SetText(Titles[static_cast<int>(menuType)]);
    }
    if (menuType == GuildMemberMenuType::CHAT) {
        std::vector<std::string> names = NamesIn(*GuildData, "m", Database::MaxKeys);
        // The chat list offers to message the people on it, so the local player is taken out.
        std::erase(names, LocalName());
        Run(ListOnlineMembers(std::move(names)));
        return;
    }
    const bool pending = menuType == GuildMemberMenuType::PENDING;
    // Either list is cut to its limit before the request, so names beyond it get no entry.
    const std::vector<std::string> names =
        pending ? NamesIn(*GuildData, "pending", MostPending) : NamesIn(*GuildData, "m", Database::MaxKeys);
    const Ref<Client> client = TheClient();
    if (!names.empty() && client) {
        MembersLoad_operation = client->Database.Load("PlayerObjects", names, {this, &GuildMemberMenu::MembersLoaded});
    }
    FollowLocalGuild();
}

// Takes the names by value, because the routine is suspended between queries and needs a list of
// its own. The queries run one after another, so entries can appear while later names are still
// being asked.
Routine GuildMemberMenu::ListOnlineMembers(std::vector<std::string> names) {
    for (const std::string& name : names) {
        const WebLoadOperationBool query = Backend::IsPlayerOnline(name);
        co_await query.Done();
        // A query that fails ends the asking: those after it are not listed.
        if (query.StatusCode() != 200) co_return;
        bool online = false;
        // The result can fail to read even after a status of 200; that ends the asking as a failed
        // status does.
        try {
            online = query.GetResult();
        } catch (const GameError&) {
            co_return;
        }
        // Fetched again for each name, since the connection may have changed during the wait.
        const Ref<Client> client = TheClient();
        if (!online || !client) continue;
        // Several of these loads can be under way at once, so each handle is kept for OnDestroy to
        // abort.
        MemberLoad_operations.push_back(
            client->Database.Load("PlayerObjects", name, {this, [this](const std::optional<DatabaseObject>& row) {
                                                              if (!row) return;
                                                              // Stored before it is listed, since a click on the
                                                              // entry looks the row up in m_Players.
                                                              m_Players.insert_or_assign(row->Key, *row);
                                                              ListPlayer(*row);
                                                          }}));
    }
    FollowLocalGuild();
}

void GuildMemberMenu::FollowLocalGuild() {
    const Ref<PlayerOtherData> social = LocalSocial();
    // Only a list of the local player's own guild follows his changes; the flag keeps the handler
    // from being added twice.
    if (!social || social->Guild() != GuildName() || FollowsLocalGuild) return;
    FollowsLocalGuild = true;
    social->GuildChangedDispatcher.Add(this, &GuildMemberMenu::OnPlayer1GuildChanged);
}

void GuildMemberMenu::OnPlayer1GuildChanged() {
    // A window with a GameMenu is closed through it; without one the object itself is destroyed.
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        TheObject()->DestroyObject();
    }
}

void GuildMemberMenu::MembersLoaded(const DatabaseRows& rows) {
    // The old rows go first, so a person absent from the new answer does not stay listed. The map
    // then orders the entries by name, whatever order the rows came in.
    m_Players.clear();
    for (const DatabaseObject& row : rows) m_Players.insert_or_assign(row.Key, row);
    ListPlayers();
}

void GuildMemberMenu::ListPlayers() {
    ClearList();
    for (const auto& [name, row] : m_Players) ListPlayer(row);
}

void GuildMemberMenu::ListPlayer(const DatabaseObject& row) {
    if (!PlayerListArea || !Entry_template) return;
    const Ref<Object> entry = Instantiate(Entry_template, Placement(PlayerListArea));
    entry->SetName(row.Key);
    // The template's parts are looked up by name or type, and a part that it lacks is skipped.
    if (const Ref<Object> text = entry->FindDeepChild("username text")) {
        if (const Ref<Label> label = text->Get<Label>()) label->SetText(row.Key);
    }
    if (const Ref<PlayerHeadPreview> head = entry->FindInChildren<PlayerHeadPreview>()) head->SetTo(row);
    if (const Ref<Button> button = entry->Get<Button>()) {
        // The handler keeps the name and not the row: m_Players may be refilled before the click,
        // and the lookup then finds the current row or none.
        button->ClickedDispatcher.Add(this, [this, name = row.Key] { PlayerPanelClicked(name); });
    }
}

void GuildMemberMenu::PlayerPanelClicked(const std::string& name) {
    const auto found = m_Players.find(name);
    // A name that has left the map empties the card; the event is raised in either case.
    DisplayPlayer(found != m_Players.end() ? &found->second : nullptr);
    OnPlayerClickedDispatcher.Raise();
}

// The title label doubles as the record of who is chosen. The button actions read it back, so it
// must hold the bare name, and an empty text means nobody.
std::string GuildMemberMenu::ShownName() const { return PlayerNameTitle_txt ? PlayerNameTitle_txt->Text() : ""; }

void GuildMemberMenu::DisplayPlayer(const DatabaseObject* row) {
    // Everything is hidden first, and the switch below shows what the menu type and the local rank
    // allow, so no button stays from the person shown before.
    for (const Ref<Button>& button : {Deny_btn, Allow_btn, Kick_btn, Permissions_btn, Message_btn}) Show(button, false);
    if (!row) {
        if (PlayerNameTitle_txt) PlayerNameTitle_txt->SetText("");
        if (PlayerInfo_txt) PlayerInfo_txt->SetText("");
        if (PPreview) PPreview->TheObject()->SetActive(false);
        if (FigureStand) FigureStand->SetActive(false);
        return;
    }
    if (PlayerNameTitle_txt) PlayerNameTitle_txt->SetText(row->Key);
    std::string card = "<size=130%>Level: " + std::to_string(row->GetInteger<std::uint32_t>("lvl", 1)) + "</size>";
    // Contribution and rank are added inside this branch, so a row without a readable log-in time
    // shows the level alone.
    if (const std::optional<UtcTime> seen = ParseTime(row->GetString("log", ""))) {
        card += "\n<i>Last login: " + FriendMenu::DateTimeToPretty(*seen) +
                "</i>\nContribution: " + ToCommaString(row->GetInteger<std::uint32_t>("guildC", 0));
        const std::int64_t rank = GuildData ? GuildUtilities::PermissionOf(row->Key, *GuildData) : 0;
        // Ranks below Officer get no status line, and a rank past the table is left out: 4 gives
        // "Leader", 5 gives nothing.
        if (rank >= static_cast<std::int64_t>(Permissions::Officer) && rank < std::ssize(RankNames)) {
            card += std::string("\nStatus: ") + RankNames[static_cast<std::size_t>(rank)];
        }
    }
    if (PlayerInfo_txt) PlayerInfo_txt->SetRichText(card);
    if (PPreview) {
        PPreview->TheObject()->SetActive(true);
        if (FigureStand) FigureStand->SetActive(true);
        PPreview->SetTo(*row);
    }
    // The buttons depend on the ranks in the guild row, so without one they all stay hidden.
    if (!GuildData) return;
    const std::string local = LocalName();
    const bool self = row->Key == local;
    switch (m_MenuType) {
        case GuildMemberMenuType::MEMBERS:
            if (GuildUtilities::HasGuildPermission(local, Permissions::Lieutenant, *GuildData)) {
                // Equal ranks may kick each other: a local rank of 3 gets the button for a 3 or a
                // 1 but not for a 4, and nobody gets it for himself.
                Show(Kick_btn, !self && GuildUtilities::PermissionOf(local, *GuildData) >=
                                            GuildUtilities::PermissionOf(row->Key, *GuildData));
            }
            if (GuildUtilities::HasGuildPermission(local, Permissions::Leader, *GuildData))
                Show(Permissions_btn, !self);
            break;
        case GuildMemberMenuType::PENDING:
            if (GuildUtilities::HasGuildPermission(local, Permissions::Officer, *GuildData)) {
                // Someone whose row already names a guild cannot be admitted, only denied.
                Show(Allow_btn, !row->Contains("guild"));
                Show(Deny_btn, true);
            }
            break;
        case GuildMemberMenuType::CHAT: Show(Message_btn, true); break;
    }
}

void GuildMemberMenu::KickMember() {
    const std::string name = ShownName();
    if (name.empty() || !GuildData) return;
    Send("guildKick", name);
    // The row is shared with the window that opened this one, which therefore sees the shorter
    // list before the server has answered.
    std::vector<std::string> members = SplitList(GuildData->GetString("m", ""));
    std::erase(members, name);
    StoreNames(*GuildData, "m", members);
    m_Players.erase(name);
    ListPlayers();
    DisplayPlayer(nullptr);
    // Raised last, when the row, the list and the card agree, because listeners may read them at
    // once.
    GuildModifiedDispatcher.Raise();
}

void GuildMemberMenu::AllowMember() { AnswerWaiting(true); }

void GuildMemberMenu::DenyMember() { AnswerWaiting(false); }

void GuildMemberMenu::AnswerWaiting(bool admitted) {
    const std::string name = ShownName();
    if (name.empty() || !GuildData) return;
    Send(admitted ? "allowJoinGuild" : "denyJoinGuild", name);
    // Erased before the loop below, which rebuilds the waiting list from the names left in
    // m_Players.
    m_Players.erase(name);
    std::vector<std::string> waiting;
    for (const auto& [each, row] : m_Players) waiting.push_back(each);
    StoreNames(*GuildData, "pending", waiting);
    // Admission also appends the name to the members: "a,b" becomes "a,b,c". A denial leaves them
    // untouched.
    if (admitted) {
        std::vector<std::string> members = SplitList(GuildData->GetString("m", ""));
        members.push_back(name);
        StoreNames(*GuildData, "m", members);
    }
    ListPlayers();
    DisplayPlayer(nullptr);
    GuildModifiedDispatcher.Raise();
}

void GuildMemberMenu::SetPermissions() {
    const std::string name = ShownName();
    if (name.empty() || !GuildData || !PermissionsMenu_asset) return;
    // The dialog is placed beside this window, under the same parent, and is given the same guild
    // row, so a rank set there shows when a card is next drawn here.
    const Ref<Object> dialog = Instantiate(PermissionsMenu_asset, Placement(TheObject()->Parent()));
    if (const Ref<GuildPermissionsMenu> permissions = dialog->Get<GuildPermissionsMenu>()) {
        permissions->Init(name, GuildData);
    }
}

void GuildMemberMenu::MessageMember() {
    const std::string name = ShownName();
    if (!name.empty()) MessagesMenu::AddConversation(MessagesMenu_template, name, "");
}

}  // namespace vh
