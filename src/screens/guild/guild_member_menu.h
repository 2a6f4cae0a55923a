#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/database/database.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Label;

/// The list of one guild's people: its members, or the players who wait to join. Each entry shows the player's head
/// and name.
class GuildMemberMenu final : public Component {
public:
    enum class GuildMemberMenuType { PENDING = 0, MEMBERS = 1, CHAT = 2 };

    /// Once, right after the window is made. The row is shared with the window that opened this one, which sees what
    /// this one changes.
    void Init(GuildMemberMenuType menuType, std::shared_ptr<DatabaseObject> guildData);
    void MembersLoaded(const DatabaseRows& rows);

    const std::string& GuildName() const;
    GuildMemberMenuType MenuType() const { return m_MenuType; }
    const std::map<std::string, DatabaseObject>& Players() const { return m_Players; }

    /// After this window changed the guild.
    Event<> GuildModifiedDispatcher;

    Asset<Template> Entry_template;
    Ref<Object> PlayerListArea;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ClearList();

    bool InitCalled = false;
    GuildMemberMenuType m_MenuType = GuildMemberMenuType::MEMBERS;
    std::shared_ptr<DatabaseObject> GuildData;
    std::map<std::string, DatabaseObject> m_Players;
    DatabaseOperation MembersLoad_operation;
};

}  // namespace vh
