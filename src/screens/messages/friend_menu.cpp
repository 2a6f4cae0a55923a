/*
 * Runs the friends window: it fills numbered slots from the player's friend list, shows a card for
 * the clicked friend, and adds, removes or messages friends. Rows come from PlayerOtherData, whose
 * change dispatcher calls UpdateMenu, so the slots follow the data. OnStart binds the slots that
 * are there and then asks for the wallet, whose answer may add more. The chosen friend's name is
 * kept in the title label: ShowCard writes it, RemoveClicked and MessageClicked read it,
 * DeselectFriends clears it. Adding runs from AddClicked through AddNamed to OnFriendLookedUp.
 */
#include "screens/messages/friend_menu.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "backend/client.h"
#include "backend/time_text.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/messages/friend_slot_panel.h"
#include "screens/messages/messages_menu.h"
#include "screens/previews/player_preview.h"
#include "session/network_service.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {
namespace {

/// Whoever has no last log-in counts as seen on this day.
constexpr DateTime LongAgo{.Year = 2019, .Month = 1, .Day = 1};
constexpr Color Chosen{1, 0.92156863f, 0.015686275f, 1};
// With two wallet items there are 18 + 10 * 2 = 38 slots.
constexpr int StockSlots = 18, SlotsPerWalletItem = 10;
constexpr std::string_view MoreFriendsItem = "more friends";

std::string SlotName(int number) { return "friend panel (" + std::to_string(number) + ")"; }

/// A last log-in that cannot be read counts as none.
std::optional<UtcTime> LastLogIn(const DatabaseObject& row) { return ParseTime(row.GetString("log", "")); }

// Without a readable log-in a friend sorts as if last seen on 1 January 2019, behind those seen
// since.
UtcTime LastSeen(const DatabaseObject& row) { return LastLogIn(row).value_or(LongAgo.ToUtc().value_or(UtcTime{})); }

std::string Whole(const DatabaseObject& row, std::string_view attribute, double fallback) {
    return std::to_string(Truncate<std::uint32_t>(row.GetDouble(attribute, fallback)));
}

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->TheObject()->SetActive(shown);
}

void Alert(std::string_view words) { PlayerUIHandler::CreateAlert(words, Colors::Red); }

Ref<Client> TheClient() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    return service ? service->TheClient() : nullptr;
}

}  // namespace

VH_DESCRIBE(FriendMenu, Component, MessagesMenu_template, FriendSlot_template, UsernameTitle_txt, FriendInfo_txt,
            SelectedFriendPreview, FigureStand, Add_btn, Remove_btn, Message_btn, FriendInput_txt, RemoveClicked,
            MessageClicked, DeselectFriends)

void FriendMenu::OnStart() {
    if (FriendInput_txt) FriendInput_txt->SubmittedDispatcher.Add(this, &FriendMenu::AddClicked);
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    Player = local ? local->Get<PlayerOtherData>() : nullptr;
    if (Player) {
        Player->FriendDataChangedDispatcher.Add(this, &FriendMenu::UpdateMenu);
        Player->LoadAllFriendsData();
    }
    if (const Ref<Object> holder = SlotHolder()) {
        for (const Ref<Object>& slot : holder->Children()) BindSlot(slot);
    }
    DeselectFriends();
    // A wallet that cannot be read buys no further slots; the stock ones work either way.
    if (const Ref<Client> client = TheClient()) {
        WalletLoad_operation = client->Wallet.Refresh({this, &FriendMenu::OnWalletRefreshed});
    } else {
        // No wallet answer will come to fill the slots, so they are filled now.
        UpdateMenu();
    }
    if (Add_btn)
        Add_btn->ClickedDispatcher.Add(this, [this] { AddClicked(FriendInput_txt ? FriendInput_txt->Text() : ""); });
}

void FriendMenu::OnDestroy() {
    // The callbacks of both operations point at this window, so neither may arrive after it is
    // gone.
    WalletLoad_operation.Abort();
    FriendLoad_operation.Abort();
    // The player's component can outlive the window, so it must stop calling UpdateMenu.
    if (Player) Player->FriendDataChangedDispatcher.Remove(this);
}

void FriendMenu::OnWalletRefreshed() {
    const Ref<Client> client = TheClient();
    const Ref<Object> holder = SlotHolder();
    if (client && holder && FriendSlot_template) {
        const int extra = SlotsPerWalletItem * client->Wallet.Count(MoreFriendsItem);
        // New slots carry on the numbering: one item adds 19 to 28.
        for (int number = StockSlots + 1; number <= StockSlots + extra; ++number) {
            // A slot that exists already is kept, so a repeated answer adds neither a second slot
            // nor a second click handler.
            if (holder->Child(SlotName(number))) continue;
            const Ref<Object> slot = Instantiate(FriendSlot_template, Placement(holder));
            slot->SetName(SlotName(number));
            BindSlot(slot);
        }
    }
    UpdateMenu();
    // Run after the slots are added, because it shows the add button by the number of open slots.
    DeselectFriends();
}

Ref<Object> FriendMenu::FirstSlot() const { return TheObject()->FindDeepChild(SlotName(1)); }

// Whatever holds the first slot is taken as the holder of them all; without that slot there is
// none.
Ref<Object> FriendMenu::SlotHolder() const {
    const Ref<Object> first = FirstSlot();
    return first ? first->Parent() : nullptr;
}

void FriendMenu::BindSlot(const Ref<Object>& slot) {
    const Ref<Button> button = slot->Get<Button>();
    if (!button) return;
    // The handler keeps the slot and not a friend, since UpdateMenu may put another friend into
    // the same slot; the name is read at the click.
    button->ClickedDispatcher.Add(this, [this, target = Ref<Object>(slot)] { ClickedFriend(target); });
}

std::uint8_t FriendMenu::NumTotalSlots() const {
    const Ref<Object> holder = SlotHolder();
    // Each child of the holder counts, whatever its name, and more than 255 count as 255.
    return holder ? Saturate<std::uint8_t>(static_cast<std::int64_t>(holder->ChildCount())) : 0;
}

std::uint8_t FriendMenu::NumOpenSlots() const {
    const std::size_t names = Player ? Player->FriendNames().size() : 0;
    // Signed arithmetic lets a surplus of names go below zero and end at 0: 18 slots and 20 names
    // give -2, then 0. Names count even if their rows have not been read.
    return Saturate<std::uint8_t>(std::int64_t{NumTotalSlots()} - static_cast<std::int64_t>(names));
}

std::vector<DatabaseObject> FriendMenu::FriendsSorted() const {
    std::vector<DatabaseObject> rows;
    if (!Player) return rows;
    for (const std::string& name : Player->FriendNames()) {
        // A friend whose row is not there yet is left out until a later call finds it.
        if (const DatabaseObject* row = Player->Friends().Find(name)) rows.push_back(*row);
    }
    // Two friends who are both online are ordered by last log-in too; equal ones keep the order of
    // the name list.
    std::stable_sort(rows.begin(), rows.end(), [this](const DatabaseObject& a, const DatabaseObject& b) {
        const bool aOnline = Player->IsFriendOnline(a.Key), bOnline = Player->IsFriendOnline(b.Key);
        if (aOnline != bOnline) return aOnline;
        return LastSeen(a) > LastSeen(b);
    });
    return rows;
}

void FriendMenu::UpdateMenu() {
    const Ref<Object> holder = SlotHolder();
    if (!holder) return;
    const std::vector<DatabaseObject> rows = FriendsSorted();
    for (int number = 1;; ++number) {
        const Ref<Object> slot = holder->Child(SlotName(number));
        // The first missing number ends the walk, so the slots must be numbered from 1 without
        // gaps.
        if (!slot) break;
        const Ref<FriendSlotPanel> panel = slot->Get<FriendSlotPanel>();
        if (!panel) continue;
        const auto index = static_cast<std::size_t>(number - 1);
        // Slot 1 takes rows[0]; with 5 rows, slot 6 and those after it are emptied.
        panel->SetFriend(index < rows.size() ? std::optional(rows[index]) : std::nullopt);
    }
}

// Brings the window back to no friend chosen. It also hides the name field, so the next press of
// the add button opens it afresh.
void FriendMenu::DeselectFriends() {
    if (UsernameTitle_txt) UsernameTitle_txt->SetText("");
    if (FriendInfo_txt) FriendInfo_txt->SetText("");
    if (SelectedFriendPreview) SelectedFriendPreview->TheObject()->SetActive(false);
    if (FigureStand) FigureStand->SetActive(false);
    Show(Remove_btn, false);
    Show(Message_btn, false);
    if (FriendInput_txt) FriendInput_txt->TheObject()->SetActive(false);
    Show(Add_btn, NumOpenSlots() != 0);
    const Ref<Object> holder = SlotHolder();
    for (int number = 1; holder && number <= NumTotalSlots(); ++number) {
        const Ref<Object> slot = holder->Child(SlotName(number));
        if (const Ref<UiImage> image = slot ? slot->Get<UiImage>() : nullptr) image->Tint = Colors::White;
    }
}

void FriendMenu::ClickedFriend(const Ref<Object>& slot) {
    DeselectFriends();
    if (!slot) return;
    if (const Ref<UiImage> image = slot->Get<UiImage>()) image->Tint = Chosen;
    const Ref<Object> nameText = slot->FindDeepChild("username text");
    const Ref<Label> nameLabel = nameText ? nameText->Get<Label>() : nullptr;
    if (!nameLabel) {
        // A slot built without its name shows no card; the log tells how far the card got.
        if (const Ref<Client> client = TheClient())
            client->ErrorLog.WriteError("Error in ClickedFriend, lineNum: 1", "", "");
        return;
    }
    ShowCard(nameLabel->Text());
}

// Works with less than a full row: a friend whose row has not been read gets the name and the
// remove button, but no stats, figure or message button.
void FriendMenu::ShowCard(const std::string& name) {
    if (UsernameTitle_txt) UsernameTitle_txt->SetText(name);
    const DatabaseObject* row = Player ? Player->Friends().Find(name) : nullptr;
    if (row) {
        const bool online = Player->IsFriendOnline(name);
        std::string card = "<size=130%>Level: " + Whole(*row, "lvl", 1) +
                           "</size>\nTotal HP: " + Whole(*row, "tHP", 20) + "\n Total MP: " + Whole(*row, "TMP", 0) +
                           "\nStrength: " + Whole(*row, "str", 1) + "\nArchery: " + Whole(*row, "arch", 1) +
                           "\nMagic: " + Whole(*row, "mag", 1) + "\nArtillery: " + Whole(*row, "art", 1) +
                           "\nFinesse: " + Whole(*row, "fin", 1) + "\nExpertise: " + Whole(*row, "e", 1) +
                           "\nDefense: " + Whole(*row, "def", 1);
        // The guild's name is a player's words: it is shown as it stands, never read as markup.
        if (row->Contains("guild")) card += "\nGuild: " + RichText::Escape(row->GetString("guild", ""));
        if (online) {
            card += "\nArea: #" + Whole(*row, "area", 1);
        } else if (const std::optional<UtcTime> seen = LastLogIn(*row)) {
            card += "\n<i>Last login: " + DateTimeToPretty(*seen) + "</i>";
        }
        if (FriendInfo_txt) FriendInfo_txt->SetRichText(card);
        // Judged when the card is built; UpdateMenu refreshes the slots and leaves the card as it
        // is.
        Show(Message_btn, online);
        if (SelectedFriendPreview) {
            SelectedFriendPreview->TheObject()->SetActive(true);
            if (FigureStand) FigureStand->SetActive(true);
            SelectedFriendPreview->SetTo(*row);
        }
    }
    Show(Add_btn, false);
    Show(Remove_btn, true);
}

std::string FriendMenu::DateTimeToPretty(UtcTime date) {
    const std::chrono::duration<double, std::ratio<86400>> since = Time::Utc() - date;
    // Counts spans of 24 hours and not calendar days: 11 hours give 0.46, so "today"; 13 hours
    // give 0.54, so "yesterday"; 36 hours give 1.5, so "2 days ago".
    const double days = std::nearbyint(since.count());
    if (days == 0) return "today";
    if (days == 1) return "yesterday";
    return std::to_string(Truncate<std::int64_t>(days)) + " days ago";
}

void FriendMenu::AddClicked(const std::string& text) {
    if (!FriendInput_txt || !Player) return;
    // Whether the field is showing tells the first press from the next; the first ignores `text`.
    if (!FriendInput_txt->TheObject()->IsActive()) {
        FriendInput_txt->TheObject()->SetActive(true);
        FriendInput_txt->SetReadOnly(false);
        FriendInput_txt->SetText("");
        FriendInput_txt->Focus();
        return;
    }
    try {
        // The limit arrives through a callback, so the name is copied into it and not held by
        // reference.
        Player->GetMaxFriends([this, name = text](std::uint8_t maxFriends) { AddNamed(name, maxFriends); });
    } catch (const GameError& error) {
        Alert(error.what());
    }
}

// Checks what can be told here before the database is asked. An empty name is dropped without an
// alert.
void FriendMenu::AddNamed(const std::string& name, std::uint8_t maxFriends) {
    const std::vector<std::string>& names = Player->FriendNames();
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    if (names.size() == maxFriends) return Alert("Max friends already added.");
    if (name.find('\\') != std::string::npos) return Alert("Invalid username.");
    if (local && name == local->Name()) return Alert("Cannot add yourself as a friend.");
    if (name.empty()) return;
    if (std::find(names.begin(), names.end(), name) != names.end()) return Alert("This player is already your friend.");
    const Ref<Client> client = TheClient();
    if (!client) return;
    // Shut while the look-up runs, so that a second one cannot be started from the window; both
    // callbacks open it again.
    SetAddingEnabled(false);
    FriendLoad_operation = client->Database.Load(
        "PlayerObjects", name,
        {this, [this, name](const std::optional<DatabaseObject>& row) { OnFriendLookedUp(name, row); }},
        {this, [this](const BackendException& error) {
             Alert(error.Text());
             SetAddingEnabled(true);
         }});
}

void FriendMenu::OnFriendLookedUp(const std::string& name, const std::optional<DatabaseObject>& row) {
    // Opened before the row is judged, so that an unknown name stays in the field and can be
    // corrected.
    SetAddingEnabled(true);
    if (!row) return Alert("This player does not exist.");
    Player->AddFriend(name);
    // FriendsSorted lists only names whose row is there, so the new friend needs this load to get
    // a slot.
    Player->LoadSingleFriendData(name);
    if (FriendInput_txt) FriendInput_txt->TheObject()->SetActive(false);
}

void FriendMenu::SetAddingEnabled(bool enabled) {
    if (FriendInput_txt) FriendInput_txt->SetInteractable(enabled);
    if (Add_btn) Add_btn->SetInteractable(enabled);
}

void FriendMenu::RemoveClicked() {
    // The title names the friend to remove, so this must come before DeselectFriends, which clears
    // it.
    if (Player && UsernameTitle_txt) Player->RemoveFriend(UsernameTitle_txt->Text());
    DeselectFriends();
}

void FriendMenu::MessageClicked() {
    if (UsernameTitle_txt) MessagesMenu::AddConversation(MessagesMenu_template, UsernameTitle_txt->Text(), "");
}

}  // namespace vh
