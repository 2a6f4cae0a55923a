#pragma once

#include <memory>
#include <string>

#include "backend/database/database_object.h"
#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class DropDown;
class Label;

/// The small dialog in which a leader sets one member's rank; a warning shows for the ranks that may kick and
/// promote.
class GuildPermissionsMenu final : public Component {
public:
    /// Once, right after the dialog is made. The row is the member window's, which sees the new rank at once.
    void Init(std::string member, std::shared_ptr<DatabaseObject> guildData);
    void PermissionsChanged(int value);
    void CompletePermissions();

    const std::string& Member() const { return m_Member; }

    Ref<Label> Headline_txt, Notice_txt;
    Ref<DropDown> Permissions;
    Ref<Button> Done_btn;

    void Describe(Members& members) override;

private:
    void OnStart() override;

    InitFlag Initialised;
    std::string m_Member;
    std::shared_ptr<DatabaseObject> GuildData;
};

}  // namespace vh
