#include "localserver/families/families.h"

namespace vh::server {

void AddFamilies(World& world) {
    // First, so that a newcomer hears of the players before it hears what they ride, hold or cast.
    AddPresence(world);

    AddAppearance(world);
    AddArchery(world);
    AddBank(world);
    AddCharacterCreation(world);
    AddChat(world);
    AddCoinMagnet(world);
    AddDrops(world);
    AddEnemies(world);
    AddEmeralds(world);
    AddEmeraldShop(world);
    AddEquipment(world);
    AddFriends(world);
    AddGuilds(world);
    AddGunman(world);
    AddItemUse(world);
    AddMounts(world);
    AddProgress(world);
    AddRankings(world);
    AddShop(world);
    AddStoryFlags(world);
    AddTrades(world);
    AddVending(world);
    AddVitals(world);
    AddWhips(world);
    AddWizardry(world);
    AddWorldObjects(world);
}

}  // namespace vh::server
