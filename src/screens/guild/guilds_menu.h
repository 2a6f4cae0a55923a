#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/database/database.h"
#include "backend/web_load_operation.h"
#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"
#include "screens/guild/guild_member_menu.h"

namespace vh {

class Button;
class DropDown;
class Label;
class UiImage;

/// The guild directory: every guild with its member count, sortable, and the card of the chosen one with its
/// leaders, rules, description, flag and a crowd of its members. From the card a player asks to join, leaves, or
/// opens the list of members or of those waiting to join.
class GuildsMenu final : public Component {
public:
    using GuildRow = std::shared_ptr<DatabaseObject>;
    enum class SortOrder { Name = 0, Members = 1, Contribution = 2, Levels = 3 };
    /// The most guilds that the directory reads.
    static constexpr std::uint32_t MostGuilds = 500;

    /// Sorts the rows by the chosen order and lists them.
    void UpdateMenu(const DatabaseRows& guilds);
    void UpdateMenu(std::vector<GuildRow> guilds);
    /// Fills the card, or clears it for none.
    void SelectGuild(GuildRow guild);
    void ListGuildClicked(const std::string& guildName);
    void JoinGuild();
    void LeaveGuild();
    void YesDisbandGuild();
    void NoDisbandGuild();
    void ViewMembers();
    void ViewPendingMembers();
    /// Opens the member window beside this one, for the shown guild.
    void CreateGuildListMenu(GuildMemberMenu::GuildMemberMenuType menuType);
    void MembersLoaded(const DatabaseRows& rows);

    static bool SortGuildsByName(const DatabaseObject& a, const DatabaseObject& b);
    static bool SortGuildsByNumberOfMembers(const DatabaseObject& a, const DatabaseObject& b);
    static bool SortGuildsByContribution(const DatabaseObject& a, const DatabaseObject& b);
    static bool SortGuildsByLevels(const DatabaseObject& a, const DatabaseObject& b);

    static std::size_t MemberCount(const DatabaseObject& guild);
    static std::uint32_t Capacity(const DatabaseObject& guild);

    const std::map<std::string, GuildRow>& GuildsList() const { return m_GuildsList; }
    const GuildRow& ShownGuild() const { return Shown; }

    Asset<Template> GuildRow_template, PlayerPreview_template;
    TemplateReference<GuildMemberMenu> GuildMemberMenu_asset;
    Ref<Object> ScrollListArea, PlayersPreviewArea;
    /// The green that the crowd stands on, shown only with a guild.
    Ref<Object> CrowdGround;
    Ref<Label> GuildName_txt, Info_txt, Alert_txt;
    Ref<Button> Leave_btn, Join_btn, YesConfirm_btn, NoConfirm_btn, Members_btn, PendingMembers_btn;
    Ref<DropDown> Sort_dropDown;
    Ref<UiImage> GuildFlag_;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void Relist();
    void ShowButtons(const DatabaseObject& guild);
    Routine LoadFlag(std::string guildName);
    void ShowFlagFrame(bool shown);
    void ShowConfirmation(bool shown);
    void RefreshCard();
    std::string LocalName() const;

    std::map<std::string, GuildRow> m_GuildsList;
    GuildRow Shown;
    /// The card as markup; the members' totals go in front of it once their rows arrive.
    std::string CardText, TotalsText;
    /// The words that content gives the alert of the last leader, which the cleared card empties.
    std::string DisbandAlert;
    WebLoadOperationBytes FlagLoad_operation;
    Task FlagTask;
    DatabaseOperation MembersLoad_operation, GuildsLoad_operation;
};

}  // namespace vh
