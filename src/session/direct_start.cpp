/*
 * Takes the player from scene start into the area in a chain of callbacks: sign in, load the stat
 * tables, load the player's row, join. Each step is started by the success of the one before it,
 * and a failure to connect, to load the row or to join is logged and ends the chain.
 */
#include "session/direct_start.h"

#include <cstdlib>

#include "core/helpers/utils.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr const char* PasswordVariable = "VORUNHALE_PASSWORD";

void LogFailure(const std::string& text) { Log::Info("The direct start failed: {}", text); }
void LogError(const BackendException& error) { LogFailure(error.Text()); }

}  // namespace

void DirectStart::OnStart() {
    const char* password = std::getenv(PasswordVariable);
    // An empty variable counts as unset.
    if (!password || !*password) return LogFailure(fmt::format("{} is not set.", PasswordVariable));
    Require<NetworkService>()->Password = password;
    // Signs in at once if the required assets are already there, otherwise when their event is
    // raised.
    Main::RequiredAssetsLoaded() ? SignIn() : Main::RequiredAssetsLoadedDispatcher->Add(this, &DirectStart::SignIn);
}

void DirectStart::SignIn() {
    const auto loadTables = [this] { AllStats::LoadAllStats().Then(this, &DirectStart::LoadRow); };
    Require<NetworkService>()->ConnectToBackend({this, loadTables}, {this, LogFailure});
}

void DirectStart::LoadRow() {
    Require<NetworkService>()->TheClient()->Database.LoadMyPlayerObject({this, &DirectStart::JoinArea},
                                                                        {this, LogError});
}

void DirectStart::JoinArea(const DatabaseObject& row) {
    // The sheet takes the row before the event goes out, so listeners find the player's stats
    // already filled in.
    if (const Ref<PlayerStatsEquips> sheet = Get<PlayerStatsEquips>()) sheet->DataLoaded(row);
    RowLoadedDispatcher.Raise(row);
    Require<NetworkService>()->ConnectToArea(Utils::Area(), {}, {this, LogError});
}

}  // namespace vh
