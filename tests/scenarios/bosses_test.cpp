/*
 * Runs BeatTheBoss once for each entry of Arenas, with a level 60 warrior given ample strength and
 * health.
 */
#include "boss_steps.h"

namespace vh::test {
namespace {

TEST(Bosses, EachIsBeatenInItsArenaByAStrongWarrior) {
    for (const Arena& arena : Arenas) {
        // Made anew for each arena, so no fight inherits lost health or a fallen boss.
        TestServer server;
        TestGame game;
        server.AddCharacter("Ada");
        server.Grant("Ada", {.Level = 60});
        server.WriteRow("PlayerObjects", "Ada",
                        {{"weap", "cybo blade_s9"}, {"str", 400.0}, {"tHP", 60000.0}, {"HP", 60000.0}});
        const Ref<Object> ada = server.EnterArea(game, "Ada", arena.Area, arena.Arrival);
        BeatTheBoss(game, server, ada, arena, BuildFolder() / fmt::format("arena{}.png", arena.Area));
    }
}

}  // namespace
}  // namespace vh::test
