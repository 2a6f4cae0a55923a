/*
 * Runs the guild hub: its pages, of which one shows at a time, the experience-sharing switch and
 * the door to the group chat. On start it wires the buttons, requests the guild's row and the
 * room's counts, and opens the announcements. GuildLoaded then passes the row to the pages and
 * unlocks what depended on it, while OnServerMessage fills in counts and the announcement as they
 * arrive. The sharing mode is kept in PlayerOtherData, whose events recolour the buttons and close
 * the hub when the player has no guild left.
 */
#include "screens/guild/guild_features_menu.h"

#include "backend/client.h"
#include "backend/message.h"
#include "engine/base/byte_reader.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/guild/guild_announcements.h"
#include "screens/guild/guild_features_members_page.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/menus/game_menu.h"
#include "shell/menus/use_defined_cursor_ui.h"

namespace vh {
namespace {

// The yellow tint of the button whose sharing mode is in force.
constexpr Color Chosen{1, 0.92156863f, 0.015686275f, 1};
/// What the room's counts replace in the buttons' labels.
constexpr std::string_view CountPlaceholder = "00";

// While there is no connection the message is dropped here; nothing is queued for later.
void Send(const auto&... values) {
    if (NetworkService::IsPrimaryConnected()) NetworkService::PrimaryService()->Send(values...);
}

// Looked up afresh on each call and null when there is no local player, so callers must check it.
Ref<PlayerOtherData> LocalSocial() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    return local ? local->Get<PlayerOtherData>() : nullptr;
}

void FillCount(const Ref<Button>& button, std::uint8_t count) {
    const Ref<Label> label = button ? button->FindInChildren<Label>() : nullptr;
    // A label "Near 00" with a count of 7 becomes "Near 7", without a leading zero.
    if (label) label->Replace(CountPlaceholder, std::to_string(count));
}

void Tint(const Ref<Button>& button, Color colour) {
    if (const Ref<UiImage> image = button ? button->Get<UiImage>() : nullptr) image->Tint = colour;
}

/// The global button works only where the guild shares across the world; until then it takes no clicks and shows
/// no hand.
void AllowGlobal(const Ref<Button>& button, bool allowed) {
    if (!button) return;
    button->SetInteractable(allowed);
    if (const Ref<UseDefinedCursorUI> cursor = button->Get<UseDefinedCursorUI>()) cursor->SetEnabled(allowed);
}

}  // namespace

VH_DESCRIBE(GuildFeaturesMenu, Component, GuildGroupChatMenu_asset, Announcements_btn, Settings_btn, MemberChat_btn,
            GroupChat_btn, XpOff_btn, XpNear_btn, XpGlobal_btn, SettingsPage, AnnouncementsPage, MembersPage)

void GuildFeaturesMenu::OnStart() {
    const std::pair<const Ref<Button>&, void (GuildFeaturesMenu::*)()> pages[] = {
        {MemberChat_btn, &GuildFeaturesMenu::CreateGuildMemberMenu},
        {GroupChat_btn, &GuildFeaturesMenu::CreateGroupChatMenu},
        {Announcements_btn, &GuildFeaturesMenu::GoToAnnouncements},
        {Settings_btn, &GuildFeaturesMenu::GoToSettings},
    };
    for (const auto& [button, press] : pages) {
        // The handler copies press, because the table it comes from is gone when OnStart returns.
        if (button) button->ClickedDispatcher.Add(this, [this, press = press] { (this->*press)(); });
    }
    // These numbers are the modes that ToggleXPSharing sends, and UpdateMenu pairs the same
    // buttons with them; the two tables must agree.
    const std::pair<const Ref<Button>&, int> modes[] = {{XpOff_btn, 0}, {XpNear_btn, 1}, {XpGlobal_btn, 2}};
    for (const auto& [button, mode] : modes) {
        if (button) button->ClickedDispatcher.Add(this, [this, mode = mode] { ToggleXPSharing(mode); });
    }
    // The member button and the global button both wait for GuildLoaded: the members page takes
    // its names from the guild's row, and global sharing depends on the row's "share" value.
    if (MemberChat_btn) MemberChat_btn->TheObject()->SetActive(false);
    AllowGlobal(XpGlobal_btn, false);

    const Ref<PlayerOtherData> social = LocalSocial();
    const std::string guild = social ? social->Guild() : std::string();
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (service && service->TheClient()) {
        GuildLoad_operation =
            service->TheClient()->Database.Load("Guilds", guild, {this, &GuildFeaturesMenu::GuildLoaded});
    }
    Send("getGuildChMem", guild);
    Send("getShareTotals");
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &GuildFeaturesMenu::OnServerMessage);
    UpdateMenu();
    if (social) {
        social->GuildXPSharingChangedDispatcher.Add(this, &GuildFeaturesMenu::UpdateMenu);
        social->GuildChangedDispatcher.Add(this, &GuildFeaturesMenu::OnGuildChanged);
    }
    // Comes after the listener is added, so that the hub is already listening when the answer to
    // "getAnnounce" arrives.
    GoToAnnouncements();
}

void GuildFeaturesMenu::OnDestroy() {
    GuildLoad_operation.Abort();
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    // The local player may be gone before the hub is, so he is looked up again here and the
    // removal is skipped if he is missing.
    if (const Ref<PlayerOtherData> social = LocalSocial()) {
        social->GuildXPSharingChangedDispatcher.Remove(this);
        social->GuildChangedDispatcher.Remove(this);
    }
}

void GuildFeaturesMenu::GuildLoaded(const std::optional<DatabaseObject>& row) {
    // With no row there is nothing for the pages to show, so the hub destroys itself.
    if (!row) return TheObject()->DestroyObject();
    if (MemberChat_btn) MemberChat_btn->TheObject()->SetActive(true);
    // A row without "share" counts as not sharing, and the global button stays disabled.
    if (row->GetBool("share", false)) AllowGlobal(XpGlobal_btn, true);
    // The row is only lent for this call, so a shared copy is made. The members page keeps it for
    // its later loading and for the window it opens.
    const auto guild = std::make_shared<DatabaseObject>(*row);
    if (AnnouncementsPage) AnnouncementsPage->GuildInfoLoaded(*guild);
    if (MembersPage) MembersPage->GuildInfoLoaded(guild);
}

// Switches the given page on and the others off. A null page matches none of them, so all are
// switched off.
void GuildFeaturesMenu::ShowPage(const Ref<Object>& page) {
    const Ref<Object> pages[] = {SettingsPage, AnnouncementsPage ? AnnouncementsPage->TheObject() : nullptr,
                                 MembersPage ? MembersPage->TheObject() : nullptr};
    for (const Ref<Object>& each : pages) {
        if (each) each->SetActive(each == page);
    }
}

void GuildFeaturesMenu::GoToAnnouncements() {
    if (!AnnouncementsPage) return;
    ShowPage(AnnouncementsPage->TheObject());
    // Clears the words of an earlier visit while the new request is under way.
    AnnouncementsPage->ShowAnnouncement("");
    Send("getAnnounce");
}

void GuildFeaturesMenu::GoToMembers() {
    if (MembersPage) ShowPage(MembersPage->TheObject());
}

void GuildFeaturesMenu::GoToSettings() { ShowPage(SettingsPage); }

void GuildFeaturesMenu::Close() {
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        TheObject()->DestroyObject();
    }
}

void GuildFeaturesMenu::CreateGroupChatMenu() {
    // The chat is then opened under the main interface, so it is not part of the window being
    // closed.
    Close();
    const Ref<MainUI> ui = MainUI::TheMainUI();
    if (ui && GuildGroupChatMenu_asset) Instantiate(GuildGroupChatMenu_asset.Address, Placement(ui->TheObject()));
}

void GuildFeaturesMenu::ToggleXPSharing(int mode) {
    // Only asks the room for the mode and stores nothing here. UpdateMenu still colours by the
    // stored setting, and the sharing-changed event colours again once that setting moves.
    Send("gXP", static_cast<std::uint8_t>(mode));
    UpdateMenu();
}

void GuildFeaturesMenu::UpdateMenu() {
    const Ref<PlayerOtherData> social = LocalSocial();
    const int mode = social ? social->GuildXPShareSetting() : 0;
    const Ref<UiImage> plain = GroupChat_btn ? GroupChat_btn->Get<UiImage>() : nullptr;
    // The group-chat button is not tinted by this menu, so its tint serves as the plain colour, or
    // white if it has no image. With mode 1, XpNear_btn gets Chosen and the other two get the
    // plain colour.
    const Color other = plain ? plain->Tint : Colors::White;
    const std::pair<const Ref<Button>&, int> modes[] = {{XpOff_btn, 0}, {XpNear_btn, 1}, {XpGlobal_btn, 2}};
    for (const auto& [button, each] : modes) Tint(button, each == mode ? Chosen : other);
}

bool GuildFeaturesMenu::OnServerMessage(const Message& message) {
    const std::string& type = message.Type();
    if (type == "guildChNum") {
        FillCount(GroupChat_btn, message.GetByte(0));
    } else if (type == "shareTotals") {
        // The first byte counts those sharing nearby, the second those sharing globally.
        FillCount(XpNear_btn, message.GetByte(0));
        FillCount(XpGlobal_btn, message.GetByte(1));
    } else if (type == "gotAnnounce") {
        if (AnnouncementsPage) AnnouncementsPage->ShowAnnouncement(std::string(AsText(message.GetByteArray(0))));
    } else {
        return false;
    }
    return true;
}

void GuildFeaturesMenu::OnGuildChanged() {
    const Ref<PlayerOtherData> social = LocalSocial();
    // Acts only when the guild, or the player's social data, is gone.
    if (!social || social->Guild().empty()) TheObject()->DestroyObject();
}

}  // namespace vh
