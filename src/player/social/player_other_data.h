#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/database/database_object.h"
#include "core/stats/event_flags.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Message;
class Object;

/// Who a player knows: friends, guild, how it shares guild experience, and what it has done in the story.
class PlayerOtherData final : public Component {
public:
    static constexpr std::uint8_t STOCK_MAX_FRIENDS = 18;
    /// A friend who logs on this long after the room was joined is announced; before, the server is only telling of
    /// those who were there already.
    static constexpr double FriendNoticeDelay = 120;

    /// Every started one, in start order.
    static const std::vector<Ref<PlayerOtherData>>& AllOtherData() { return *m_AllOtherData; }
    /// The players of that guild, in the order in which they started; none for no guild.
    static std::vector<Ref<Object>> GuildMembers(std::string_view guildName);

    const std::string& Guild() const { return m_Guild; }
    void SetGuild(std::string guild);
    bool IsInSameGuild(std::string_view guildName) const { return !m_Guild.empty() && m_Guild == guildName; }

    std::int32_t GuildXPShareSetting() const { return m_GuildXPShareSetting; }
    void SetGuildXPShareSetting(std::int32_t setting);

    const std::vector<std::string>& FriendNames() const { return MyFriendNames; }
    const OrderedMap<std::string, DatabaseObject>& Friends() const { return m_Friends; }
    bool IsFriendOnline(std::string_view name) const;
    void AddFriend(const std::string& name);
    void RemoveFriend(const std::string& name);
    void LoadSingleFriendData(const std::string& name, std::function<void(const DatabaseObject&)> onComplete = {});
    void LoadAllFriendsData();
    /// Throws when the local player is in no room.
    void GetMaxFriends(std::function<void(std::uint8_t)> callback);

    bool HasEFlag(EventFlags::Flags flag) const;
    void SetEFlag(EventFlags::Flags flag);

    /// From the player's row of "PlayerObjects", or from the join record of a player who came into the area.
    void PlayerDataLoaded(const DatabaseObject& row);
    void PlayerDataLoaded(const Message& joinRecord);

    Event<> OtherDataLoadedDispatcher, FriendDataChangedDispatcher, GuildChangedDispatcher,
        GuildXPSharingChangedDispatcher;
    Event<EventFlags::Flags> EventCompletedDispatcher;

    void Describe(Members& members) override;

    std::vector<EventFlags::Flags> EFlags;
    /// Only the local player's list is kept.
    std::vector<std::string> FriendsOnline;
    std::vector<std::string> MyFriendNames;
    /// When the local player first joined a room, in seconds of game time.
    double TimeLoadedAt = 0;
    bool OtherDataLoaded = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool OnServerMessage(const Message& message);
    bool IsLocalPlayer() const;
    void OnRoomJoined();
    void ReadOwnRow(const std::optional<DatabaseObject>& row);
    void SetFriendOnline(const std::string& name, bool online);
    void ShowFriendLogOn(const DatabaseObject& row);

    static inline RunLocal<std::vector<Ref<PlayerOtherData>>> m_AllOtherData;

    Asset<Template> FriendLogOnAlert_template;
    OrderedMap<std::string, DatabaseObject> m_Friends;
    std::string m_Guild;
    std::int32_t m_GuildXPShareSetting = 0;
};

}  // namespace vh
