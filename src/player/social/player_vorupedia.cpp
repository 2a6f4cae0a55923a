/*
 * Holds the local player's unlocked enemies, read from the stored row once connected and extended
 * by one name with each "voruEnemy" message.
 */
#include "player/social/player_vorupedia.h"

#include "session/network_service.h"

namespace vh {

void PlayerVorupedia::OnStart() {
    const Ref<NetworkService> service = Require<NetworkService>();
    service->NewMessageDispatcher.Add(this, "voruEnemy", &PlayerVorupedia::Unlock);
    service->QueueOnConnectedAction({this, [this] {
                                         Require<NetworkService>()->TheClient()->Database.Load(
                                             "Vorupedias", Name(), {this, &PlayerVorupedia::ReadRow});
                                     }});
}

void PlayerVorupedia::ReadRow(const std::optional<DatabaseObject>& row) {
    // The row's names replace the current list; without a row it stays as it is.
    if (row) m_UnlockedEnemies = SplitList(row->GetString("enemies", ""));
}

void PlayerVorupedia::Unlock(const Message& message) { m_UnlockedEnemies.push_back(message.GetString(0)); }

}  // namespace vh
