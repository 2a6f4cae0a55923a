/*
 * Checks what enemies report when they hurt the local player: at which moment, how often, and with
 * which throw and extra values. Most tests play an animation, run frames so that the enemy's
 * script sees the new state, call its contact callback by hand and compare the collected messages
 * in order. Several callbacks are called more than once on purpose, to show that one attack gives
 * one report. Other tests start from a room message, a button press or a direct call, and look at
 * the objects that appear.
 */
#include "enemies/enemy_reports.h"

namespace vh::test {
namespace {

// Takes four kinds whose reports differ in throw, flag or value types, and compares them in the
// order in which they were caused.
TEST_F(EnemyReports, EachKindReportsWithItsOwnWireTypes) {
    const Ref<Object> logon = Enemy("Logon", "logon1");
    logon->SetScaleX(-1);
    Component& logonScript = *logon->Get<Logon>();
    // The remote player is touched first and must add nothing; otherwise there would be five
    // reports below instead of four.
    logonScript.OnTriggerEnter(Touching(logon, Remote));
    logonScript.OnTriggerEnter(Touching(logon, Local));
    const Ref<Object> claystone = Enemy("Claystone", "clay1", {10, 0, 0});
    static_cast<Component&>(*claystone->Get<Claystone>()).OnTriggerEnter(Touching(claystone, Local));
    const Ref<Object> hunter = Enemy("Diamondback Hunter", "hunter1", {20, 0, 0});
    // The two distances enclose the edge of the special attack's reach: 2.9 reports and 2.91 does
    // not, so the hunter appears once in Sent.
    hunter->SetPosition(Local->Position() + Vec3(2.9f, 0, 0));
    hunter->Get<DiamondbackHunter>()->CheckDamageNearbyForSpecial();
    hunter->SetPosition(Local->Position() + Vec3(2.91f, 0, 0));
    hunter->Get<DiamondbackHunter>()->CheckDamageNearbyForSpecial();
    const Ref<Object> roach = Enemy("Gal Roach", "roach1", {30, 0, 0});
    roach->SetPosition(Local->Position() + Vec3(3.9f, 0, 0));
    roach->Get<GalRoach>()->Stomped();

    ASSERT_EQ(Sent.size(), 4u) << testing::PrintToString(Sent);
    EXPECT_EQ(Sent[0], Message("dmgP", "logon1", false, -6.0f, 2.0f, 3.0f, "Enemy")) << "Thrown the way it faces.";
    EXPECT_EQ(Sent[1], Message("dmgP", "clay1", true, 0, 0, 0, "Enemy"));
    // The Claystone sends its zero throw as integers, not floats, so the types are checked as well
    // as the values.
    EXPECT_EQ(TypesOf(Sent[1]),
              (std::vector<Type>{Type::STRING, Type::BOOL, Type::INT, Type::INT, Type::INT, Type::STRING}));
    // The hunter keeps the player's own velocity and adds one float, 1.3, after the six common
    // values.
    EXPECT_EQ(Sent[2], Message("dmgP", "hunter1", true, PlayerVelocity, "Enemy", 1.3f));
    EXPECT_EQ(Sent[3], Message("dmgP", "roach1", true, PlayerVelocity, "Enemy"));
}

// Tries three ways of reporting, each of which has to find its service differently, after the
// connection is gone.
TEST_F(EnemyReports, OnceTheRoomConnectionHasEndedWhatEnemiesDoToThePlayerIsToldToNobodyAndLogsNothing) {
    const Ref<Object> roach = Enemy("Gal Roach", "roach1", {30, 0, 0});
    const Ref<Object> logon = Enemy("Logon", "logon1");
    const Ref<Object> horror = Enemy("Ooze Horror", "horror1", {60, 0, 0});
    const Ref<Object> ooze = Enemy("Ooze", "ooze1", {40, 0, 0});
    Local->Add<MasterClient>();
    Network->GracefullyDisconnect();
    // Waits until the room's side has noticed the end, so that the attacks below surely come after
    // it.
    EXPECT_TRUE(Room.SeesHangUp());

    // A stomp finds the player among all players, a ram by what it touched, a feeding through the primary service.
    roach->SetPosition(Local->Position() + Vec3(1, 0, 0));
    roach->Get<GalRoach>()->Stomped();
    static_cast<Component&>(*logon->Get<Logon>()).OnTriggerEnter(Touching(logon, Local));
    Game.RunSeconds(1.1);
    static_cast<Component&>(*ooze->Get<Ooze>()).OnContactStay(Touching(ooze, horror));
    Game.RunFrames();
    EXPECT_TRUE(Sent.empty()) << testing::PrintToString(Sent);
}

// Each of the two attacks brings five contacts with the local player and one with the remote one.
// Twelve contacts in all must give two reports.
TEST_F(EnemyReports, ACrabNipsOnceForEachAttackAndNamesItsDamageKind) {
    const Ref<Object> crab = Enemy("Crab", "crab1");
    // Comes back as the last value of the report, one byte, behind an integer 1.
    crab->Get<Crab>()->DmgType = 3;
    const Ref<Animator> animator = crab->FindInChildren<Animator>();
    Component& script = *crab->Get<Crab>();
    for (int attack = 0; attack < 2; ++attack) {
        // Playing the attack again after 0.7 seconds starts a new attack, which may nip again.
        animator->Play("Attacking");
        Game.RunFrames();
        for (int step = 0; step < 5; ++step) script.OnContactStay(Touching(crab, Local));
        script.OnContactStay(Touching(crab, Remote));
        Game.RunSeconds(0.7);
    }
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[0], Message("dmgP", "crab1", false, PlayerVelocity, "Enemy", 1, std::uint8_t{3}));
    EXPECT_EQ(TypesOf(Sent[0]), HeadAnd({Type::INT, Type::BYTE}));
}

// The frog is touched once before its attack animation and once during it. Together the two
// contacts must give one poison message and one bite, in that order.
TEST_F(EnemyReports, FrogsPoisonBeforeTheyBiteAndBeastsHurtOnlyWhileCharging) {
    const Ref<Object> frog = Enemy("Great Frog", "frog1");
    Component& bite = *frog->Get<GreatFrog>();
    bite.OnContactEnter(Touching(frog, Local));
    frog->FindInChildren<Animator>()->Play("Attacking");
    Game.RunFrames();
    bite.OnContactEnter(Touching(frog, Local));
    const Ref<Object> beast = Enemy("Feral Beast", "beast1", {10, 0, 0});
    // The beast is touched while running, and its report carries 0.6 as an extra float.
    beast->FindInChildren<Animator>()->Play("Running");
    Game.RunFrames();
    static_cast<Component&>(*beast->Get<FeralBeast>()).OnContactEnter(Touching(beast, Local));

    ASSERT_EQ(Sent.size(), 3u) << testing::PrintToString(Sent);
    // Poison names the kind of enemy, "great frog", while the bite names the single enemy,
    // "frog1".
    EXPECT_EQ(Sent[0], Message("pPois", "great frog"));
    EXPECT_EQ(Sent[1], Message("dmgP", "frog1", false, PlayerVelocity, "Enemy"));
    EXPECT_EQ(Sent[2], Message("dmgP", "beast1", false, PlayerVelocity, "Enemy", 0.6f));
}

// Follows the coconut with a target in reach and with nobody alive, then checks that a touch still
// throws the player.
TEST_F(EnemyReports, ALeaflingLobsACoconutAtTheNearestLivingPlayerAndStillRamsLikeALogon) {
    const Ref<Object> leafling = Enemy("Leafling", "leaf1", Local->Position() + Vec3(0, 0, 4));
    leafling->Get<Leafling>()->CreateCoconut();
    const auto coconuts = Object::FindAllNamed("Leafling Coconut(Clone)");
    ASSERT_EQ(coconuts.size(), 1u);
    EXPECT_EQ(coconuts[0]->Position(), leafling->Position() + Vec3(0, 0.7f, 0));
    // The aim is a unit vector towards the player, lifted by 0.2 and then multiplied by 10. Here
    // the way to her is (0, -0.7, -4), about (0, -0.172, -0.985) as a unit vector, so the coconut
    // flies at about (0, 0.28, -9.85). The lift is added after normalizing, so the speed is not
    // exactly 10.
    const Vec3 aim = Normalized(Local->Position() - coconuts[0]->Position()) + Vec3(0, 0.2f, 0);
    // Read before another frame runs, so that gravity has not yet changed it.
    const Vec3 velocity = coconuts[0]->Get<RigidBody>()->Velocity();
    EXPECT_NEAR(Distance(velocity, aim * 10.0f), 0, 1e-4);
    // CreateCoconut has already called Init, and a projectile takes it just once.
    EXPECT_THROW(coconuts[0]->Get<EnemyProjectile>()->Init(leafling->Get<EnemyInfo>(), false),
                 AlreadyInitializedException);
    // Cleared away so that the next search by name finds the second coconut alone.
    coconuts[0]->DestroyObject();
    Game.RunFrames();

    // Both players have to be dead, since either one could otherwise be a target.
    Local->Get<PlayerStatsEquips>()->SetHealth(0);
    Remote->Get<PlayerStatsEquips>()->SetHealth(0);
    leafling->Get<Leafling>()->CreateCoconut();
    const auto dropped = Object::FindAllNamed("Leafling Coconut(Clone)");
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->Get<RigidBody>()->Velocity(), Vec3(0)) << "Nobody alive in reach: it just drops.";

    Local->Get<PlayerStatsEquips>()->SetHealth(10);
    static_cast<Component&>(*leafling->Get<Leafling>()).OnTriggerEnter(Touching(leafling, Local));
    // The ram replaces x with 5 and keeps the player's y and z. The leafling is not mirrored, so x
    // is positive.
    EXPECT_EQ(Sent, std::vector<Message>{Message("dmgP", "leaf1", false, 5.0f, 2.0f, 3.0f, "Enemy")});
}

// Checks the pounce first and then the claim on food, which goes out as a message type that Sent
// does not collect.
TEST_F(EnemyReports, ANightStalkerPouncesWithKnockDownAndOnlyTheMasterClientClaimsItsFood) {
    const Ref<Object> stalker = Enemy("Night Stalker", "stalker1", {40, 0, 0});
    // Mirrored, so the throw goes towards negative x: -8 in place of the player's own 1.
    stalker->SetScaleX(-1);
    Component& script = *stalker->Get<NightStalker>();
    script.OnTriggerEnter(Touching(stalker, Remote));
    script.OnTriggerEnter(Touching(stalker, Local));
    EXPECT_EQ(Sent, std::vector<Message>{Message("dmgP", "stalker1", true, -8.0f, 2.0f, 3.0f, "Enemy")});

    std::vector<Message> claims;
    Network->SentDispatcher.Add(TheRun(), [&](const Message& message) {
        if (message.Type() == "eEatItem") claims.push_back(message);
    });
    const Ref<Object> apple = Instantiate("Item Drop", Placement(stalker->Position() + Vec3(2.5f, 0, 0)));
    apple->Get<RigidBody>()->UseGravity = false;
    apple->Get<ItemDrop>()->Init("apple", 0, "", "");
    // The claim must carry the object's name, so it gets one that differs from the item's,
    // "apple".
    apple->SetName("drop7");
    Game.RunFrames();
    // The same call is made twice, and nothing but the MasterClient component changes in between.
    stalker->Get<NightStalker>()->CheckEatFood();
    EXPECT_TRUE(claims.empty()) << "Only the master client claims it.";
    Local->Add<MasterClient>();
    stalker->Get<NightStalker>()->CheckEatFood();
    EXPECT_EQ(claims, std::vector<Message>{Message("eEatItem", "stalker1", "drop7")});
}

// A contact outside the tail attack gives a plain hit. A contact during it gives the same hit
// followed by poison, which names the kind "scorpee" and not "scorpee1".
TEST_F(EnemyReports, AScorpeeNipsAndItsTailStingPoisonsWithItsKind) {
    const Ref<Object> scorpee = Enemy("Scorpee", "scorpee1", {40, 0, 0});
    Component& script = *scorpee->Get<Scorpee>();
    script.OnTriggerEnter(Touching(scorpee, Local));
    scorpee->FindInChildren<Animator>()->Play("Tail Attacking");
    Game.RunFrames();
    script.OnTriggerEnter(Touching(scorpee, Local));
    EXPECT_EQ(Sent, (std::vector<Message>{Message("dmgP", "scorpee1", false, 7.0f, 2.0f, 3.0f, "Enemy"),
                                          Message("dmgP", "scorpee1", false, 7.0f, 2.0f, 3.0f, "Enemy"),
                                          Message("pPois", "scorpee")}));
}

// Four contacts give two reports: the one before the sprint does not count, and the second one in
// the same charge is ignored.
TEST_F(EnemyReports, AnAurochBeetleThrowsEachPlayerOnceACharge) {
    const Ref<Object> beetle = Enemy("Auroch Beetle", "beetle1", {40, 0, 0});
    beetle->SetScaleX(-1);
    Component& script = *beetle->Get<AurochBeetle>();
    script.OnContactEnter(Touching(beetle, Local));
    EXPECT_TRUE(Sent.empty()) << "Only a sprint throws.";
    beetle->FindInChildren<Animator>()->Play("Sprinting");
    Game.RunFrames();
    script.OnContactEnter(Touching(beetle, Local));
    script.OnContactEnter(Touching(beetle, Local));
    // Starting a new charge forgets who was already thrown. The animation goes on sprinting, so
    // nothing else opens the way for the second report.
    beetle->Get<AurochBeetle>()->StartCharge();
    script.OnContactEnter(Touching(beetle, Local));
    const Message throwing("dmgP", "beetle1", true, -12.0f, 2.0f, 3.0f, "Enemy");
    EXPECT_EQ(Sent, (std::vector<Message>{throwing, throwing}));
}

// The ride begins with a message from the room and ends without one, when the mount is destroyed.
TEST_F(EnemyReports, AnAzulongsBreathSparesItsRiderAndTheRideEndsWithTheMount) {
    const Ref<Object> azulong = Enemy("Azulong", "azulong1", {40, 0, 0});
    const Ref<PlayerStatsEquips> ada = Local->Get<PlayerStatsEquips>();
    // The rider's name comes first and the mount's second.
    Network->Dispatch(Message("rideE", "Ada", "azulong1"));
    Game.RunFrames();
    EXPECT_EQ(RideableEnemy::IsRidingEnemy(*ada), azulong->Get<RideableEnemy>());
    // The rider is the one player whom the breath leaves out.
    EXPECT_EQ(azulong->Get<Azulong>()->NoAttackPlayer, ada);
    // Her collider is off while she rides, so it has to be switched on again when the ride ends.
    EXPECT_FALSE(Local->Get<Collider>()->IsEnabled());
    EXPECT_LT(Distance(Local->Position(), azulong->Child("saddle")->Position()), 0.01f) << "She sits in the saddle.";

    // Noted while she still sits in the saddle, because the landing place is measured from there.
    const float z = Local->Position().z;
    azulong->DestroyObject();
    Game.RunFrames(2);
    EXPECT_FALSE(RideableEnemy::IsRidingEnemy(*ada));
    EXPECT_TRUE(Local->Get<Collider>()->IsEnabled());
    EXPECT_FLOAT_EQ(Local->Position().z, z - 0.4f) << "She lands a little nearer the viewer.";
}

TEST_F(EnemyReports, APetuniaBitesOnceAnAttackAndThrowsThePlayerTheWayItFaces) {
    const Ref<Object> petunia = Enemy("Petunia", "petunia1", {40, 0, 0});
    auto& plant = *petunia->Get<Petunia>();
    Component& script = plant;
    // Goes back to standing for one step before biting, so that the second call counts as a new
    // attack and not as the first one going on. Each bite touches the player twice and must report
    // once.
    const auto bite = [&] {
        petunia->FindInChildren<Animator>()->Play("Standing");
        Game.RunSteps(1);
        petunia->FindInChildren<Animator>()->Play("Biting");
        Game.RunFrames();
        script.OnTriggerEnter(Touching(petunia, Local));
        script.OnTriggerEnter(Touching(petunia, Local));
    };
    bite();
    // Turning both ways round flips both signs: the throw goes from (8, 0, -8) to (-8, 0, 8).
    plant.SetFacingForward(false);
    plant.SetFacingRight(false);
    bite();
    EXPECT_EQ(Sent, (std::vector<Message>{Message("dmgP", "petunia1", false, 8.0f, 0, -8.0f, "Enemy"),
                                          Message("dmgP", "petunia1", false, -8.0f, 0, 8.0f, "Enemy")}));
    // Index 3 is the y part, behind the name, the flag and x. It goes out as an integer while x
    // and z are floats.
    EXPECT_EQ(Sent[0].PropertyDataTypes()[3], Type::INT);
    EXPECT_EQ(petunia->Angles().y, 180.0f) << "Facing back, it turns round.";
}

// The shock is delayed, so the test looks at Sent once right after the zaps and once half a second
// later.
TEST_F(EnemyReports, APuffMonsterShocksEveryLocalPlayerInRangeAMomentAfterEachZap) {
    Game.Make(R"(<Object name="camera" position="3 1 -38"><Camera/></Object>)");
    // Three units away is still in range. The remote player is more than ten away.
    const Ref<Object> puff = Enemy("Puff Monster", "puff1", Local->Position() + Vec3(3, 0, 0));
    Game.RunFrames();
    puff->Get<PuffMonster>()->CreateElectric();
    // The second zap starts before the first shock has come, and neither may replace the other.
    puff->Get<PuffMonster>()->CreateElectric();
    EXPECT_TRUE(Sent.empty()) << "The shock follows the zap.";
    Game.RunSeconds(0.5);
    const Message shock = Message("dmgP", "puff1", false, PlayerVelocity, "Enemy").Add(1, std::uint8_t{3});
    EXPECT_EQ(Sent, (std::vector<Message>{shock, shock})) << "At the edge of its range, once for each zap.";
}

// Touches each leaper twice during its attack, which must give one report each. The Dumtillian's
// trigger then adds a third.
TEST_F(EnemyReports, ShagdawsLeapAndStrikeWithTheirKindAndDumtilliansThrowDownAtATouch) {
    const Ref<Object> shagdaw = Enemy("Shagdaw", "shagdaw1", {40, 0, 0});
    const Ref<Object> dumtillian = Enemy("Dumtillian", "dumtillian1", {50, 0, 0});
    for (const Ref<Object>& leaper : {shagdaw, dumtillian}) {
        leaper->FindInChildren<Animator>()->Play("Attacking");
        Game.RunFrames();
        // This lookup finds the Dumtillian's script as well, so one loop serves both kinds.
        Component& script = *leaper->Get<Shagdaw>();
        script.OnContactEnter(Touching(leaper, Local));
        script.OnContactEnter(Touching(leaper, Local));
    }
    Component& dumtillianScript = *dumtillian->Get<Dumtillian>();
    dumtillianScript.OnTriggerEnter(Touching(dumtillian, Local));
    // The Dumtillian's reports set the flag and add an integer and a byte; the Shagdaw's has
    // neither extra.
    const Message thrown = Message("dmgP", "dumtillian1", true, PlayerVelocity, "Enemy").Add(1, std::uint8_t{1});
    EXPECT_EQ(Sent,
              (std::vector<Message>{Message("dmgP", "shagdaw1", false, PlayerVelocity, "Enemy"), thrown, thrown}));
}

// The block's new velocity is the contact's relative velocity times -2, so 4 becomes -8. The
// report carries that velocity and nothing of the player's own.
TEST_F(EnemyReports, ASteelBlockBouncesOffAPlayerTwiceAsFastAndReportsItsNewSpeed) {
    const Ref<Object> block = Enemy("Steel Block", "block1", {40, 0, 0});
    Contact contact = Touching(block, Local);
    // Set by hand, since no real collision happens here to supply it.
    contact.RelativeVelocity = {4, 0, 0};
    Component& script = *block->Get<SteelBlock>();
    script.OnContactEnter(contact);
    EXPECT_EQ(block->Get<RigidBody>()->Velocity(), Vec3(-8, 0, 0));
    EXPECT_EQ(Sent, (std::vector<Message>{Message("dmgP", "block1", true, -8.0f, 0.0f, 0.0f, "Enemy")}));
}

// Mirrored, the guardian throws towards negative x with 10 and leaves y and z to the player. The
// touch on the remote player adds no report.
TEST_F(EnemyReports, ASawGuardiansBladeThrowsThePlayerTheWayItFaces) {
    const Ref<Object> guardian = Enemy("Saw Guardian", "saw1", {40, 0, 0});
    guardian->SetScaleX(-1);
    Component& script = *guardian->Get<SawGuardian>();
    script.OnTriggerEnter(Touching(guardian, Remote));
    script.OnTriggerEnter(Touching(guardian, Local));
    EXPECT_EQ(Sent, std::vector<Message>{Message("dmgP", "saw1", true, -10.0f, 2.0f, 3.0f, "Enemy")});
}

// Three droids stand in a line at x 0, 10 and 20. Neighbours reach each other and the outer two do
// not, which makes two lines and one chain of three.
TEST_F(EnemyReports, DroidsInRangeOfEachOtherFireOnceASecondAndHurtByTheLengthOfTheirChain) {
    std::vector<Ref<Object>> droids;
    for (int i = 0; i < 3; ++i) {
        const Ref<Object> droid =
            Instantiate("Assets/World Prefabs/Enemies/Titanium Droid", Placement({10.0f * i, 0, -20}, NoRotation));
        // They stand where they are put, and fire only when told.
        droid->Get<InputPresser>()->SetEnabled(false);
        // Physics must not move a droid, because the lines and the player's place between them
        // depend on exact positions.
        droid->Get<RigidBody>()->IsKinematic = true;
        droid->Get<vh::Enemy>()->Init(fmt::format("droid{}", i));
        droids.push_back(droid);
    }
    Game.RunSeconds(1.1);  // A scene's droids first fire a second after it loads.
    Local->Get<RigidBody>()->IsKinematic = true;
    // Halfway between the second and third droid and at head height, so that the line between
    // those two passes through her.
    Local->SetPosition({15, droids[0]->Child("head")->Position().y, -20});
    // One physics step, so that her collider is in its new place before the lines are drawn.
    Game.RunSteps(1);
    // All three are asked, so a pair can be asked from both ends and must still get a single line.
    for (const Ref<Object>& droid : droids) droid->Get<TitaniumDroid>()->TryCreateLazer();
    Game.RunFrames(2);
    EXPECT_EQ(Object::FindAllNamed("Droid Laser(Clone)").size(), 2u) << "One line a pair in reach, once a second.";
    // Her body lies across the line of the second pair; three droids in one chain hurt by 1.
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].GetString(0), "droid1");
    // Index 6 is the first value after the six common ones. A chain of three gives 1 here, and the
    // chain of two below gives 0.
    EXPECT_EQ(Sent[0][6], Message::Value(1.0f));

    droids[2]->DestroyObject();
    // Moves her between the two droids that are left, at x 0 and 10.
    Local->SetPosition({5, Local->Position().y, -20});
    // Longer than the one second a droid has to wait before it may fire again.
    Game.RunSeconds(1.1);
    Game.RunSteps(1);
    // Drops whatever was reported during the wait, so that the count below belongs to the next
    // shot.
    Sent.clear();
    droids[0]->Get<TitaniumDroid>()->TryCreateLazer();
    Game.RunFrames(2);
    ASSERT_EQ(Sent.size(), 1u) << "The two that are left join once more.";
    EXPECT_EQ(Sent[0][6], Message::Value(0.0f));
}

// Two presses 0.2 seconds apart must make one bomb. The second of waiting afterwards gives a late
// second bomb time to show itself.
TEST_F(EnemyReports, ASentrySpitsOneBombForPressesCloseTogether) {
    const Ref<Object> sentry = Enemy("Sentry", "sentry1", {40, 0, 0});
    const Ref<InputPresser> presser = sentry->Get<InputPresser>();
    // Keeps the sentry from pressing by itself, so the presses raised below are the ones that
    // count.
    presser->SetEnabled(false);
    presser->AttackChangedDispatcher.Raise(true);
    Game.RunSeconds(0.2);
    presser->AttackChangedDispatcher.Raise(true);
    Game.RunSeconds(1);
    EXPECT_EQ(Object::FindAllNamed("Sentry Bomb(Clone)").size(), 1u);
}

TEST_F(EnemyReports, ShrapnelBurstsOutOfTheNamedEnemyOfTheTagForAPlayerWhoIsHere) {
    // The burst needs the player's skills and his other data. The remote player is left without
    // them and so cannot cause one.
    Local->Add<PlayerOtherData>();
    Local->Add<PlayerSpecialSkills>();
    Game.RunFrames();
    const Ref<Object> crab = Enemy("Crab", "crab1", {50, 0, 0});
    vh::Enemy& enemy = *crab->Get<vh::Enemy>();
    const auto bursts = [] { return Object::FindAllNamed("Enemy Shrapnel Burst(Clone)").size(); };
    // Each message has one thing wrong: the tag, a player without skills, an unknown player, or
    // another enemy's name.
    for (const Message& missed :
         {Message("shrapnel", "crab1", "Ada", "Player"), Message("shrapnel", "crab1", "Bob", "Enemy"),
          Message("shrapnel", "crab1", "Nobody", "Enemy"), Message("shrapnel", "crab2", "Ada", "Enemy")}) {
        EXPECT_FALSE(enemy.OnServerMessage(missed));
    }
    EXPECT_EQ(bursts(), 0u) << "Bob carries no skills here, and nobody is no one.";
    // The return value is false here too, so it does not tell a match from a miss. The number of
    // bursts does.
    EXPECT_FALSE(enemy.OnServerMessage(Message("shrapnel", "crab1", "Ada", "Enemy"))) << "Others may burst too.";
    ASSERT_EQ(bursts(), 1u);
    const Ref<Object> burst = Object::Find("Enemy Shrapnel Burst(Clone)");
    EXPECT_EQ(burst->Position(), crab->Position());
    EXPECT_EQ(burst->Get<DamagingExplosion>()->PlayerCreatedBy(), Local->Get<PlayerOtherData>());
    EXPECT_TRUE(burst->Get<DamagingExplosion>()->Primary());
}

// Runs one shot for each case and checks that the report grows with the damage kinds and that it
// is sent once.
TEST_F(EnemyReports, AProjectileReportsOnceWithTheExtrasItsKindNeeds) {
    // A bare template made for this test, so that no values set in a real prefab change the
    // outcome.
    Game.AddContent(R"(<Object name="Test Shot"><SphereCollider Radius="0.1"/><RigidBody UseGravity="false"/>
        <EnemyProjectile/></Object>)");
    const Ref<Object> maker = Enemy("Crab", "crab1", {5, 0, 0});
    struct Case {
        float Multiplier;
        DamageStuff::DamageType Kind, Second;
        Message Expected;
    };
    using DamageStuff::DamageType;
    // Plain physical damage adds nothing, even with a second kind set. Other kinds add the
    // multiplier and one byte, and a second kind that is not physical adds another byte: electric
    // with fire at one half gives 0.5, 3, 2. Poison replaces the whole report and leaves the
    // multiplier out.
    const Case cases[] = {
        {1, DamageType::PHYSICAL, DamageType::FIRE, Message("dmgP", "crab1", true, PlayerVelocity, "Enemy")},
        {1, DamageType::FIRE, DamageType::PHYSICAL,
         Message("dmgP", "crab1", true, PlayerVelocity, "Enemy", 1.0f, std::uint8_t{2})},
        {0.5f, DamageType::ELECTRIC, DamageType::FIRE,
         Message("dmgP", "crab1", true, PlayerVelocity, "Enemy", 0.5f, std::uint8_t{3}, std::uint8_t{2})},
        {2, DamageType::POISON, DamageType::PHYSICAL, Message("pPois", "crab")},
    };
    for (const Case& each : cases) {
        Sent.clear();
        const Ref<Object> shot = Instantiate("Test Shot", Placement(Vec3(0, 3, 0)));
        const Ref<EnemyProjectile> projectile = shot->Get<EnemyProjectile>();
        projectile->Init(maker->Get<EnemyInfo>(), true);
        EXPECT_THROW(projectile->Init(maker->Get<EnemyInfo>(), true), AlreadyInitializedException);
        // Set after Init and before the contact, so the report has to use the values as they stand
        // when the shot hits.
        projectile->DmgMultiplier = each.Multiplier;
        projectile->DmgType = each.Kind;
        projectile->SecondDmgType = each.Second;
        Game.RunFrames();
        Component& script = *projectile;
        // Touching the remote player must neither report nor use up the shot's single report,
        // which the next contact still needs.
        script.OnContactEnter(Touching(shot, Remote));
        script.OnContactEnter(Touching(shot, Local));
        script.OnContactEnter(Touching(shot, Local));
        EXPECT_EQ(Sent, std::vector<Message>{each.Expected});
        shot->DestroyObject();
    }
}

}  // namespace
}  // namespace vh::test
