/*
 * Kills two kinds of enemy in one room and checks that each kill announces its page and that the
 * stored list names both in the order they fell.
 */
#include "support/bare_client.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

constexpr int ProvingGrounds = 90;

/// Hits the first enemy of that kind in the room until it dies, and gives the encyclopedia's news of the kill.
std::vector<std::string> Kill(BareClient& client, const std::vector<Message>& spawns, std::string_view kind) {
    std::vector<std::string> unlocked;
    for (const Message& spawn : spawns) {
        if (spawn.GetString(1) != kind) continue;
        for (int hit = 0; hit < 200; ++hit) {
            // The spawn message carries the enemy's id first and its kind second; the id is what a
            // blow names.
            client.Send("dmgE", spawn.GetString(0), 15.f, 10, 0, true);
            bool died = false;
            for (const Message& each : client.Take()) {
                if (each.Type() == "voruEnemy") unlocked.push_back(each.GetString(0));
                // The third value of eDmg is the health left. The loop does not stop at 0, so a
                // voruEnemy message later in the same batch is still collected.
                if (each.Type() == "eDmg" && each.GetUInt(2) == 0) died = true;
            }
            if (died) return unlocked;
        }
    }
    ADD_FAILURE() << "No " << kind << " died.";
    return unlocked;
}

TEST(ServerVorupedia, TheFirstKillOfEachKindUnlocksItsPage) {
    TestServer server;
    server.AddCharacter("Ada");
    BareClient ada(server, "Ada", ProvingGrounds);
    // Taken once and used for both kills, because a second Take would not return the same spawns.
    const std::vector<Message> spawns = ada.Take("e");
    EXPECT_THAT(Kill(ada, spawns, "crab"), ElementsAre("crab"));
    EXPECT_THAT(Kill(ada, spawns, "logon"), ElementsAre("logon"));
    EXPECT_EQ(server.ReadRow("Vorupedias", "Ada").Text("enemies"), "crab,logon");
}

}  // namespace
}  // namespace vh::test
