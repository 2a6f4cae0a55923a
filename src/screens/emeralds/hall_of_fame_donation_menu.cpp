/*
 * Shows donation records and sends a new donation of coins. Two loads run one after the other: the
 * player's own row comes from the database, then ShowOwnRecord writes the text and starts the web
 * request whose answer ShowHighest puts into that text. Either load failing replaces the text with
 * an error. Donate sends the typed amount, takes the coins from the player and closes the window.
 */
#include "screens/emeralds/hall_of_fame_donation_menu.h"

#include "backend/client.h"
#include "backend/settings.h"
#include "core/stats/all_stats.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "screens/emeralds/emerald_amounts.h"
#include "session/network_service.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

// ShowHighest searches the label for exactly this text, so it must match the words that
// ShowOwnRecord writes there.
constexpr std::string_view Pending = "(loading...)";

}  // namespace

VH_DESCRIBE(HallOfFameDonationMenu, Component, Main_txt, DonateInput_txt, Donate_btn, OnTextChanged, Donate)

void HallOfFameDonationMenu::OnStart() {
    if (DonateInput_txt) DonateInput_txt->ChangedDispatcher.Add(this, &HallOfFameDonationMenu::OnTextChanged);
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!service || !service->TheClient() || !player) return;
    Record_operation = service->TheClient()->Database.Load("FameRecords", player->Name(),
                                                           {this, &HallOfFameDonationMenu::ShowOwnRecord},
                                                           {this, [this](const BackendException&) { ShowFailure(); }});
}

void HallOfFameDonationMenu::OnDestroy() {
    // Both loads call back into this window, and either may still be running when it closes.
    Record_operation.Abort();
    Highest_operation.Abort();
}

void HallOfFameDonationMenu::ShowOwnRecord(const std::optional<DatabaseObject>& row) {
    // A player without a row has given nothing, which is shown as 0.
    const double donated = row ? row->GetDouble("hallDon", 0) : 0;
    if (Main_txt) {
        Main_txt->SetText("Most someone donated: (loading...)\n\nYou donated: " + FormatShortest(donated) +
                          "\n\nAmount to donate: ");
    }
    // Requested only after the label is written, because the reply replaces a placeholder inside
    // that text.
    Highest_operation = WebLoadOperationString::GetURL(Settings().RankingURL() + "/streaming/mostHallDonation.php");
    Highest_operation.Then({this, &HallOfFameDonationMenu::ShowHighest},
                           {this, [this](const GameError&) { ShowFailure(); }});
}

void HallOfFameDonationMenu::ShowHighest(const std::string& reply) {
    const std::vector<std::string> fields = Split(reply, ',');
    // The figure is the second field of a comma-separated reply, so "a,5000" gives 5000. A reply
    // without a comma counts as a failure.
    const std::optional<std::uint32_t> highest = fields.size() > 1 ? Parse<std::uint32_t>(fields[1]) : std::nullopt;
    if (!highest) return ShowFailure();
    if (Main_txt) Main_txt->SetText(ReplaceAll(Main_txt->Text(), Pending, std::to_string(*highest)));
}

void HallOfFameDonationMenu::ShowFailure() {
    if (Main_txt) Main_txt->SetText("Failed to load highest record.");
}

void HallOfFameDonationMenu::OnTextChanged() {
    if (!DonateInput_txt) return;
    if (DonateInput_txt->Text().starts_with('-'))
        DonateInput_txt->SetText(WithoutLeadingMinus(DonateInput_txt->Text()));
    const std::string& text = DonateInput_txt->Text();
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const std::optional<std::uint32_t> amount = Parse<std::uint32_t>(text);
    // The sign is tested before the cast, since -1 coins would turn into 4,294,967,295 and afford
    // any amount.
    const bool affordable =
        amount && player && player->Coins >= 0 && static_cast<std::uint32_t>(player->Coins) >= *amount;
    // An empty field keeps the button enabled, although Donate then returns without sending.
    if (Donate_btn) Donate_btn->SetInteractable(text.empty() || affordable);
}

void HallOfFameDonationMenu::Donate() {
    if (!DonateInput_txt) return;
    // Nothing for an empty field, and nothing for an amount that a coin count cannot hold.
    const std::optional<std::uint32_t> amount = Parse<std::uint32_t>(DonateInput_txt->Text());
    if (!amount) return;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send("hallDonate", *amount);
    if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) player->RemoveItem(AllStats::COIN, *amount);
    if (const Ref<GameMenu> window = Get<GameMenu>()) window->CloseMenu();
}

}  // namespace vh
