#include "localserver/families/families.h"

namespace vh::server {

void AddFamilies(World& world) {
    // First, so that a newcomer hears of the players before it hears what they ride, hold or cast.
    AddPresence(world);

    AddAppearance(world);
    AddArchery(world);
    AddBank(world);
    AddBillboards(world);
    AddCharacterCreation(world);
    AddChat(world);
    AddCoinMagnet(world);
    AddDonationDrone(world);
    AddDrops(world);
    AddDrums(world);
    AddEnemies(world);
    AddEmeralds(world);
    AddEmeraldShop(world);
    AddEquipment(world);
    AddFriends(world);
    AddGuilds(world);
    AddGuildHub(world);
    AddGunman(world);
    AddItemUse(world);
    AddKingOfTheHill(world);
    AddMechanisms(world);
    AddMounts(world);
    AddOutposts(world);
    AddProgress(world);
    AddRankings(world);
    AddSeats(world);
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
