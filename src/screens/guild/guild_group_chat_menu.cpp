/*
 * Runs the guild's chat window and the bubble that counts lines missed outside it. The window
 * sends "joinGChat" when it opens and "leaveGChat" when it goes, and in between the room's
 * messages add lines to the chat label and change the list of names. The bubble listens on its own
 * for "gMsg" and starts again from zero when a chat window opens.
 */
#include "screens/guild/guild_group_chat_menu.h"

#include <algorithm>

#include "backend/message.h"
#include "backend/time_text.h"
#include "engine/base/text.h"
#include "engine/platform/system_info.h"
#include "engine/scene/fields.h"
#include "engine/text/rich_text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui_rect.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

constexpr double ScrollDelay = 0.1;
constexpr float LinesPadding = 15;

Ref<PlayerOtherData> LocalSocial() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    return local ? local->Get<PlayerOtherData>() : nullptr;
}

/// The hour and minute on this device's clock.
std::string LocalClockTime(UtcTime time) {
    // The offset is added before the time is split into fields, so the day may roll over: 22:30
    // UTC with an offset of 120 minutes shows as "00:30".
    const DateTime local = DateTime::From(time + std::chrono::minutes(SystemInfo::Facts().UtcOffsetMinutes));
    return fmt::format("{:02}:{:02}", local.Hour, local.Minute);
}

}  // namespace

VH_DESCRIBE(GuildGroupChatMenu, Component, Usernames_txt, Chat_txt, Input_txt, ChatScrollArea)

void GuildGroupChatMenu::OnStart() {
    // AddMessage appends to whatever the label holds, so text left from the template would stand
    // as the first line.
    if (Chat_txt) Chat_txt->SetText("");
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    // The list begins with the player's own name; others are added as "joinGChat" messages arrive.
    m_Players = {local ? local->Name() : std::string()};
    UpdateActivePlayers();
    if (Input_txt) Input_txt->SubmittedDispatcher.Add(this, &GuildGroupChatMenu::OnSubmitMessage);
    // Listening starts before "joinGChat" is sent, so the lines that the room sends in answer are
    // not missed.
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &GuildGroupChatMenu::OnServerMessage);
    if (NetworkService::IsPrimaryConnected()) NetworkService::PrimaryService()->Send("joinGChat");
    // Lets OnDestroy send "leaveGChat" only for a window that got as far as joining.
    StartCalled = true;
    if (const Ref<PlayerOtherData> social = LocalSocial()) {
        social->GuildChangedDispatcher.Add(this, &GuildGroupChatMenu::ImmediatelyClose);
    }
}

void GuildGroupChatMenu::OnDestroy() {
    if (StartCalled && NetworkService::IsPrimaryConnected()) NetworkService::PrimaryService()->Send("leaveGChat");
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    if (const Ref<PlayerOtherData> social = LocalSocial()) social->GuildChangedDispatcher.Remove(this);
}

void GuildGroupChatMenu::ImmediatelyClose() { TheObject()->DestroyObject(); }

void GuildGroupChatMenu::OnSubmitMessage(const std::string& text) {
    // Guild chat is not masked; a line that the wire refuses stays in the field.
    const Message line("guildMsg", text);
    if (!Message::CanSerialize(line)) return;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send(line);
    if (Input_txt) Input_txt->SetText("");
}

bool GuildGroupChatMenu::OnServerMessage(const Message& message) {
    const std::string& type = message.Type();
    if (type == "guildMsg") {
        // A line needs its name, time and words. A shorter message adds nothing but is still
        // reported as handled.
        if (message.Count() >= 3) {
            AddMessage(message.GetString(0), ParseTime(message.GetString(1)).value_or(Time::Utc()),
                       message.GetString(2));
        }
        return true;
    }
    // Earlier lines come as one flat run of name, time and words. With 7 values, triples start at
    // 0 and 3; at 6 the test 6 + 2 < 7 fails, and the odd value is left out.
    if (type == "preGuildChat") {
        // Whole triples only; a time that cannot be read stands for now and does not stop the rest.
        for (std::uint32_t first = 0; first + 2 < message.Count(); first += 3) {
            AddMessage(message.GetString(first), ParseTime(message.GetString(first + 1)).value_or(Time::Utc()),
                       message.GetString(first + 2));
        }
    } else if (type == "joinGChat") {
        m_Players.push_back(message.GetString(0));
        UpdateActivePlayers();
    } else if (type == "leaveGChat") {
        // Removes only the first match, so a name listed twice stays once. An unknown name changes
        // nothing.
        if (const auto found = std::find(m_Players.begin(), m_Players.end(), message.GetString(0));
            found != m_Players.end()) {
            m_Players.erase(found);
        }
        UpdateActivePlayers();
    }
    // Earlier lines, joins and leaves also end here: they are acted on but not reported as
    // handled, unlike "guildMsg".
    return false;
}

void GuildGroupChatMenu::AddMessage(const std::string& username, UtcTime time, const std::string& message) {
    if (!Chat_txt) return;
    // The label is the only store of the lines: its text is read back, extended and set again.
    std::string text = Chat_txt->Text();
    if (!text.empty()) text += "\n";
    // The names and words are players' own and are shown as they stand.
    text +=
        RichText::Escape(username) + "<size=75%>(" + LocalClockTime(time) + ")</size>: " + RichText::Escape(message);
    // Rich text is needed for the smaller size of the time; the escaped name and words cannot add
    // tags of their own.
    Chat_txt->SetRichText(text);
    if (const Ref<Object> holder = Chat_txt->Parent()) {
        // The holder follows the measured text: a text 200 high gives a holder of 215.
        holder->Require<UiRect>()->SetHeight(Chat_txt->TextSize().y + LinesPadding);
    }
    // Scrolling waits a moment, since the end of the area could otherwise still be reckoned from
    // the old height.
    After(ScrollDelay, [this] { ScrollToBottom(); });
}

void GuildGroupChatMenu::UpdateActivePlayers() {
    if (Usernames_txt) Usernames_txt->SetText(Join(m_Players, "\n"));
}

void GuildGroupChatMenu::ScrollToBottom() {
    if (ChatScrollArea) ChatScrollArea->ScrollToBottom();
}

void GuildChatAlertBubble::OnCreate() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &GuildChatAlertBubble::OnServerMessage);
    // Hidden until the first line comes. The listeners stay attached while it is hidden, which is
    // how OnServerMessage can show it again.
    TheObject()->SetActive(false);
    GameMenu::NewMenuDispatcher->Add(this, &GuildChatAlertBubble::OnNewMenuCreated);
}

void GuildChatAlertBubble::OnDestroy() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    GameMenu::NewMenuDispatcher->Remove(this);
}

bool GuildChatAlertBubble::OnServerMessage(const Message& message) {
    if (message.Type() != "gMsg") return false;
    // The count stops at 65535 and does not wrap round to 0.
    if (m_UnseenMessages < UINT16_MAX) ++m_UnseenMessages;
    TheObject()->SetActive(true);
    if (const Ref<Label> count = TheObject()->FindInChildren<Label>()) count->SetText(std::to_string(m_UnseenMessages));
    return true;
}

void GuildChatAlertBubble::OnNewMenuCreated(const Ref<GameMenu>& window) {
    // Called for new windows of other kinds too; those leave the count as it is.
    if (!window || !window->Has<GuildGroupChatMenu>()) return;
    m_UnseenMessages = 0;
    TheObject()->SetActive(false);
}

}  // namespace vh
