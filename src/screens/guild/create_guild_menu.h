#pragma once

#include <optional>
#include <string>

#include "backend/database/database.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class InputField;
class Label;
class Message;

/// Founds a guild for a price, or, for a player who has one, edits its level requirement and description and opens
/// its flag editor. Which of the two it does is decided once, when it opens.
class CreateGuildMenu final : public Component {
public:
    void TryCreateOrEditGuild();
    /// Opens the flag editor under the interface root.
    void CreateGuildFlagMenu();
    void OnGuildNameTextChanged(const std::string& text);
    /// The level field takes digits only: the character itself, or 0, which rejects it.
    static char32_t OnValidateLevelReqText(const std::string& text, int index, char32_t character);
    bool OnServerMessage(const Message& message);

    /// Why founding this name is refused, or none.
    static std::optional<std::string> RefuseGuildName(const std::string& name);

    AssetReference<Template> GuildFlagMenu_asset;
    Ref<InputField> GuildName_txt, LevelReq_txt, GuildDesc_txt;
    Ref<Label> Price_txt, Alert_txt;
    Ref<Button> Create_btn, EditFlag_btn;
    bool PlayerIsChief = false;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void GuildLoaded(const std::optional<DatabaseObject>& guild);
    void ShowAlert(const std::string& text);
    void Close();

    /// Whether the player had a guild when the window opened.
    bool Editing = false;
    DatabaseOperation GuildLoad_operation;
};

}  // namespace vh
