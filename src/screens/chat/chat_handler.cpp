/*
 * Runs the chat box in both directions. A typed line goes through ReturnPressed, which checks it,
 * cleans it and has SendChatMessage send and log it; messages from the room come in through
 * OnMessage and become chat lines or shouts. Chat lines are kept in a growing log, of which
 * UpdateChatText shows a window that starts at m_TopChatIndex. Shouts live in a list of their own,
 * and a coroutine takes each one out after its time.
 */
#include "screens/chat/chat_handler.h"

#include "backend/message.h"
#include "core/helpers/swear_filter.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {

namespace {

constexpr std::string_view ShowDebugCommand = "showDebug";
/// Typed by hand, the two characters stand for a line break that a chat line must not have.
constexpr std::string_view TypedLineBreak = "\\n";

// Works on code points, so a character of several bytes is kept or dropped as a whole. The typed
// line break is removed last, because dropping a character from between the backslash and the "n"
// can bring the two together.
std::string WithoutInvalidCharacters(std::string_view text) {
    std::u32string kept = ToCodePoints(text);
    std::erase_if(kept, [](char32_t each) { return !Font::HasCharacter(each); });
    return ReplaceAll(FromCodePoints(kept), TypedLineBreak, "");
}

// Empty text counts as blank too. The bytes are taken as unsigned because std::isspace is
// undefined for negative values, which the bytes of non-ASCII text could be.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char each) { return std::isspace(each); });
}

// Gives two digits per channel whatever the input: (1, 0.5, 0) becomes "FF8000", and a channel of
// 1.2 is held at FF instead of growing to three digits.
std::string HexOf(float r, float g, float b) {
    const auto channel = [](float value) { return std::clamp(RoundToEven(value * 255), 0, 255); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(r), channel(g), channel(b));
}

}  // namespace

VH_DESCRIBE(ChatHandler, Component, TalkBubble_template, DebugMenu_asset, ChatInput_txt, Chat_txt, Shout_txt,
            ScrollUp_btn, ScrollDown_btn, ScrollUpClicked, ScrollDownClicked)

void ChatHandler::LogDebug(std::string_view debugText) {
    // The line goes to the first chat that is enabled and active, and is dropped if there is none.
    const Ref<MainUI> root = MainUI::TheMainUI();
    if (!root) return;
    for (const Ref<ChatHandler>& chat : root->FindAllInChildren<ChatHandler>()) {
        if (chat->IsEnabledAndActive()) return chat->AddChatMessage("DEBUG", std::string(debugText));
    }
}

void ChatHandler::OnStart() {
    ChatShortcut_input.Performed.Add(this, &ChatHandler::OnBackquotePressed);
    // OnEnable turns the shortcut on only after the start, so the first time is done here.
    ChatShortcut_input.Enable();
    if (ScrollUp_btn) ScrollUp_btn->SetActive(false);
    if (ScrollDown_btn) ScrollDown_btn->SetActive(false);
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->NewMessageDispatcher.Add(this, &ChatHandler::OnMessage);
    }
}

void ChatHandler::OnEnable() {
    if (ChatInput_txt) ChatInput_txt->SubmittedDispatcher.Add(this, &ChatHandler::ReturnPressed);
    if (HasStarted()) ChatShortcut_input.Enable();
}

// Empties the shouts and redraws their label, so none of them is still there when the chat is
// shown again. The log of chat lines is kept.
void ChatHandler::OnDisable() {
    ShoutLines.clear();
    UpdateShoutText();
    if (ChatInput_txt) ChatInput_txt->SubmittedDispatcher.Remove(this, &ChatHandler::ReturnPressed);
    ChatShortcut_input.Disable();
}

// The command is compared before any cleaning and returns early, so it is neither sent nor counted
// for the pause between lines. A refused line stays in the field with the focus on it, ready to be
// changed or sent again.
void ChatHandler::ReturnPressed(const std::string& text) {
    if (text == ShowDebugCommand) {
        if (const Ref<MainUI> root = MainUI::TheMainUI(); root && DebugMenu_asset) {
            InstantiateAsync(root.Pointer(), DebugMenu_asset, Placement(root->TheObject()));
        }
        return;
    }
    // After a line at second 10, one at 12.0 is still refused and one at 12.1 passes.
    if (Time::Now() <= TimeOfLastSentMessage + SendInterval) return ChatInput_txt->Focus();
    // The room refuses such a line; it is refused here, before the log or the pause knows of it.
    if (!CanBeSent(SwearFilter::RemoveProfanity(WithoutInvalidCharacters(text)))) {
        PlayerUIHandler::CreateAlert("That line is too long to send.", Colors::Red);
        return ChatInput_txt->Focus();
    }
    // The length check above cleaned only a copy. These two calls do the same to the field itself,
    // in the same order, so what is sent is what was checked.
    RemoveInvalidCharacters();
    SendChatMessage();
    Ui::ClearFocus();
}

// True when the line may go. The length is counted in characters, not bytes, so accented letters
// do not use up more of the limit.
bool ChatHandler::CanBeSent(const std::string& words) {
    return CharacterCount(words) <= Message::MaxTextLength && Message::CanSerialize(Message("chat", words));
}

void ChatHandler::RemoveInvalidCharacters() { ChatInput_txt->SetText(WithoutInvalidCharacters(ChatInput_txt->Text())); }

void ChatHandler::SendChatMessage() {
    ChatInput_txt->SetText(SwearFilter::RemoveProfanity(ChatInput_txt->Text()));
    // Read back from the field, so the room and the log get the same words that the field holds
    // after filtering.
    const std::string words = ChatInput_txt->Text();
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // Out of a room there is nobody to talk to, and the line is not shown as if it were said.
    if (!IsBlank(words) && service && service->IsConnected()) {
        service->Send("chat", words);
        AddChatMessage(service->Name(), words);
        ChatInput_txt->SetText("");
    }
    // The pause starts even if the line was blank or there was no room; in those cases the text
    // also stays in the field.
    TimeOfLastSentMessage = Time::Now();
}

// The speaker may be absent or out of sight: this costs only the animation or the bubble, and the
// line is logged anyway.
void ChatHandler::AddChatMessage(const std::string& playerName, const std::string& words) {
    if (const Ref<PlayerStatsEquips> speaker = PlayerStatsEquips::FindPlayer(playerName)) {
        const Ref<Animator> animator = speaker->Get<Animator>();
        if (animator && animator->HasParam("framesSinceTalked")) animator->SetInt("framesSinceTalked", -1);
        const Ref<SpriteRenderer> look = speaker->FindInChildren<SpriteRenderer>();
        if (look && look->IsVisible() && TalkBubble_template) {
            TalkBubble::CreateOrUpdateBubble(TalkBubble_template, speaker->TheObject(), words);
        }
    }
    // The view follows only when it was at the end. With the top at 0 the fifth line makes the
    // size 0 + 4 + 1, so the top moves to 1; a reader at 0 with ten lines gets an eleventh, which
    // is not 5, and stays.
    m_ChatMessages.push_back(playerName + ": " + words);
    // A reader who has scrolled back stays where he is.
    if (m_ChatMessages.size() == static_cast<std::size_t>(m_TopChatIndex) + VisibleLines + 1) ++m_TopChatIndex;
    UpdateChatText();
}

void ChatHandler::UpdateChatText() {
    const auto count = static_cast<std::int32_t>(m_ChatMessages.size());
    std::string shown;
    // Both ends are limited to the log, so a log shorter than the window shows what it has. With
    // ten lines and the top at 6, entries 6 to 9 appear, the up button shows and the down button
    // hides.
    for (std::int32_t i = std::max(m_TopChatIndex, 0); i < std::min(count, m_TopChatIndex + VisibleLines); ++i) {
        shown += m_ChatMessages[static_cast<std::size_t>(i)] + "\n";
    }
    if (Chat_txt) Chat_txt->SetText(shown);
    if (ScrollUp_btn) ScrollUp_btn->SetActive(count > VisibleLines && m_TopChatIndex > 0);
    if (ScrollDown_btn) ScrollDown_btn->SetActive(count > VisibleLines && m_TopChatIndex + VisibleLines < count);
}

// There is no range check here or in ScrollDownClicked: the index stays in range because
// UpdateChatText hides each button at its end of the log.
void ChatHandler::ScrollUpClicked() {
    --m_TopChatIndex;
    UpdateChatText();
}

void ChatHandler::ScrollDownClicked() {
    ++m_TopChatIndex;
    UpdateChatText();
}

void ChatHandler::OnBackquotePressed() {
    if (ChatInput_txt) ChatInput_txt->Focus();
}

// Returns whether the message was one for the chat. A "chat" message holds the name and then the
// words.
bool ChatHandler::OnMessage(const Message& message) {
    if (message.Type() == "chat") {
        AddChatMessage(message.GetString(0), message.GetString(1));
    } else if (message.Type() == "shout") {
        // Chat lines are logged even while the chat is hidden, but shouts are skipped then, in
        // keeping with OnDisable, which empties their list.
        if (IsActive()) AddShout(message);
    } else {
        return false;
    }
    return true;
}

// The message holds the words, three colour channels and then the name. The filter runs before the
// escaping, so it sees the words as they were written. Name and words are both escaped because
// this label reads tags, and a "<" from a player must not start one.
void ChatHandler::AddShout(const Message& message) {
    const std::string colour = HexOf(message.GetFloat(1), message.GetFloat(2), message.GetFloat(3));
    const std::string words = SwearFilter::RemoveProfanity(message.GetString(0));
    const std::string line = fmt::format("\n<color=#{}>{}: {}</color>", colour, RichText::Escape(message.GetString(4)),
                                         RichText::Escape(words));
    ShoutLines.push_back(line);
    UpdateShoutText();
    Run(RemoveShoutLater(line));
}

// The line is taken by value, since the caller's string is gone long before the wait is over. It
// is found again by its text, because its position may have shifted meanwhile.
Routine ChatHandler::RemoveShoutLater(std::string line) {
    co_await Seconds(ShoutSeconds);
    std::erase(ShoutLines, line);
    UpdateShoutText();
}

void ChatHandler::UpdateShoutText() {
    std::string shown;
    for (const std::string& line : ShoutLines) shown += line;
    if (Shout_txt) Shout_txt->SetRichText(shown);
}

}  // namespace vh
