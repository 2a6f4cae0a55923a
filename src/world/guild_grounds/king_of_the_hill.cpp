/*
 * Runs the client's side of the King of the Hill match: the ring that players stand in, and three
 * signs. The ring reports to the room when the local player comes and goes, but takes the leader
 * and the winner from the room's messages. Physics contacts drive the leader's light, which is
 * settled in OnLateFrame after a step has run. Two signs redraw themselves from the same tick
 * message that feeds the ring, while the third reads past winners from the database once.
 * IsHillTick guards the tick's fixed values, so the text builders read them without checking
 * again.
 */
#include "world/guild_grounds/king_of_the_hill.h"

#include <algorithm>

#include "backend/client.h"
#include "backend/message.h"
#include "backend/time_text.h"
#include "core/asset_loader_extensions.h"
#include "core/helpers/utils.h"
#include "core/numbers_extensions.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"
#include "engine/text/rich_text.h"
#include "engine/text/world_text.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "world/guild_grounds/frame_rate_counter.h"

namespace vh {

VH_DESCRIBE(KingOfTheHillRing, Component, WinnerAlertText_asset, Confetti, ConfettiCannons, RemovalSpot, LeaderLight,
            Leader, FPS)
VH_DESCRIBE(KingOfTheHillOnHillSign, Component, Display_txt)
VH_DESCRIBE(KingOfTheHillRemainingSign, Component, Display_txt)
VH_DESCRIBE(KingOfTheHillPreviousLeadersSign, Component, Winnings_txt)

namespace {

constexpr const char* Loading = "Loading...";
constexpr const char* WinnerWords = " won the King of the Hill match!";

// The network service tells the local player's body from those of other players, which touch the
// ring as well.
bool IsLocal(const Contact& contact) {
    return contact.Other && contact.Other->Has<NetworkService>() && contact.Other->Has<PlayerStatsEquips>();
}

/// The name and time pairs from value 3 on, as far as they are whole.
std::vector<std::pair<std::string, float>> PlayersOf(const Message& tick) {
    std::vector<std::pair<std::string, float>> players;
    // Stops before a name that has no time. With 7 values the pairs are 3 and 4, then 5 and 6;
    // with 6 values only 3 and 4 are read and value 5 is dropped. The first pair of a wrong type
    // ends the list, but the pairs before it are kept.
    for (std::size_t i = 3; i + 1 < tick.Count(); i += 2) {
        if (!std::holds_alternative<std::string>(tick[i]) || !std::holds_alternative<float>(tick[i + 1])) break;
        players.emplace_back(tick.GetString(i), tick.GetFloat(i + 1));
    }
    return players;
}

}  // namespace

// The count is tested before the values are indexed. Value 0 is the leader's name, 1 the leader's
// time in seconds and 2 the jackpot; the pairs that follow are checked by PlayersOf, so a tick
// without them is still whole.
bool IsHillTick(const Message& message) {
    return message.Type() == "KOTHtick" && message.Count() >= 3 && std::holds_alternative<std::string>(message[0]) &&
           std::holds_alternative<float>(message[1]) && std::holds_alternative<std::uint32_t>(message[2]);
}

// The ring.

void KingOfTheHillRing::OnStart() {
    // A counter set in the scene goes before the one on the ring's own object.
    if (!FPS) FPS = Get<FrameRateCounter>();
    // The light stays dark until OnTriggerStay sees the leader on the hill.
    if (LeaderLight) LeaderLight->SetEnabled(false);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &KingOfTheHillRing::OnMessage);
    Engine::PausedDispatcher->Add(this, [this] {
        if (Player1OnHill) RemoveLocalPlayer();
    });
}

void KingOfTheHillRing::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

void KingOfTheHillRing::OnTriggerEnter(const Contact& contact) {
    // The flag lets one stay send one message, even if the ring reports further contacts for the
    // same player.
    if (!IsLocal(contact) || Player1OnHill) return;
    // One who comes into the area standing on the hill is counted once his room is joined.
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->QueueMessage("onHill");
    Player1OnHill = true;
}

void KingOfTheHillRing::OnTriggerExit(const Contact& contact) {
    if (!IsLocal(contact) || !Player1OnHill) return;
    // Without a connection nothing is sent, but the flag is still cleared so that the next entry
    // is reported again.
    if (NetworkService::IsPrimaryConnected()) NetworkService::PrimaryService()->Send("offHill");
    Player1OnHill = false;
}

// Handles remote players as well as the local one, since the leader may be either.
void KingOfTheHillRing::OnTriggerStay(const Contact& contact) {
    if (!contact.Other || !contact.Other->HasTag("Player")) return;
    const Ref<PlayerStatsEquips> player = contact.Other->Get<PlayerStatsEquips>();
    if (!player) return;
    // Every client clears the fallen off the hill, so that nobody holds it lying down.
    if (player->Health() == 0) Remove(*player->TheObject());
    // Leader is empty until the first tick, or when the room names nobody; without the second test
    // a player with an empty name would count as the leader.
    if (player->Name() != Leader || Leader.empty()) return;
    LeaderOnHill = true;
    if (!LeaderLight) return;
    LeaderLight->SetEnabled(true);
    const Vec3 at = player->Position();
    // The light follows the player in x and z but keeps its own height. With the player at (4, 1,
    // 10) and the light at height 8 it goes to (4, 8, 10 + LeaderLightBehind).
    LeaderLight->SetPosition({at.x, LeaderLight->Position().y, at.z + LeaderLightBehind});
}

void KingOfTheHillRing::OnStep() { Stepped = true; }

void KingOfTheHillRing::OnFrame() {
    // The average covers up to 100 frames, so one stutter hardly counts: 99 frames at rate 60 and
    // one at 5 give 5945 / 100, truncated to 59.
    if (Player1OnHill && FPS && FPS->AverageFrameRate() <= SlowestFrameRate) RemoveLocalPlayer();
}

void KingOfTheHillRing::OnLateFrame() {
    // Frames come more often than steps; a frame between two steps has seen nothing either way.
    if (!Stepped) return;
    // The light goes out only if a step has passed without a contact from the leader. The marks
    // are cleared after this test, so the next step has to prove his presence anew.
    if (!LeaderOnHill && LeaderLight) LeaderLight->SetEnabled(false);
    LeaderOnHill = false;
    Stepped = false;
}

// Only moves the player. Player1OnHill stays set until OnTriggerExit clears it and tells the room
// that he left.
void KingOfTheHillRing::RemoveLocalPlayer() {
    if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) Remove(*player->TheObject());
}

// Without a removal spot the player stays where he is. The velocity is cleared so that the speed
// he had on the hill does not carry him on from the spot.
void KingOfTheHillRing::Remove(Object& player) const {
    if (!RemovalSpot) return;
    player.SetPosition(RemovalSpot->Position());
    if (const Ref<RigidBody> body = player.Get<RigidBody>()) body->SetVelocity(Vec3(0));
}

bool KingOfTheHillRing::OnMessage(const Message& message) {
    if (IsHillTick(message)) {
        Leader = message.GetString(0);
        return true;
    }
    // A winner message counts as handled even if its name is missing or of a wrong type; it then
    // starts no celebration.
    if (message.Type() != "winnerKOTH") return false;
    if (message.Count() >= 1 && std::holds_alternative<std::string>(message[0])) Celebrate(message.GetString(0));
    return true;
}

void KingOfTheHillRing::Celebrate(const std::string& winner) {
    // Only those who share the area with the winner see him win.
    if (winner.empty() || !PlayerStatsEquips::FindPlayer(winner)) return;
    if (Confetti) Confetti->Play();
    if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->Play();
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) {
        // The alert is made asynchronously, so its text can be set only in the callback, which
        // keeps its own copy of the winner's name.
        InstantiateAsync(mainUI.Pointer(), WinnerAlertText_asset, Placement(mainUI->TheObject()),
                         [winner](const Ref<Object>& made) {
                             if (const Ref<Label> text = made->FindInChildren<Label>())
                                 text->SetText(winner + WinnerWords);
                         });
    }
    for (const Ref<ParticleSystem>& cannon : ConfettiCannons) {
        if (!cannon) continue;
        cannon->Play();
        // The sound of a cannon sits on the parent of its particle system. A cannon without a
        // parent, or a parent without a sound, still fires silently.
        const Ref<Object> stand = cannon->TheObject()->Parent();
        if (const Ref<AudioSource> bang = stand ? stand->Get<AudioSource>() : nullptr) bang->Play();
    }
}

// The players on the hill.

std::string KingOfTheHillOnHillSign::TextFor(const Message& tick) {
    // The heading is shown even when nobody is on the hill. Names are escaped because the sign is
    // set as rich text, where a name with tags would change the layout.
    std::string text = "<size=120%>Players on Hill</size>";
    for (const auto& [name, seconds] : PlayersOf(tick)) {
        text += "\n" + RichText::Escape(name) + ": " + Utils::SecondsToTimeString(seconds);
    }
    return text;
}

void KingOfTheHillOnHillSign::OnStart() {
    // Stays on the board until the first whole tick arrives.
    if (Display_txt) Display_txt->SetText(Loading);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &KingOfTheHillOnHillSign::OnMessage);
}

void KingOfTheHillOnHillSign::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool KingOfTheHillOnHillSign::OnMessage(const Message& message) {
    if (!IsHillTick(message)) return false;
    if (Display_txt) Display_txt->SetRichText(TextFor(message));
    return true;
}

// The running match.

std::string KingOfTheHillRemainingSign::TextFor(const Message& tick) {
    // Reads values 0 to 2 without a check, so the caller must have passed the tick through
    // IsHillTick.
    return "<size=130%>King of the Hill</size>\n<size=80%>leader: " + RichText::Escape(tick.GetString(0)) +
           "\nleader time: " + Utils::SecondsToTimeString(tick.GetFloat(1)) +
           "</size>\n\njackpot: " + ToCommaString(tick.GetUInt(2));
}

void KingOfTheHillRemainingSign::OnStart() {
    if (Display_txt) Display_txt->SetText(Loading);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &KingOfTheHillRemainingSign::OnMessage);
}

void KingOfTheHillRemainingSign::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool KingOfTheHillRemainingSign::OnMessage(const Message& message) {
    if (!IsHillTick(message)) return false;
    if (Display_txt) Display_txt->SetRichText(TextFor(message));
    return true;
}

// The past winners.

std::string KingOfTheHillPreviousLeadersSign::TextFor(std::vector<DatabaseObject> rows) {
    // A row whose time is missing, not text or unreadable gets the earliest time there is and so
    // sorts behind the dated ones.
    const auto wonAt = [](const DatabaseObject& row) {
        const DatabaseObject::Value won = row.GetValue("won", std::string());
        const std::string* text = std::get_if<std::string>(&won);
        return (text ? ParseTime(*text) : std::nullopt).value_or(UtcTime::min());
    };
    // Newest first. The sort is stable, so rows with equal times, the undated ones among them,
    // keep the order in which they were loaded.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const DatabaseObject& a, const DatabaseObject& b) { return wonAt(a) > wonAt(b); });
    std::string text = "<size=120%>Past Winnings</size>";
    // Cut off after sorting, so the rows that are dropped are the oldest of those loaded.
    for (std::size_t i = 0; i < rows.size() && i < RowsShown; ++i) {
        const DatabaseObject::Value player = rows[i].GetValue("player", std::string());
        const DatabaseObject::Value coin = rows[i].GetValue("coin", 0.0);
        const std::string* name = std::get_if<std::string>(&player);
        const double* coins = std::get_if<double>(&coin);
        // A row with damaged fields still takes a line: a name that is not text is left blank, and
        // coins that are not a number show as 0.
        text += "\n" + RichText::Escape(name ? *name : std::string()) + ": " +
                ToCommaString(coins ? Truncate<std::uint32_t>(*coins) : 0u);
    }
    return text;
}

void KingOfTheHillPreviousLeadersSign::OnStart() {
    if (Winnings_txt) Winnings_txt->SetText(Loading);
    if (NetworkService::PrimaryService()) return Load();
    // A scene that is up before the local player waits for the player's sign-in.
    NetworkService::PrimaryConnectedToServiceDispatcher->Add(this, [this] {
        // Removed first, so that a later sign-in does not load the list again.
        NetworkService::PrimaryConnectedToServiceDispatcher->Remove(this);
        Load();
    });
}

void KingOfTheHillPreviousLeadersSign::Load() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service) return;
    service->QueueOnConnectedAction({this, [this] {
                                         // The action may run long after it was queued, so the
                                         // service and its client are looked up again and not
                                         // captured.
                                         const Ref<NetworkService> primary = NetworkService::PrimaryService();
                                         const Ref<Client> client = primary ? primary->TheClient() : nullptr;
                                         if (!client) return;
                                         // RowsRead limits what is fetched and RowsShown what is
                                         // printed; the sorting by time is done here, on the
                                         // fetched rows alone.
                                         client->Database.LoadRange("KOTH", {}, {"player", "coin", "won"}, RowsRead,
                                                                    {this, [this](const DatabaseRows& rows) {
                                                                         if (Winnings_txt)
                                                                             Winnings_txt->SetRichText(TextFor(rows));
                                                                     }});
                                     }});
}

}  // namespace vh
