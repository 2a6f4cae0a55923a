/*
 * Checks the wizard's force field and the orb, fire and electric fields that come with it. The
 * room drives them: a test learns skills, hands in a "fField" message, lets frames run, and ends
 * the field with "fFieldEnd". Objects are counted by name to see which parts exist, and the
 * messages of Ada's client show whom the field covers and what it strikes. Skills must be learned
 * before the field starts, because they decide which parts it gets.
 */
#include "combat/wizard/electric_field.h"
#include "combat/wizard/force_field.h"
#include "combat/wizard/magic_orbs_field.h"
#include "combat/wizard_fixture.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/text/world_text.h"

namespace vh::test {
namespace {

using Fields = WizardFixture;

// The result is empty once the field has ended, so tests read it again instead of keeping an old
// one.
Ref<ForceField> FieldOf(const Ref<Object>& wizard) { return WizardFixture::Controller(wizard).ActiveForceField; }

TEST_F(Fields, TheRoomStartsAFieldWithTheAttackFieldsThatItsSkillsAllow) {
    struct Case {
        std::vector<const char*> Skills;
        // The attack fields form a chain. Fire needs the orbs, and electric needs both: with orb
        // and electric skills but no fire, the orbs come alone.
        std::size_t Orbs, FireOrbs, Electric;
    };
    const Case cases[] = {
        {{"protection field"}, 0, 0, 0},
        {{"protection field", "fire field", "electric field"}, 0, 0, 0},
        {{"protection field", "orb field", "electric field"}, 1, 0, 0},
        {{"protection field", "orb field", "fire field", "electric field"}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const Ref<Object> cid = MakeWizard("Cid", "");
        for (const char* skill : c.Skills) Learn(cid, skill);
        // No wizard is called Dan, so no handler takes the message.
        EXPECT_FALSE(Receive("fField", "Dan"));
        EXPECT_TRUE(Receive("fField", "Cid"));
        const Ref<ForceField> field = FieldOf(cid);
        ASSERT_TRUE(field);
        EXPECT_TRUE(Receive("fField", "Cid")) << "One that comes while the field lasts is taken and changes nothing.";
        Game.RunFrames();
        EXPECT_EQ(Count("Force Field(Clone)"), 1u);
        EXPECT_EQ(field->Parent(), cid);
        EXPECT_EQ(Count("Orb Field(Clone)"), c.Orbs);
        EXPECT_EQ(Count("Fire Orb Field(Clone)"), c.FireOrbs);
        EXPECT_EQ(Count("Electric Field(Clone)"), c.Electric);
        Game.RunSeconds(0.9);
        // A little over 0.9 seconds has passed, which is enough for the growth to finish.
        EXPECT_NEAR(field->Scale().x, field->ForceFieldFullScale(), 1e-4) << "It has grown to its full size.";
        EXPECT_TRUE(Receive("fFieldEnd", "Cid", false));
        Game.RunFrames();
        EXPECT_EQ(Count("Force Field(Clone)") + Count("Orb Field(Clone)") + Count("Fire Orb Field(Clone)") +
                      Count("Electric Field(Clone)"),
                  0u);
        // Each case makes its own Cid. The old one must go first, or the name would fit two
        // wizards and his skills would linger.
        cid->DestroyObject();
        Game.RunFrames();
    }
}

TEST_F(Fields, TheFieldShowsWhatItAbsorbsAndBurstsWhenTheRoomSaysSo) {
    Learn(Bob, "protection field");
    Learn(Bob, "defensive field", 2);
    Receive("fField", "Bob");
    const Ref<ForceField> field = FieldOf(Bob);
    Game.RunSeconds(1);
    // The sum comes to 3.2 for one level of the protection field and two of the defensive field.
    EXPECT_FLOAT_EQ(field->ForceFieldFullScale(), (0.5f + 0 + 0 + 0.1f + 1) * 2);
    EXPECT_TRUE(Receive("ffDmged", "Bob", std::uint32_t{1234}));
    Game.RunFrames();
    const std::vector<Ref<Object>> numbers = Object::FindAllNamed("Force Field Damage Text(Clone)");
    ASSERT_EQ(numbers.size(), 1u);
    const Ref<WorldText> words = numbers[0]->FindInChildren<WorldText>();
    // The number is shown with a comma between the thousands.
    EXPECT_EQ(words->Text(), "1,234");
    EXPECT_EQ(words->Tint, Color(0, 1, 1, 1));
    EXPECT_EQ(Count("Force Field Hit(Clone)"), 1u);

    EXPECT_TRUE(Receive("fFieldNearEnd", "Bob"));
    Game.RunSeconds(0.1);
    const Ref<Renderer> look = field->FindInChildren<Renderer>();
    ASSERT_TRUE(look);
    EXPECT_FALSE(look->IsEnabled()) << "It blinks before it ends.";
    // Hidden after 0.1 seconds and shown again after 0.4, the field is seen to blink and not
    // merely to vanish.
    Game.RunSeconds(0.3);
    EXPECT_TRUE(look->IsEnabled());

    // Any value but zero would do: the burst must set it back to 0, which shows only if it was
    // something else before.
    Bob->Get<Animator>()->SetFloat("timeSinceForceFieldBusted", 50);
    EXPECT_TRUE(Receive("fFieldEnd", "Bob", true));
    Game.RunFrames();
    EXPECT_FALSE(FieldOf(Bob));
    EXPECT_EQ(Count("Force Field Burst(Clone)"), 1u);
    EXPECT_EQ(Bob->Get<Animator>()->GetFloat("timeSinceForceFieldBusted"), 0);
}

TEST_F(Fields, OnlyTheCastersClientTellsTheRoomWhomTheFieldCovers) {
    const Ref<Object> cid = MakeWizard("Cid", "");
    Learn(Ada, "protection field");
    Learn(Ada, "orb field");
    Receive("fField", "Ada");
    const Ref<ForceField> plain = FieldOf(Ada);
    // The contact is raised by hand through the Component base, so nobody has to walk into the
    // field.
    static_cast<Component&>(*plain).OnTriggerEnter({plain->Get<Collider>(), Bob->Get<Collider>()});
    EXPECT_TRUE(SentOf("enterFF").empty()) << "A field without \"defensive field\" or \"healing field\" covers no one.";
    Receive("fFieldEnd", "Ada", false);
    Game.RunFrames();
    Sent.clear();

    Learn(Ada, "healing field");
    Receive("fField", "Ada");
    const Ref<ForceField> field = FieldOf(Ada);
    for (const Ref<Object>& friendly : {Bob, cid})
        static_cast<Component&>(*field).OnTriggerEnter({field->Get<Collider>(), friendly->Get<Collider>()});
    EXPECT_EQ(SentOf("enterFF"), (std::vector{Message("enterFF", "Bob"), Message("enterFF", "Cid")}));
    EXPECT_TRUE(Bob->Child("ff assist effect Bob"));
    // The caster counts as one of the three, although no "enterFF" was sent for her.
    EXPECT_EQ(field->PlayersInMe.size(), 3u);

    // A disabled capsule stands for death here. The field notices it during the physics steps, not
    // through an exit contact.
    cid->Get<CapsuleCollider>()->SetEnabled(false);
    Game.RunSteps(2);
    EXPECT_FALSE(cid->Child("ff assist effect Cid")) << "A dead friend loses the cover, without a word to the room.";
    EXPECT_EQ(field->PlayersInMe.size(), 2u);

    Receive("fFieldEnd", "Ada", false);
    Game.RunFrames(2);
    // Cid is absent because he was dropped earlier without a message. Ada entered first, so she
    // comes last.
    EXPECT_EQ(SentOf("exitFF"), (std::vector{Message("exitFF", "Bob"), Message("exitFF", "Ada")}))
        << "When it ends, the rest are uncovered, last first, the caster too.";
    EXPECT_FALSE(Bob->Child("ff assist effect Bob"));
}

TEST_F(Fields, WhereWeFightTheFieldCoversGuildMatesOnly) {
    Game.LoadScene("area4");
    Learn(Bob, "protection field");
    Learn(Bob, "defensive field");
    const Ref<Object> cid = MakeWizard("Cid", "");
    Bob->Get<PlayerOtherData>()->SetGuild("Owls");
    cid->Get<PlayerOtherData>()->SetGuild("Owls");
    Receive("fField", "Bob");
    const Ref<ForceField> field = FieldOf(Bob);
    // Ada has no guild and is the counterpart to Cid: both touch the field in the same way, and
    // guild alone tells them apart.
    for (const Ref<Object>& other : {Ada, cid})
        static_cast<Component&>(*field).OnTriggerEnter({field->Get<Collider>(), other->Get<Collider>()});
    EXPECT_FALSE(Ada->Child("ff assist effect Ada"));
    EXPECT_TRUE(cid->Child("ff assist effect Cid"));
}

TEST_F(Fields, EveryPartOfTheFieldEndsWhereNoAreaIs) {
    Learn(Ada, "protection field");
    for (const char* skill : {"orb field", "fire field", "electric field"}) Learn(Ada, skill);
    Receive("fField", "Ada");
    Game.RunFrames();
    Game.LoadScene("area4");
    Game.RunFrames();
    // Four means one of each part, still there after the change of scene.
    EXPECT_EQ(Count("Force Field(Clone)") + Count("Orb Field(Clone)") + Count("Fire Orb Field(Clone)") +
                  Count("Electric Field(Clone)"),
              4u)
        << "The local wizard keeps them from area to area.";
    Game.LoadScene("Quiet Room");
    Game.RunFrames();
    EXPECT_EQ(Count("Force Field(Clone)") + Count("Orb Field(Clone)") + Count("Fire Orb Field(Clone)") +
                  Count("Electric Field(Clone)"),
              0u);
}

TEST_F(Fields, TheElectricFieldShocksOneFoeAPeriod) {
    Learn(Ada, "protection field");
    for (const char* skill : {"orb field", "fire field", "electric field"}) Learn(Ada, skill);
    Receive("fField", "Ada");
    Game.RunFrames();
    const Ref<ElectricField> sphere = Object::FindAllNamed("Electric Field(Clone)")[0]->Get<ElectricField>();
    // The full scale is a width, so the sphere's radius is half of it.
    EXPECT_FLOAT_EQ(sphere->Get<SphereCollider>()->Radius(), FieldOf(Ada)->ForceFieldFullScale() / 2);
    EXPECT_THROW(sphere->Init(Ada->Get<PlayerSpecialSkills>(), 1), AlreadyInitializedException);
    MakeCrab("crab g", {0.5f, 0.5f, 0});
    MakeCrab("crab h", {-0.5f, 0.5f, 0});
    const auto shocks = [&] {
        std::vector<Message> found;
        for (const Message& hit : SentOf("dmgE")) {
            // Values are counted from 0 after the message type, so index 5 is the name of the
            // skill. The orbs send "dmgE" too, and this filter keeps them out.
            if (hit.GetString(5) == "electric field") found.push_back(hit);
        }
        return found;
    };
    Game.RunSeconds(1.5);
    Sent.clear();
    Game.RunSeconds(3.5);
    std::vector<Message> seen = shocks();
    // A window of 3.5 seconds holds three or four shocks a second apart, depending on where in the
    // period it opens.
    EXPECT_TRUE(seen.size() == 3 || seen.size() == 4) << seen.size() << ": one shock a second, for both crabs.";
    for (const Message& shock : seen)
        EXPECT_EQ(shock, Message("dmgE", "crab g", 0.f, 0.f, 0.f, true, "electric field")) << "The first takes it.";

    Ada->Get<PlayerStatsEquips>()->SetWeapon2("acorn wand");
    // This outlasts a full period of the single wand, so the window below sees the faster rhythm
    // alone. At half a second apart, 3.5 seconds give about seven shocks.
    Game.RunSeconds(1.1);
    Sent.clear();
    Game.RunSeconds(3.5);
    seen = shocks();
    EXPECT_TRUE(seen.size() >= 6 && seen.size() <= 7) << seen.size() << ": two wands shock twice as often,";
    // The boolean at index 4 changes from each shock to the next, once for each wand.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_NE(seen[i].GetBoolean(4), seen[i - 1].GetBoolean(4)) << "in turn.";
}

TEST_F(Fields, AnOrbIsSpentOnTheFoeThatItTouches) {
    Learn(Ada, "protection field");
    Learn(Ada, "orb field", 2);
    Receive("fField", "Ada");
    const Ref<Object> crab = MakeCrab("crab i", {2, 0.5f, 0});
    Game.RunSeconds(1.1);
    const Ref<MagicOrbsField> ring = Object::FindAllNamed("Orb Field(Clone)")[0]->Get<MagicOrbsField>();
    // Two levels give 4 + 2 * 3 = 10 orbs.
    EXPECT_EQ(ring->MainOrbs->ParticleCount(), 10) << "4 orbs and 3 more a level.";
    ASSERT_EQ(ring->MainOrbs->Targets.size(), 1u) << "The crab is near enough to aim at.";
    EXPECT_EQ(ring->MainOrbs->Targets[0], crab->Get<Collider>());
    Sent.clear();
    // The hit is raised by hand at a point beside the crab's centre, and the report must find the
    // crab from that point.
    ring->MainOrbs->HitDispatcher.Raise({Vec3(1.8f, 0.6f, 0)});
    EXPECT_EQ(SentOf("dmgE"), (std::vector{Message("dmgE", "crab i", 0, 0, 0, true, "orb field")}));
    Game.RunFrames();
    EXPECT_EQ(Count("Orb Hit(Clone)"), 1u);

    Rendering::SetQualityLevel(0);
    Game.RunFrames();
    EXPECT_FALSE(ring->MainOrbs->Trails);
    ring->MainOrbs->HitDispatcher.Raise({Vec3(1.8f, 0.6f, 0)});
    Game.RunFrames();
    // The count is still 1 because the effect of the earlier hit remains and the second hit adds
    // none.
    EXPECT_EQ(Count("Orb Hit(Clone)"), 1u) << "At the lowest quality an orb's hit shows nothing.";
    ring->ClearNearTriggers();
    EXPECT_TRUE(ring->MainOrbs->Targets.empty());
}

}  // namespace
}  // namespace vh::test
