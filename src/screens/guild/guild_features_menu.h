#pragma once

#include <string>

#include "backend/database/database.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class GuildFeaturesAnnouncementsPage;
class GuildFeaturesMembersPage;
class Message;

/// A member's own guild: its announcement, its members and its rules, the experience-sharing switch, and the doors
/// to the guild's group chat and to the members online now.
class GuildFeaturesMenu final : public Component {
public:
    void GoToAnnouncements();
    void GoToMembers();
    void GoToSettings();
    /// The member-chat button: the members page, with its door to those online.
    void CreateGuildMemberMenu() { GoToMembers(); }
    void CreateGroupChatMenu();
    /// 0 off, 1 with those nearby, 2 with the whole guild.
    void ToggleXPSharing(int mode);
    /// Colours the sharing buttons by the player's present mode.
    void UpdateMenu();
    bool OnServerMessage(const Message& message);
    void OnGuildChanged();

    AssetReference<Template> GuildGroupChatMenu_asset = "GuildGroupChatMenu";
    Ref<Button> Announcements_btn, Settings_btn, MemberChat_btn, GroupChat_btn, XpOff_btn, XpNear_btn, XpGlobal_btn;
    Ref<Object> SettingsPage;
    Ref<GuildFeaturesAnnouncementsPage> AnnouncementsPage;
    Ref<GuildFeaturesMembersPage> MembersPage;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void GuildLoaded(const std::optional<DatabaseObject>& row);
    void ShowPage(const Ref<Object>& page);
    void Close();

    DatabaseOperation GuildLoad_operation;
};

}  // namespace vh
