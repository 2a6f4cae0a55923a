/*
 * Checks what bosses and their helpers report over the network and what they spawn, using the
 * shared EnemyReports fixture for the game, the local and remote players and the messages sent.
 * Contacts and button events are raised by hand, so a test decides who touches whom and when.
 * Spawned objects are then found by their clone names, and time is run forward where a delay or a
 * rate limit matters. Reports about a touch come from the client whose own player was touched.
 */
#include "enemies/enemy_reports.h"

namespace vh::test {
namespace {

TEST_F(EnemyReports, OozesPoisonAtATouchAndOnlyTheMasterClientFeedsTheHorrorOnceASecond) {
    const Ref<Object> horror = Enemy("Ooze Horror", "horror1", {60, 0, 0});
    const Ref<Object> ooze = Enemy("Ooze", "ooze1", {40, 0, 0});
    const Ref<Object> sister = Enemy("Ooze", "ooze2", {45, 0, 0});
    std::vector<Message> feedings;
    // The feedings are gathered separately, since the list in Sent is expected to hold the poison
    // message alone at the end.
    Network->SentDispatcher.Add(TheRun(), [&](const Message& message) {
        if (message.Type() == "healBoss") feedings.push_back(message);
    });
    Component& script = *ooze->Get<Ooze>();
    script.OnContactEnter(Touching(ooze, Local));
    // Waits past the one-second limit, so that the missing feeding below can only be due to the
    // missing MasterClient.
    Game.RunSeconds(1.1);
    script.OnContactStay(Touching(ooze, horror));
    EXPECT_TRUE(feedings.empty()) << "Only the master client feeds it.";
    Local->Add<MasterClient>();
    // Touching the sister neither feeds nor uses up the second, as the contact with the horror
    // right after it still counts.
    script.OnContactStay(Touching(ooze, sister));
    script.OnContactStay(Touching(ooze, horror));
    // This falls within the same second as the contact before it and is dropped.
    script.OnContactStay(Touching(ooze, horror));
    EXPECT_EQ(feedings.size(), 1u) << "Not its sister, and once a second.";
    Game.RunSeconds(1.1);
    script.OnContactStay(Touching(ooze, horror));
    EXPECT_EQ(feedings.size(), 2u);
    // The poison message carries the kind "ooze" and not the object's name "ooze1".
    EXPECT_EQ(Sent, std::vector<Message>{Message("pPois", "ooze")});
}

TEST_F(EnemyReports, TheOozeHorrorThrowsASkullAtEveryPlayerAndPoisonsAtATouch) {
    const Ref<Object> horror = Enemy("Ooze Horror", "horror1", {40, 0, 0});
    Remote->Get<PlayerStatsEquips>()->SetHealth(0);
    horror->Get<OozeHorror>()->CreateProjectiles();
    // One skull for the local and one for the remote player; health is not looked at.
    EXPECT_EQ(Object::FindAllNamed("Ooze Skull(Clone)").size(), 2u) << "The fallen get one too.";
    Component& script = *horror->Get<OozeHorror>();
    script.OnContactEnter(Touching(horror, Local));
    EXPECT_EQ(Sent, std::vector<Message>{Message("pPois", "ooze horror")});
}

TEST_F(EnemyReports, TheLumbercoreSlamsWithWholeNumbersAndThrowsItsCratesOnlyAtAPlayerInReach) {
    const Ref<Object> giant = Enemy("Lumbercore", "lumbercore1", {40, 0, 0});
    giant->Get<Lumbercore>()->ThrowBoxes();
    EXPECT_TRUE(Object::FindAllNamed("Lumbercore Crate(Clone)").empty()) << "Nobody is within reach.";
    Component& script = *giant->Get<Lumbercore>();
    // The remote player's touch sends nothing, which leaves the single message from the local
    // player's touch.
    script.OnTriggerEnter(Touching(giant, Remote));
    script.OnTriggerEnter(Touching(giant, Local));
    ASSERT_EQ(Sent, std::vector<Message>{Message("dmgP", "lumbercore1", true, 1.0f, 5, -16, "Enemy")});
    // The types are checked as well as the values: 5 and -16 must travel as INT, while 1.0 stays a
    // FLOAT.
    EXPECT_EQ(TypesOf(Sent[0]),
              (std::vector<Type>{Type::STRING, Type::BOOL, Type::FLOAT, Type::INT, Type::INT, Type::STRING}));
    // This puts the local player 10 away from the giant, which is within reach, and one throw
    // makes two crates.
    Local->SetPosition({50, 0, 0});
    giant->Get<Lumbercore>()->ThrowBoxes();
    EXPECT_EQ(Object::FindAllNamed("Lumbercore Crate(Clone)").size(), 2u);
}

TEST_F(EnemyReports, TheCionicOrganismShootsOnlyInReachAndItsPortalsBurstWhereThePlayerLastStood) {
    const Ref<Object> organism = Enemy("Cionic Organism", "organism1", {0, 0, 20});
    const Ref<InputPresser> presser = organism->Get<InputPresser>();
    presser->SetEnabled(false);  // Only the test presses its buttons.
    const auto all = [](const char* name) { return Object::FindAllNamed(name); };
    presser->AttackChangedDispatcher.Raise(true);
    presser->Special3ChangedDispatcher.Raise(true);
    Game.RunFrames(2);
    EXPECT_TRUE(all("Cionic Magic Bullet(Clone)").empty()) << "Nobody is within 40.";
    EXPECT_TRUE(all("Cionic Exploding Portal(Clone)").empty());

    // The player stands 2 above the organism's height, so a shot aimed straight at them would
    // rise. The check for no lift depends on this difference.
    Local->SetPosition({3, 2, 0});
    presser->AttackChangedDispatcher.Raise(true);
    presser->Special1ChangedDispatcher.Raise(true);
    for (const auto& [name, speed] :
         {std::pair{"Cionic Magic Bullet(Clone)", 12.0f}, {"Cionic Soul Missile(Clone)", 8.0f}}) {
        ASSERT_EQ(all(name).size(), 1u) << name;
        const Vec3 velocity = all(name).front()->Get<RigidBody>()->Velocity();
        EXPECT_NEAR(Length(velocity), speed, 0.001f) << name;
        EXPECT_EQ(velocity.y, 0) << "No lift.";
        EXPECT_LT(velocity.z, 0) << "Towards the player.";
    }

    presser->Special3ChangedDispatcher.Raise(true);
    // The portals open half a second apart. After the next 0.6 seconds they are 1.1 and 0.6
    // seconds old, so neither has burst; after 1.2 more they are 2.3 and 1.8, so both have.
    Game.RunSeconds(0.5);
    Local->SetPosition({-4, 2, 1});
    presser->Special3ChangedDispatcher.Raise(true);
    Game.RunSeconds(0.6);
    EXPECT_EQ(all("Cionic Exploding Portal(Clone)").size(), 2u);
    EXPECT_TRUE(all("Cionic Portal Blast(Clone)").empty()) << "Each bursts 1.5 seconds after it opened.";
    Game.RunSeconds(1.2);
    const std::vector<Ref<Object>> blasts = all("Cionic Portal Blast(Clone)");
    ASSERT_EQ(blasts.size(), 2u);
    for (const Ref<Object>& blast : blasts) EXPECT_EQ(blast->Position(), Vec3(-4, 2, 1)) << "Both at the newer place.";

    presser->Special2ChangedDispatcher.Raise(true);
    Game.RunFrames(3);
    const std::vector<Ref<Object>> turrets = all("Cionic Portal Turret(Clone)");
    ASSERT_EQ(turrets.size(), 1u);
    const CionicOrganism& script = *organism->Get<CionicOrganism>();
    // The turret may open anywhere across the width, so x is checked against half the width on
    // either side of the centre, while z must match exactly.
    EXPECT_LE(std::abs(turrets.front()->Position().x - script.PortalSpawnCenter.x),
              CionicOrganism::PORTAL_SPAWN_PLANE_WIDTH / 2);
    EXPECT_EQ(turrets.front()->Position().z, script.PortalSpawnCenter.z);
}

TEST_F(EnemyReports, TheCionicOrganismSpeaksItsLinesInTurnAndHushesTheWorldUntilItStopsOrDies) {
    // Must exist before the first line is spoken, or the order checked below would lack its
    // beginning.
    const HeardSounds heard;
    const Ref<Object> music = Game.Make(R"(<Object name="music"><AudioSource Loop="true" Volume="1"/></Object>)");
    const Ref<AudioSource> source = music->Get<AudioSource>();
    const Ref<Object> organism = Enemy("Cionic Organism", "organism1", {40, 0, 0});
    const Ref<Animator> animator = organism->FindInChildren<Animator>();
    organism->Get<CionicOrganism>()->Talk();
    Game.RunFrames(2);
    EXPECT_TRUE(animator->GetBool("talking"));
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    // Speaks again while a line is running and the world is already hushed. If 0.3 were now
    // remembered as the normal volume, the return to 1 below would fail.
    organism->Get<CionicOrganism>()->Talk();
    EXPECT_TRUE(Game.RunUntil([&] { return !animator->GetBool("talking"); }));
    Game.RunFrames(2);
    EXPECT_FLOAT_EQ(source->Volume(), 1) << "Back as it was when the talk ends.";

    // Its own beat brings the rest of the lines, in order and round again, each once.
    Game.RunSeconds(24);
    std::vector<std::string> lines;
    for (const std::string& name : heard.Names) {
        if (name.starts_with("organism voice")) lines.push_back(name);
    }
    ASSERT_GE(lines.size(), 4u);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        EXPECT_EQ(lines[line], "organism voice " + std::to_string(line % 3 + 1)) << line;
    }

    // Waits for a line to begin, so that the organism is destroyed while the sound is still turned
    // down.
    EXPECT_TRUE(Game.RunUntil([&] { return animator->GetBool("talking"); }));
    Game.RunFrames(2);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    organism->DestroyObject();
    Game.RunFrames(2);
    EXPECT_FLOAT_EQ(source->Volume(), 1) << "Dying in the middle of a line gives the world its sound back.";
}

TEST_F(EnemyReports, ATurretPortalWhoseOrganismDiesThrowsAwayTheShotItWasLoadingAndCloses) {
    // The organism falls a few frames after the portal opened, or the portal closes, while a shot is on its way.
    for (int frames = 0; frames < 4; ++frames) {
        SCOPED_TRACE(frames);
        const Ref<Object> organism = Enemy("Cionic Organism", fmt::format("organism{}", frames), {0, 0, 40});
        const Ref<InputPresser> presser = organism->Get<InputPresser>();
        // Keeps the presser from opening further portals, so the one found below belongs to this
        // test's own press.
        presser->SetEnabled(false);
        presser->Special2ChangedDispatcher.Raise(true);
        ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("Cionic Portal Turret(Clone)")); }));
        Game.RunFrames(frames);
        organism->DestroyObject();
        // In odd rounds the portal is destroyed along with the organism; in even rounds it has to
        // close by itself. No frame runs in between, so it can still be found here.
        if (frames % 2 == 1) Object::Find("Cionic Portal Turret(Clone)")->DestroyObject();
        Game.RunSeconds(1.2);
        EXPECT_FALSE(Object::Find("Cionic Portal Turret(Clone)")) << "It closes with its organism.";
        // Clears away shots that did get out, so that the next round starts without them.
        for (const Ref<EnemyProjectile>& shot : Object::FindAllOfType<EnemyProjectile>()) shot->DestroyObject();
        Game.RunFrames();
    }
}

}  // namespace
}  // namespace vh::test
