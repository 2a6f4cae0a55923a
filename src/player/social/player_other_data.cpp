/*
 * Keeps a player's guild, experience sharing setting, friends and story flags, and raises events
 * for those who show them. Started instances join one shared list and listen to the primary
 * service, but only the local player, known by the NetworkService on its object, loads its own row
 * and follows its friends. That row is read once connected. From then on friend and flag changes
 * are sent to the server as they are applied here, while server messages change the guild, the
 * sharing setting and who is online.
 */
#include "player/social/player_other_data.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "screens/messages/friend_log_on_alert.h"
#include "screens/messages/friend_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

constexpr const char* OtherDataTable = "PlayerOtherData";
constexpr const char* PlayerTable = "PlayerObjects";
constexpr const char* MoreFriendsItem = "more friends";
constexpr std::uint8_t FriendsPerWalletItem = 10;
constexpr std::size_t GuildIndex = 28;

/// Empty parts and anything that is not a known flag are passed over.
std::vector<EventFlags::Flags> ReadFlags(std::string_view text) {
    std::vector<EventFlags::Flags> flags;
    for (const std::string& part : Split(text, ',')) {
        const auto number = Parse<std::uint16_t>(part);
        // The bound is checked before the cast, so no number above EndCutscene becomes a flag.
        if (number && *number <= static_cast<std::uint16_t>(EventFlags::Flags::EndCutscene)) {
            flags.push_back(static_cast<EventFlags::Flags>(*number));
        }
    }
    return flags;
}

}  // namespace

VH_DESCRIBE(PlayerOtherData, Component, FriendLogOnAlert_template)

std::vector<Ref<Object>> PlayerOtherData::GuildMembers(std::string_view guildName) {
    std::vector<Ref<Object>> members;
    // Players without a guild hold an empty name, so an empty argument would otherwise match all
    // of them.
    if (guildName.empty()) return members;
    for (const Ref<PlayerOtherData>& data : *m_AllOtherData) {
        if (data && data->m_Guild == guildName) members.push_back(data->TheObject());
    }
    return members;
}

void PlayerOtherData::SetGuild(std::string guild) {
    m_Guild = std::move(guild);
    GuildChangedDispatcher.Raise();
}

void PlayerOtherData::SetGuildXPShareSetting(std::int32_t setting) {
    // An unchanged setting raises nothing. The field starts at 0, so a stored 0 is silent too.
    if (setting == m_GuildXPShareSetting) return;
    m_GuildXPShareSetting = setting;
    GuildXPSharingChangedDispatcher.Raise();
}

bool PlayerOtherData::IsFriendOnline(std::string_view name) const {
    return std::find(FriendsOnline.begin(), FriendsOnline.end(), name) != FriendsOnline.end();
}

void PlayerOtherData::AddFriend(const std::string& name) {
    Require<NetworkService>()->Send("addFriend", name);
    MyFriendNames.push_back(name);
    FriendDataChangedDispatcher.Raise();
}

// Takes the name out of both the name list and the loaded rows, which are filled separately.
// LoadSingleFriendData also ends here when a friend has no row.
void PlayerOtherData::RemoveFriend(const std::string& name) {
    Require<NetworkService>()->Send("reFriend", name);
    std::erase(MyFriendNames, name);
    m_Friends.Remove(name);
    FriendDataChangedDispatcher.Raise();
}

void PlayerOtherData::LoadSingleFriendData(const std::string& name,
                                           std::function<void(const DatabaseObject&)> onComplete) {
    // Name and callback are held by value, because the answer may come after the caller's
    // arguments are gone.
    const auto loaded = [this, name, onComplete = std::move(onComplete)](const std::optional<DatabaseObject>& row) {
        // A friend without a row is dropped here and on the server, and onComplete is not called.
        if (!row) return RemoveFriend(name);
        m_Friends.Set(row->Key, *row);
        FriendDataChangedDispatcher.Raise();
        if (onComplete) onComplete(*row);
    };
    Require<NetworkService>()->TheClient()->Database.Load(PlayerTable, name, {this, loaded});
}

void PlayerOtherData::LoadAllFriendsData() {
    // Walks a copy: a load that finds no row erases from MyFriendNames, which would upset a loop
    // over the list itself.
    for (const std::string& name : std::vector(MyFriendNames)) LoadSingleFriendData(name);
}

void PlayerOtherData::GetMaxFriends(std::function<void(std::uint8_t)> callback) {
    if (!NetworkService::IsPrimaryConnected()) throw GameError("Not connected to service.");
    Wallet& wallet = NetworkService::PrimaryService()->TheClient()->Wallet;
    const auto refreshed = [&wallet, callback = std::move(callback)] {
        // The count is read only after the refresh. Three "more friends" items give 18 + 10 * 3 =
        // 48.
        callback(Wrap<std::uint8_t>(STOCK_MAX_FRIENDS + FriendsPerWalletItem * wallet.Count(MoreFriendsItem)));
    };
    wallet.Refresh({this, refreshed});
}

bool PlayerOtherData::HasEFlag(EventFlags::Flags flag) const {
    return std::find(EFlags.begin(), EFlags.end(), flag) != EFlags.end();
}

void PlayerOtherData::SetEFlag(EventFlags::Flags flag) {
    if (HasEFlag(flag)) return;
    // The flag is stored before the event is raised, so a listener that sets the same flag again
    // returns at the check above.
    EFlags.push_back(flag);
    Require<NetworkService>()->Send("evTrig", static_cast<std::uint32_t>(flag));
    EventCompletedDispatcher.Raise(flag);
}

void PlayerOtherData::PlayerDataLoaded(const DatabaseObject& row) { SetGuild(row.GetString("guild", "")); }

void PlayerOtherData::PlayerDataLoaded(const Message& joinRecord) {
    // Index 28 needs a record of at least 29 fields; a shorter one means no guild.
    SetGuild(joinRecord.Count() > GuildIndex ? joinRecord.GetString(GuildIndex) : "");
}

void PlayerOtherData::OnStart() {
    m_AllOtherData->push_back(this);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &PlayerOtherData::OnServerMessage);
    // Other players' instances stop here and get their guild through PlayerDataLoaded and server
    // messages.
    if (!IsLocalPlayer()) return;

    const Ref<NetworkService> service = Get<NetworkService>();
    service->QueueOnRoomAction({this, &PlayerOtherData::OnRoomJoined});
    service->QueueOnConnectedAction({this, [this] {
                                         Require<NetworkService>()->TheClient()->Database.Load(
                                             OtherDataTable, Name(), {this, &PlayerOtherData::ReadOwnRow});
                                     }});
}

void PlayerOtherData::OnDestroy() {
    // Empty references are swept out along with this one.
    std::erase_if(*m_AllOtherData,
                  [this](const Ref<PlayerOtherData>& data) { return !data || data.Pointer() == this; });
}

bool PlayerOtherData::IsLocalPlayer() const { return static_cast<bool>(Get<NetworkService>()); }

void PlayerOtherData::OnRoomJoined() {
    // Starts the span in which friends logging on are not announced; see SetFriendOnline.
    TimeLoadedAt = Time::Now();
    const std::int32_t blocking = Preferences::Int("PMs");
    if (blocking > 0) Require<NetworkService>()->Send("PMs", blocking);
}

void PlayerOtherData::ReadOwnRow(const std::optional<DatabaseObject>& row) {
    if (row) {
        SetGuildXPShareSetting(row->GetInteger<std::int32_t>("gXP", 0));
        if (row->Contains("friends")) MyFriendNames = SplitList(row->GetString("friends"));
        FriendDataChangedDispatcher.Raise();
        if (row->Contains("ev")) {
            for (const EventFlags::Flags flag : ReadFlags(row->GetString("ev"))) {
                // Added directly and not through SetEFlag, which would send flags just read from
                // the database back to the server. Listeners still hear of each one.
                EFlags.push_back(flag);
                EventCompletedDispatcher.Raise(flag);
            }
        }
    }
    // Set even when there is no row, and before the event, so that listeners already see it as
    // true.
    OtherDataLoaded = true;
    OtherDataLoadedDispatcher.Raise();
}

void PlayerOtherData::SetFriendOnline(const std::string& name, bool online) {
    // Erasing first keeps the name in the list once, even if the same log on is told twice.
    std::erase(FriendsOnline, name);
    if (online) FriendsOnline.push_back(name);
    const Ref<MainUI> ui = MainUI::TheMainUI();
    if (const Ref<Object> window = ui ? ui->TheObject()->Child(FriendMenu::WindowName) : nullptr) {
        if (const Ref<FriendMenu> friends = window->Get<FriendMenu>()) friends->UpdateMenu();
    }
    // With the room joined at 30 seconds, a log on at 140 only updates the list and an open menu,
    // while one at 151 also loads the friend's row and shows the alert.
    if (online && Time::Now() - TimeLoadedAt > FriendNoticeDelay) {
        LoadSingleFriendData(name, [this](const DatabaseObject& row) { ShowFriendLogOn(row); });
    }
}

void PlayerOtherData::ShowFriendLogOn(const DatabaseObject& row) {
    const Ref<MainUI> ui = MainUI::TheMainUI();
    if (!ui || !FriendLogOnAlert_template) return;
    Instantiate(FriendLogOnAlert_template, Placement(ui->TheObject()))->Require<FriendLogOnAlert>()->Init(row);
}

// Returns true only for a friend or guild message that this instance has taken. "gXP" gives false
// whether or not the name matched.
bool PlayerOtherData::OnServerMessage(const Message& message) {
    const std::string& type = message.Type();
    if (type == "fLogOn" || type == "fLogOff") {
        if (!IsLocalPlayer()) return false;
        SetFriendOnline(message.GetString(0), type == "fLogOn");
        return true;
    }
    if (type == "gXP") {
        if (message.GetString(1) == Name()) SetGuildXPShareSetting(message.GetByte(0));
        return false;
    }
    if (type != "leftGuild" && type != "guildJoin") return false;
    if (message.GetString(0) != Name()) return false;
    // "guildJoin" carries the player and then the guild. Leaving stores an empty name, which
    // IsInSameGuild and GuildMembers treat as no guild.
    SetGuild(type == "guildJoin" ? message.GetString(1) : "");
    return true;
}

}  // namespace vh
