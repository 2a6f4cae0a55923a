// The encyclopedia's unlocked enemies.
#include "localserver/families/vorupedia.h"

#include "localserver/records/vorupedia.h"

namespace vh::server {

// Add reports whether the type was new, so a repeated kill, like an empty type, sends nothing.
void MeetEnemy(Player& player, const std::string& enemyType) {
    if (enemyType.empty() || !player.Own<Vorupedia>().Enemies.Add(enemyType)) return;
    player.Send("voruEnemy", enemyType);
}

}  // namespace vh::server
