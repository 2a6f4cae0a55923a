#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/database/database.h"
#include "core/init_convention.h"
#include "engine/base/event.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class Label;
class PlayerPreview;

/// The list of one guild's people: its members, the players who wait to join, or the members online now. Each entry
/// shows the player's head and name; a chosen one's card tells the level, the last log-in, the contribution and the
/// rank, with the whole figure and the buttons that the local player's own rank allows.
class GuildMemberMenu final : public Component {
public:
    enum class GuildMemberMenuType { PENDING = 0, MEMBERS = 1, CHAT = 2 };

    /// Once, right after the window is made. The row is shared with the window that opened this one, which sees what
    /// this one changes.
    void Init(GuildMemberMenuType menuType, std::shared_ptr<DatabaseObject> guildData);
    void MembersLoaded(const DatabaseRows& rows);
    /// Fills the card and its buttons, or empties it for none.
    void DisplayPlayer(const DatabaseObject* row);
    void PlayerPanelClicked(const std::string& name);

    void KickMember();
    void AllowMember();
    void DenyMember();
    void SetPermissions();
    void MessageMember();
    /// The local player joined or left a guild: this list is no longer the player's to act on.
    void OnPlayer1GuildChanged();

    const std::string& GuildName() const;
    GuildMemberMenuType MenuType() const { return m_MenuType; }
    const std::map<std::string, DatabaseObject>& Players() const { return m_Players; }

    /// After this window changed the guild.
    Event<> GuildModifiedDispatcher;
    /// After an entry was chosen.
    Event<> OnPlayerClickedDispatcher;

    Asset<Template> MessagesMenu_template, Entry_template, PermissionsMenu_asset;
    Ref<Object> PlayerListArea;
    Ref<Label> PlayerNameTitle_txt, PlayerInfo_txt;
    Ref<PlayerPreview> PPreview;
    /// What the figure stands on, shown only with a figure.
    Ref<Object> FigureStand;
    Ref<Button> Deny_btn, Allow_btn, Kick_btn, Permissions_btn, Message_btn;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ClearList();
    void ListPlayers();
    void ListPlayer(const DatabaseObject& row);
    Routine ListOnlineMembers(std::vector<std::string> names);
    void FollowLocalGuild();
    /// The shown player leaves the waiting list, and with `admitted` joins the members.
    void AnswerWaiting(bool admitted);
    std::string ShownName() const;

    InitFlag Initialised;
    GuildMemberMenuType m_MenuType = GuildMemberMenuType::MEMBERS;
    std::shared_ptr<DatabaseObject> GuildData;
    std::map<std::string, DatabaseObject> m_Players;
    DatabaseOperation MembersLoad_operation;
    std::vector<DatabaseOperation> MemberLoad_operations;
    bool FollowsLocalGuild = false;
};

}  // namespace vh
