#pragma once

#include <string>
#include <vector>

#include "backend/database/database.h"
#include "engine/audio/sound.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class InputField;
class Label;
class Message;
class ScrollArea;

/// The private-message window: one conversation for each correspondent, a list of their names and the dialogue of
/// the chosen one. There is at most one, named "Messages Menu", under the interface root.
class MessagesMenu final : public Component {
public:
    struct Conversation {
        /// Its lines, separated by "\n".
        std::string Dialogue;
        bool IsOnline = true;
    };

    static constexpr std::string_view WindowName = "Messages Menu";

    /// Opens the window from `original` unless it is open, and adds the line to the conversation with that player;
    /// an empty line opens the conversation and chooses it.
    static void AddConversation(const Asset<Template>& original, const std::string& otherPlayerName,
                                const std::string& messageWithName);

    void NewMessage(const std::string& otherPlayerName, const std::string& messageWithName, bool alert);
    void SelectConversation(const std::string& playerName);
    /// The input's submit.
    void SendChatMessage(const std::string& text);
    /// The "x button" of that correspondent's name.
    void OnFriendXClicked(const std::string& playerName);
    bool OnMessage(const Message& message);
    /// The name slot of a correspondent, or none.
    Ref<Object> GetNameDisplay(const std::string& playerName) const;
    void CheckAddGuildTag(const Ref<Object>& slot);

    const OrderedMap<std::string, Conversation>& Conversations() const { return m_Conversations; }
    const std::string& ActiveConversionName() const { return m_ActiveConversionName; }

    void Describe(Members& members) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateChatText();
    void ShowInputFor(const std::string& playerName);
    void AddLine(Conversation& conversation, const std::string& line);
    void PlayAlert();
    void ReadGuild(const std::optional<DatabaseObject>& row);

    Asset<Template> NameSlot_template;
    Asset<Sound> MessageAlert_sound;
    Ref<ScrollArea> ChatScrollArea;
    Ref<Label> Chat_txt;
    Ref<InputField> MessageInput_txt;
    Ref<Object> FriendNamesContainer;

    OrderedMap<std::string, Conversation> m_Conversations;
    std::string m_ActiveConversionName;
    std::vector<std::string> GuildMates;
    DatabaseOperation GuildLoad_operation;
};

}  // namespace vh
