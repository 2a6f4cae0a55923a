#pragma once

#include <memory>
#include <vector>

#include "backend/database/database.h"
#include "backend/web_load_operation.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "screens/guild/guild_member_display_info.h"

namespace vh {

class Button;
class Table;

/// The hub's table of every member, with whether those seen in the last day are online and how they share, and the
/// door to the list of members online now.
class GuildFeaturesMembersPage final : public Component {
public:
    /// Reads the members' rows once, as soon as the guild row is there.
    void TryLoadMembers();
    void GuildInfoLoaded(std::shared_ptr<DatabaseObject> row);
    void OpenMembersMenu();
    /// In the order in which they were read.
    const std::vector<GuildMemberDisplayInfo>& Members() const { return m_Members; }

    Asset<Template> MemberMenu;
    Ref<Table> Members_table;
    Ref<Button> Chat_btn;

    void Describe(vh::Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine ListMembers(DatabaseRows rows);
    void RefreshTable();

    std::shared_ptr<DatabaseObject> GuildObject;
    std::vector<GuildMemberDisplayInfo> m_Members;
    bool LoadStarted = false;
    DatabaseOperation PlayersLoad_operation;
    std::vector<WebLoadOperationBool> OnlineCheck_operations;
    std::vector<WebLoadOperationUInt> ShareStatus_operations;
};

}  // namespace vh
