#pragma once

#include <string>
#include <vector>

#include "core/asset_loader_extensions.h"
#include "engine/input/input_action.h"
#include "screens/chat/talk_bubble.h"

namespace vh {

class Button;
class InputField;
class Label;
class Message;

/// The area chat: a line to type in, the last four lines of the room's talk, the shouts of the whole game, and a bubble
/// over whoever speaks.
class ChatHandler final : public Component {
public:
    static constexpr int VisibleLines = 4;
    static constexpr double SendInterval = 2;
    static constexpr double ShoutSeconds = 50;

    /// A line under the name "DEBUG" in the chat box, when one is shown.
    static void LogDebug(std::string_view debugText);

    void ReturnPressed(const std::string& text);
    /// Keeps only what the field's font can draw, and drops a typed "\n".
    void RemoveInvalidCharacters();
    void SendChatMessage();
    /// One line of the log, and the speaker's bubble when he is on screen.
    void AddChatMessage(const std::string& playerName, const std::string& words);
    bool OnMessage(const Message& message);
    void ScrollUpClicked();
    void ScrollDownClicked();
    void OnBackquotePressed();

    const std::vector<std::string>& ChatMessages() const { return m_ChatMessages; }
    std::int32_t TopChatIndex() const { return m_TopChatIndex; }

    TemplateReference<TalkBubble> TalkBubble_template;
    AssetReference<Template> DebugMenu_asset;
    Ref<InputField> ChatInput_txt;
    Ref<Label> Chat_txt, Shout_txt;
    Ref<Button> ScrollUp_btn, ScrollDown_btn;

private:
    void Describe(Members& members) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateChatText();
    void UpdateShoutText();
    void AddShout(const Message& message);
    Routine RemoveShoutLater(std::string line);
    /// What the room would refuse: too long, or holding the end marker.
    static bool CanBeSent(const std::string& words);

    std::vector<std::string> m_ChatMessages;
    std::vector<std::string> ShoutLines;
    std::int32_t m_TopChatIndex = 0;
    InputAction ChatShortcut_input{"keyboard backquote", "/Keyboard/backquote"};
    double TimeOfLastSentMessage = 0;
};

}  // namespace vh
