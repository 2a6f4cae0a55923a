#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace vh {

class GameMenu;
class InputField;
class Label;
class Message;
class ScrollArea;

/// The guild's own chat room: the earlier lines and the new ones with their times, and who is here.
class GuildGroupChatMenu final : public Component {
public:
    /// The words go as typed; the line shows when the room sends it back to everyone.
    void OnSubmitMessage(const std::string& text);
    bool OnServerMessage(const Message& message);
    void AddMessage(const std::string& username, UtcTime time, const std::string& message);
    void UpdateActivePlayers();
    void ScrollToBottom();
    /// The player's guild changed: this room is no longer his.
    void ImmediatelyClose();

    const std::vector<std::string>& Players() const { return m_Players; }

    Ref<Label> Usernames_txt, Chat_txt;
    Ref<InputField> Input_txt;
    Ref<ScrollArea> ChatScrollArea;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    std::vector<std::string> m_Players;
    bool StartCalled = false;
};

/// Counts the guild's chat lines that came while its room was closed, and shows the count.
class GuildChatAlertBubble final : public Component {
public:
    bool OnServerMessage(const Message& message);
    void OnNewMenuCreated(const Ref<GameMenu>& window);

    std::uint16_t UnseenMessages() const { return m_UnseenMessages; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::uint16_t m_UnseenMessages = 0;
};

}  // namespace vh
