/*
 * Declares the registration functions through which each family of messages attaches itself to a
 * world, along with `AddFamilies`, which calls them all. Each one takes the world by reference and
 * returns nothing, so whatever it sets up has to be stored in that world. A new family needs both
 * a declaration here and a call in `AddFamilies`, or its messages stay without handlers.
 */
#pragma once

namespace vh::server {

class World;

/// Adds the handlers, hooks, routes and seeds of every family of messages.
void AddFamilies(World& world);

// Keep these, and the calls in `AddFamilies`, in alphabetical order.
void AddAppearance(World& world);
void AddArchery(World& world);
void AddBank(World& world);
void AddBillboards(World& world);
void AddCharacterCreation(World& world);
void AddChat(World& world);
void AddCoinMagnet(World& world);
void AddDonationDrone(World& world);
void AddDrops(World& world);
void AddDrums(World& world);
void AddEnemies(World& world);
void AddEmeralds(World& world);
void AddEmeraldShop(World& world);
void AddEquipment(World& world);
void AddFriends(World& world);
void AddGuilds(World& world);
void AddGuildHub(World& world);
void AddGunman(World& world);
void AddItemUse(World& world);
void AddKingOfTheHill(World& world);
void AddMechanisms(World& world);
void AddMounts(World& world);
void AddOutposts(World& world);
// The one exception to the alphabetical order of the calls: `AddFamilies` runs it before all
// others.
void AddPresence(World& world);
void AddProgress(World& world);
void AddRankings(World& world);
void AddSeats(World& world);
void AddShop(World& world);
void AddStoryFlags(World& world);
void AddTrades(World& world);
void AddVending(World& world);
void AddVitals(World& world);
void AddWhips(World& world);
void AddWizardry(World& world);
void AddWorldObjects(World& world);

}  // namespace vh::server
