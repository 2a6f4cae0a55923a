/*
 * Holds private conversations with other players, one name slot and one running text for each, and
 * shows one of them at a time. AddConversation finds or creates the window and hands the line to
 * NewMessage, which adds it to the conversation and then redraws the chat or marks the slot.
 * m_Conversations keeps the texts and online states, and m_ActiveConversionName says which one is
 * shown. A slot's object name is the player's name, so the map and the slots must be changed
 * together.
 */
#include "screens/messages/messages_menu.h"

#include <algorithm>

#include "backend/backend.h"
#include "backend/message.h"
#include "core/helpers/swear_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {
namespace {

constexpr Color Selected{1, 0.92156863f, 0.015686275f, 1};
constexpr float DialoguePadding = 15;

void Send(const auto&... values) {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send(values...);
}

Ref<Object> InterfaceRoot() {
    const Ref<MainUI> ui = MainUI::TheMainUI();
    return ui ? ui->TheObject() : nullptr;
}

std::string OfflineText(const std::string& playerName) { return playerName + " is offline."; }

}  // namespace

VH_DESCRIBE(MessagesMenu, Component, NameSlot_template, MessageAlert_sound, ChatScrollArea, Chat_txt, MessageInput_txt,
            FriendNamesContainer)

void MessagesMenu::AddConversation(const Asset<Template>& original, const std::string& otherPlayerName,
                                   const std::string& messageWithName) {
    const Ref<Object> root = InterfaceRoot();
    if (!root) return;
    Ref<Object> window = root->Child(WindowName);
    if (!window) {
        if (!original) return;
        window = Instantiate(original, Placement(root));
        // The name is what the next call looks for, so that one window serves all conversations.
        window->SetName(std::string(WindowName));
    }
    window->Require<MessagesMenu>()->NewMessage(otherPlayerName, messageWithName, true);
}

void MessagesMenu::OnEnable() { Send("pmMenuOpen"); }

void MessagesMenu::OnStart() {
    MessageInput_txt->SubmittedDispatcher.Add(this, &MessagesMenu::SendChatMessage);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &MessagesMenu::OnMessage);
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> social = local ? local->Get<PlayerOtherData>() : nullptr;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (social && !social->Guild().empty() && service && service->TheClient()) {
        // The guild's row serves only to tag the names; slots made before it arrives are tagged
        // again by ReadGuild.
        GuildLoad_operation =
            service->TheClient()->Database.Load("Guilds", social->Guild(), {this, &MessagesMenu::ReadGuild});
    }
}

void MessagesMenu::OnDisable() {
    if (NetworkService::IsPrimaryConnected()) Send("pmMenuClosed");
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
}

void MessagesMenu::OnDestroy() { GuildLoad_operation.Abort(); }

void MessagesMenu::ReadGuild(const std::optional<DatabaseObject>& row) {
    if (!row) return;
    // The names stand in one string: "a,b" gives two guild mates.
    GuildMates = Split(row->GetString("m", ""), ',');
    for (const auto& [name, conversation] : m_Conversations) {
        if (const Ref<Object> slot = GetNameDisplay(name)) CheckAddGuildTag(slot);
    }
}

Ref<Object> MessagesMenu::GetNameDisplay(const std::string& playerName) const {
    return FriendNamesContainer ? FriendNamesContainer->Child(playerName) : nullptr;
}

// Needs the slot's object name to be set already. It writes the whole label anew, so a second call
// does not add a second tag.
void MessagesMenu::CheckAddGuildTag(const Ref<Object>& slot) {
    const Ref<Label> text = slot->FindInChildren<Label>();
    if (!text) return;
    const std::string& name = slot->Name();
    // Only the tag below is meant as markup, so the name is escaped before the two are joined.
    std::string shown = RichText::Escape(name);
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> social = local ? local->Get<PlayerOtherData>() : nullptr;
    const auto has = [&name](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // A friend who is also a guild mate is tagged as a friend only.
    if (social && has(social->FriendNames())) {
        shown += "\n<size=70%>(friend)</size>";
    } else if (has(GuildMates)) {
        shown += "\n<size=70%>(guild mate)</size>";
    }
    text->SetRichText(shown);
}

void MessagesMenu::AddLine(Conversation& conversation, const std::string& line) {
    // A break goes between lines only, so a conversation begun empty gets no blank first line.
    if (!conversation.Dialogue.empty()) conversation.Dialogue += "\n";
    conversation.Dialogue += line;
}

void MessagesMenu::PlayAlert() {
    if (const Ref<MainUI> ui = MainUI::TheMainUI(); ui && MessageAlert_sound)
        ui->Speaker()->PlayOnce(MessageAlert_sound);
}

// A known conversation gets the line appended; an unknown one gets a slot, its handlers and an
// entry in the map. The name then decides: the shown conversation is redrawn, another gets its
// mark and a sound if `alert` is set.
void MessagesMenu::NewMessage(const std::string& otherPlayerName, const std::string& messageWithName, bool alert) {
    if (Conversation* known = m_Conversations.Find(otherPlayerName)) {
        AddLine(*known, messageWithName);
    } else {
        const Ref<Object> slot = Instantiate(NameSlot_template, Placement(FriendNamesContainer));
        slot->SetName(otherPlayerName);
        CheckAddGuildTag(slot);
        if (const Ref<Button> select = slot->Get<Button>()) {
            select->ClickedDispatcher.Add(this, [this, otherPlayerName] { SelectConversation(otherPlayerName); });
        }
        if (const Ref<Object> close = slot->Child("x button")) {
            close->Require<Button>()->ClickedDispatcher.Add(
                this, [this, otherPlayerName] { OnFriendXClicked(otherPlayerName); });
        }
        if (const Ref<Object> mark = slot->Child("ex mark")) mark->SetActive(false);
        // Added before SelectConversation, which looks it up here. The player counts as online
        // until a "chatOffline" message says otherwise.
        m_Conversations.Add(otherPlayerName, Conversation{messageWithName, true});
        Send("lForStatus", otherPlayerName);
        // No line means that the conversation was opened to write in, so it is shown at once and
        // the field takes the focus.
        if (messageWithName.empty()) {
            SelectConversation(otherPlayerName);
            MessageInput_txt->Focus();
            return;
        }
        PlayAlert();
    }
    // The only conversation becomes the shown one.
    if (m_Conversations.size() == 1) m_ActiveConversionName = otherPlayerName;
    if (otherPlayerName == m_ActiveConversionName) {
        SelectConversation(otherPlayerName);
    } else if (alert) {
        if (const Ref<Object> slot = GetNameDisplay(otherPlayerName)) {
            if (const Ref<Object> mark = slot->Child("ex mark")) mark->SetActive(true);
        }
        PlayAlert();
    }
}

void MessagesMenu::SelectConversation(const std::string& playerName) {
    const Conversation* conversation = m_Conversations.Find(playerName);
    if (!conversation) return;
    // Only a real change resets the input field; a line arriving in the shown conversation leaves
    // what is being typed.
    const bool changed = playerName != m_ActiveConversionName;
    m_ActiveConversionName = playerName;
    UpdateChatText();
    if (changed) ShowInputFor(playerName);
    for (const auto& [name, each] : m_Conversations) {
        const Ref<Object> slot = GetNameDisplay(name);
        if (!slot) continue;
        if (const Ref<UiImage> image = slot->Get<UiImage>())
            image->Tint = name == playerName ? Selected : Colors::White;
        if (const Ref<Object> mark = slot->Child("ex mark"); mark && name == playerName) mark->SetActive(false);
    }
}

void MessagesMenu::ShowInputFor(const std::string& playerName) {
    const Conversation* conversation = m_Conversations.Find(playerName);
    const bool online = conversation && conversation->IsOnline;
    // For an offline player the field carries the notice and is locked, so the notice cannot be
    // sent as a line.
    MessageInput_txt->SetText(online ? "" : OfflineText(playerName));
    MessageInput_txt->SetInteractable(online);
}

void MessagesMenu::UpdateChatText() {
    const Conversation* conversation = m_Conversations.Find(m_ActiveConversionName);
    // Players' words, shown as they stand.
    Chat_txt->SetText(conversation ? conversation->Dialogue : "");
    if (const Ref<Object> holder = Chat_txt->Parent()) {
        // The text has to be set first, since its size gives the height: 85 of text gives 100.
        // Scrolling comes last, when the new bottom is known.
        holder->Require<UiRect>()->SetHeight(Chat_txt->TextSize().y + DialoguePadding);
    }
    if (ChatScrollArea) ChatScrollArea->ScrollToBottom();
}

void MessagesMenu::SendChatMessage(const std::string& text) {
    Conversation* conversation = m_Conversations.Find(m_ActiveConversionName);
    if (text.empty() || !conversation) return;
    // The masked text is what is checked, shown and sent, so the dialogue holds the line as it
    // went out.
    const std::string masked = SwearFilter::RemoveProfanity(text);
    // The room could not be told a line that the wire refuses, so it is refused before the dialogue shows it.
    if (!Message::CanSerialize(Message("pm", m_ActiveConversionName, masked))) {
        return PlayerUIHandler::CreateAlert("That line is too long to send.", Colors::Red);
    }
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    AddLine(*conversation, (local ? local->Name() : std::string()) + ": " + masked);
    Send("pm", m_ActiveConversionName, masked);
    MessageInput_txt->SetText("");
    UpdateChatText();
    MessageInput_txt->Focus();
}

void MessagesMenu::OnFriendXClicked(const std::string& playerName) {
    if (!m_Conversations.Find(playerName)) return;
    m_Conversations.Remove(playerName);
    Send("stopLForStatus", playerName);
    if (const Ref<Object> slot = GetNameDisplay(playerName)) {
        // The name is cleared first, so that GetNameDisplay cannot find the slot being closed,
        // even if the same player is opened again at once.
        slot->SetName({});
        slot->DestroyObject();
    }
    // The last conversation takes the window with it; AddConversation makes a new one when needed.
    if (m_Conversations.empty()) return DestroyObject();
    if (playerName == m_ActiveConversionName) m_ActiveConversionName.clear();
    // Closing a slot moves to the first conversation in the map, even when another one was shown.
    SelectConversation(m_Conversations.begin()->first);
}

bool MessagesMenu::OnMessage(const Message& message) {
    const bool online = message.Type() == "chatOnline";
    // The two status messages are claimed even for a player without a conversation here; other
    // types are left alone.
    if (!online && message.Type() != "chatOffline") return false;
    const std::string& name = message.GetString(0);
    if (Conversation* conversation = m_Conversations.Find(name)) {
        conversation->IsOnline = online;
        // The change goes into the dialogue as a line of its own, with no mark and no sound.
        NewMessage(name, online ? "-----LOGGED BACK ON------" : "------LOGGED OFF------", false);
        // NewMessage leaves the field alone when the conversation was shown already, so it is
        // locked or opened here.
        if (name == m_ActiveConversionName) ShowInputFor(name);
    }
    return true;
}

}  // namespace vh
