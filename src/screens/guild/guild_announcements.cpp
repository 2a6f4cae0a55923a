/*
 * Shows the guild's announcement and lets a chief write the next one. The page starts with its
 * create button hidden, and GuildInfoLoaded reveals it once the guild's row shows that the local
 * player has chief permission. The composing window strips "<" and ">" from its two fields as they
 * change, sends a "guildAnnounce" message and closes. Text to show comes back as a "gotAnnounce"
 * message, or directly through ShowAnnouncement.
 */
#include "screens/guild/guild_announcements.h"

#include "backend/message.h"
#include "engine/base/byte_reader.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/menus/game_menu.h"
#include "world/guilds/guild_utilities.h"

namespace vh {
namespace {

// Drops only the two bracket characters and keeps what stood between them: "a<b>c" becomes "abc".
std::string WithoutTagMarks(const std::string& text) {
    std::string kept = text;
    std::erase_if(kept, [](char c) { return c == '<' || c == '>'; });
    return kept;
}

void Strip(const Ref<InputField>& field, const std::string& text) {
    const std::string kept = WithoutTagMarks(text);
    // Writes back only when a mark was removed. Should setting the text raise the change event
    // again, the second pass finds nothing to strip and ends there.
    if (field && kept != text) field->SetText(kept);
}

}  // namespace

VH_DESCRIBE(GuildFeaturesAnnouncementsPage, Component, CreateAnnounceMenu_asset, CreateAnnounce_btn)

void GuildFeaturesAnnouncementsPage::OnStart() {
    if (CreateAnnounce_btn) {
        // Stays hidden until GuildInfoLoaded has a row to check the player's rank against.
        CreateAnnounce_btn->TheObject()->SetActive(false);
        CreateAnnounce_btn->ClickedDispatcher.Add(this, &GuildFeaturesAnnouncementsPage::CreateNewAnnouncementMenu);
    }
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &GuildFeaturesAnnouncementsPage::OnServerMessage);
}

// The dispatcher is shared and outlives the page, so the page must take itself off before it goes.
void GuildFeaturesAnnouncementsPage::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

void GuildFeaturesAnnouncementsPage::GuildInfoLoaded(const DatabaseObject& row) {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    // Without a local player this is false, and the button is hidden.
    const bool chief =
        local && GuildUtilities::HasGuildPermission(local->Name(), StatConstants::GuildPermissions::Chief, row);
    if (CreateAnnounce_btn) CreateAnnounce_btn->TheObject()->SetActive(chief);
}

void GuildFeaturesAnnouncementsPage::CreateNewAnnouncementMenu() {
    // Placed under the page's parent, which makes the window a sibling of the page and not its
    // child.
    if (CreateAnnounceMenu_asset) Instantiate(CreateAnnounceMenu_asset, Placement(TheObject()->Parent()));
}

Ref<Label> GuildFeaturesAnnouncementsPage::AnnouncementText() const { return TheObject()->FindInChildren<Label>(); }

void GuildFeaturesAnnouncementsPage::ShowAnnouncement(const std::string& announcement) {
    if (const Ref<Label> text = AnnouncementText()) text->SetRichText(announcement);
}

bool GuildFeaturesAnnouncementsPage::OnServerMessage(const Message& message) {
    if (message.Type() != "gotAnnounce") return false;
    // The words travel as a byte array, not as a string value, just as CreateAnnouncement sends
    // them.
    ShowAnnouncement(std::string(AsText(message.GetByteArray(0))));
    return true;
}

VH_DESCRIBE(CreateAnnouncementMenu, Component, Headline_txt, Announcement_txt, Announce_btn)

void CreateAnnouncementMenu::OnStart() {
    if (Headline_txt) Headline_txt->ChangedDispatcher.Add(this, &CreateAnnouncementMenu::ValidateHeadlineText);
    if (Announcement_txt) Announcement_txt->ChangedDispatcher.Add(this, &CreateAnnouncementMenu::ValidateMsgText);
    if (Announce_btn) Announce_btn->ClickedDispatcher.Add(this, &CreateAnnouncementMenu::CreateAnnouncement);
}

void CreateAnnouncementMenu::ValidateHeadlineText(const std::string& text) { Strip(Headline_txt, text); }

void CreateAnnouncementMenu::ValidateMsgText(const std::string& text) { Strip(Announcement_txt, text); }

void CreateAnnouncementMenu::CreateAnnouncement() {
    if (!Headline_txt || !Announcement_txt) return;
    const std::string headline = Headline_txt->Text(), words = Announcement_txt->Text();
    // If either field is empty nothing is sent, and the window stays open with what was typed.
    if (headline.empty() || words.empty()) return;
    // The wire takes a headline of at most 255 characters and no end marker; such a one is not sent.
    const Message announcement("guildAnnounce", headline, Bytes(words.begin(), words.end()));
    if (!Message::CanSerialize(announcement)) return;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send(announcement);
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        TheObject()->DestroyObject();
    }
}

}  // namespace vh
