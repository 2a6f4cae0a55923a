/*
 * Builds a paper doll whose parts draw sprites from a small generated sheet and checks which
 * sprite, tint, hue and depth each part ends up with. The fixture adds the sheet, waits until it
 * is loaded and then makes the doll. A test changes looks through PlayerCosmetics, or the facing
 * through PlayerFrontBackController, and reads the result from the renderer of the part. Looks are
 * read straight after the call that sets them, while depth, blinking and the name tag are read
 * after frames have run.
 */
#include "core/main.h"
#include "engine/platform/preferences.h"
#include "engine/render/rendering.h"
#include "engine/render/shapes/spline_sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "player/input/input_presser.h"
#include "player/looks/player_cosmetics.h"
#include "player/looks/player_front_back_controller.h"
#include "player/movement/basic_walk_mover.h"
#include "player/player_fixture.h"
#include "shell/options/options_menu.h"
#include "world/ambience/flicker_sprite.h"

namespace vh {
namespace {

using namespace VisualOnlyStat;
using Facing = PlayerFrontBackController::FacingDirection;

// The base fixture loads the item tables and makes a bare player as well, but these tests work on
// Doll, a separate object with no stats sheet in its markup.
class PaperDollTest : public test::PlayerFixture {
protected:
    PaperDollTest() {
        std::string sprites;
        // The leather vest has an "arm" entry but no "arm back", and the shirt test relies on that
        // gap to see one sprite serve the right sleeve too.
        for (const char* name : {"afro hair",
                                 "afro hair back",
                                 "spiked hair",
                                 "basic eyes",
                                 "dot eyes",
                                 "player head upper front basic",
                                 "player head lower front basic",
                                 "player head upper back basic",
                                 "player head lower back basic",
                                 "player head upper front round",
                                 "player head lower front round",
                                 "left arm",
                                 "right arm",
                                 "player torso",
                                 "player leg",
                                 "player foot",
                                 "leather cap",
                                 "leather cap back",
                                 "tinker goggles",
                                 "twig",
                                 "vine whip",
                                 "linen shirt",
                                 "linen shirt back",
                                 "linen shirt arm",
                                 "linen shirt arm back",
                                 "leather vest",
                                 "leather vest arm",
                                 "full beard",
                                 "basic mustache",
                                 "wooden shield"}) {
            // The sprites differ only in name, so comparing names is enough. Each is 10 by 20
            // pixels with its pivot a quarter of the way up, and the hitbox test derives its
            // numbers from exactly this rectangle and pivot.
            sprites += fmt::format(
                R"(<Sprite name="{}" labels="Doll sheet" Texture="normal cursor" Rect="0 0 10 20" Pivot="0.5 0.25"/>)",
                name);
        }
        Game.AddContent("<Bundle>" + sprites + "</Bundle>");
        Game.Make(
            R"(<Object name="camera" position="0 0.6 0"><Camera Size="2"/><Main Equips_asset="Doll sheet"/></Object>)");
        // GoogleTest allows no fatal assertion in a constructor, so a sheet that does not load is
        // reported here and construction still goes on.
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        // The names after "@" are the part names that the tests later pass to Part. Afro hair is
        // the look each test starts from.
        Doll = Game.Make(R"(
            <Object name="Doll" extends="Paper Doll">
              <PlayerCosmetics Helmet_sprite="@helmet" Hair_sprite="@hair" Mustache_sprite="@mustache"
                               Beard_sprite="@beard" HeadTop_sprite="@head top" HeadBottom_sprite="@head bottom"
                               Eyes_sprite="@eyes" Weapon_sprite="@weapon1" Weapon2_sprite="@weapon2"
                               LeftLeg_sprite="@left leg" RightLeg_sprite="@right leg" LeftFoot_sprite="@left foot"
                               RightFoot_sprite="@right foot" Accessory_sprite="@accessory"
                               LeftBareArm_sprite="@left arm" RightBareArm_sprite="@right arm"
                               LeftArmShirt_sprite="@left sleeve" RightArmShirt_sprite="@right sleeve"
                               Torso_sprite="@torso" Hair="Afro"/>
            </Object>)")
                   ->Require<PlayerCosmetics>();
        Game.RunFrames();
    }

    // The name is that of the part and not of the sprite it draws: seen from behind, the part
    // "left arm" draws the sprite "right arm".
    SpriteRenderer& Part(std::string_view name) const { return *Doll->FindDeepChild(name)->Require<SpriteRenderer>(); }
    // Answers "nothing" both for a switched-off part and for an active one without a sprite, so a
    // test need not know in which of the two ways a part is hidden.
    std::string Shown(std::string_view name) const {
        const SpriteRenderer& part = Part(name);
        return part.IsActive() && part.Sprite ? part.Sprite->Name() : "nothing";
    }

    Ref<PlayerCosmetics> Doll;
};

TEST_F(PaperDollTest, AHelmetThatHidesHairHidesItUntilItComesOff) {
    EXPECT_EQ(Shown("hair"), "afro hair");
    Doll->SetHelmet("leather cap_h2");
    EXPECT_EQ(Shown("helmet"), "leather cap");
    EXPECT_EQ(Shown("hair"), "nothing");
    // Hiding touches only what is drawn. The chosen hair has to survive it, because that choice is
    // what comes back when the cap goes.
    EXPECT_EQ(Doll->Hair(), HairType::Afro);
    Doll->SetHelmet("tinker goggles");
    EXPECT_EQ(Shown("hair"), "afro hair");
    // The cap hid the hair before and goggles brought it back; here the cap comes off with nothing
    // in its place, which must restore the hair as well.
    Doll->SetHelmet("leather cap");
    Doll->SetHelmet("none");
    EXPECT_EQ(Shown("helmet"), "nothing");
    EXPECT_EQ(Shown("hair"), "afro hair");
    Doll->SetHair(HairType::Bald);
    EXPECT_EQ(Shown("hair"), "nothing");
}

TEST_F(PaperDollTest, HairColourTintsHairAndBeardTogether) {
    Doll->SetBeard(BeardType::Full_Beard);
    EXPECT_EQ(Shown("beard"), "full beard");
    EXPECT_EQ(Shown("mustache"), "nothing");
    Doll->SetHairColor(HairColorName::Red);
    // The mustache part shows nothing at this point and is tinted all the same, so a mustache
    // chosen later already has the colour of the hair.
    for (const char* part : {"hair", "beard", "mustache"}) EXPECT_EQ(Part(part).Tint, HairColorValues[5]) << part;
    Doll->SetHairColor(HairColorName::White);
    for (const char* part : {"hair", "beard", "mustache"}) EXPECT_EQ(Part(part).Tint, Colors::White) << part;
    // One beard value fills either the beard part or the mustache part, so choosing a mustache
    // must also empty the beard.
    Doll->SetBeard(BeardType::Basic_Mustache);
    EXPECT_EQ(Shown("mustache"), "basic mustache");
    EXPECT_EQ(Shown("beard"), "nothing");
}

TEST_F(PaperDollTest, SkinColourReachesOnlyBareSkin) {
    Doll->SetShirt("linen shirt");
    Doll->SetSkinColor(SkinColor::Dark);
    for (const char* part : {"head top", "head bottom", "left arm", "right arm", "left leg", "right foot"}) {
        EXPECT_EQ(Part(part).Tint, SkinColorValues[2]) << part;
    }
    EXPECT_EQ(Part("torso").Tint, Colors::White);
    // The skin colour was set while the shirt covered the torso. Undressing has to apply the
    // remembered colour without another call to SetSkinColor.
    Doll->SetShirt("none");
    EXPECT_EQ(Part("torso").Tint, SkinColorValues[2]);

    // With this flag off both setters leave the stored colour alone: skin stays Dark from above,
    // and hair stays at the Brown it had from the start.
    Doll->CanChangeColors = false;
    Doll->SetSkinColor(SkinColor::Light);
    EXPECT_EQ(Doll->SkinColor(), SkinColor::Dark);
    Doll->SetHairColor(HairColorName::Blue);
    EXPECT_EQ(Doll->HairColor(), HairColorName::Brown);
}

TEST_F(PaperDollTest, ShirtsDressTorsoAndSleeves) {
    Doll->SetShirt("linen shirt_c05");
    EXPECT_EQ(Shown("torso"), "linen shirt");
    EXPECT_EQ(Shown("left sleeve"), "linen shirt arm");
    EXPECT_EQ(Shown("right sleeve"), "linen shirt arm back");
    // The digits after "_c" are hundredths of a hue, so "_c05" gives 0.05 and "_c40" on a weapon
    // gives 0.4.
    EXPECT_FLOAT_EQ(Part("right sleeve").Hue, 0.05f);
    Doll->SetShirt("leather vest");
    EXPECT_EQ(Shown("right sleeve"), "leather vest arm");
    // The 0.05 left by the linen shirt must not stay on the sleeve, although the name of the vest
    // carries no suffix to set a hue.
    EXPECT_EQ(Part("right sleeve").Hue, 0);
    Doll->SetShirt("none");
    EXPECT_EQ(Shown("torso"), "player torso");
    EXPECT_EQ(Shown("left sleeve"), "nothing");
}

TEST_F(PaperDollTest, RecolouredItemsShiftTheirHue) {
    SpriteRenderer& weapon = Part("weapon1");
    Doll->SetWeapon("twig_c40");
    EXPECT_FLOAT_EQ(weapon.Hue, 0.4f);
    Doll->SetWeapon("twig_s1");
    EXPECT_EQ(weapon.Hue, 0);
    // A hue set by hand shows which names write to it. "twig_s1" has a suffix without a colour and
    // set the hue to 0, while the plain "twig" leaves the 0.7 as it is.
    weapon.Hue = 0.7f;
    Doll->SetWeapon("twig");
    EXPECT_EQ(weapon.Hue, 0.7f);
}

TEST_F(PaperDollTest, WhipsBendAndOtherWeaponsStandStraight) {
    const Ref<SplineSprite> whip = Part("weapon1").Get<SplineSprite>();
    struct Case {
        const char* Weapon;
        bool IsWhip;
    };
    // Whips and other weapons alternate, so each row has to undo what the row before it switched
    // on or off. The suffixes "_s1" and "_p1" must not change whether a weapon counts as a whip.
    for (const Case& c : {Case{"vine whip", true}, {"twig_s1", false}, {"leather whip_p1", true}, {"twig", false}}) {
        Doll->SetWeapon(c.Weapon);
        EXPECT_EQ(whip->IsEnabled(), c.IsWhip) << c.Weapon;
        // A whip is drawn by the spline, so the plain renderer has to be empty meanwhile, or the
        // weapon would be drawn twice.
        EXPECT_EQ(!Part("weapon1").Sprite, c.IsWhip) << c.Weapon;
    }
    Doll->SetWeapon("none");
    EXPECT_EQ(Shown("weapon1"), "nothing");
}

TEST_F(PaperDollTest, AWeaponFitsItsHitboxAndTrailToItsSprite) {
    Doll->SetWeapon("twig");
    const auto hitbox = Part("weapon1").Require<CapsuleCollider>();
    // A sprite 20 pixels high becomes 0.2 units, so 100 pixels make one unit.
    EXPECT_FLOAT_EQ(hitbox->Height(), 0.2f);
    // The pivot lies at a quarter of the height and the middle at a half, so the centre sits (0.5
    // - 0.25) * 0.2 = 0.05 above the pivot.
    EXPECT_FLOAT_EQ(hitbox->Center().y, 0.05f);
    // The tip is (1 - 0.25) * 0.2 = 0.15 above the pivot, and the trail starts at 85 percent of
    // that, about 0.1275.
    EXPECT_FLOAT_EQ(Part("weapon1").Child("trail 1")->LocalPosition().y, 0.15f * 0.85f);
}

TEST_F(PaperDollTest, TurningAwayShowsTheBackAndTurningBackRestoresAll) {
    const auto turner = Doll->Require<PlayerFrontBackController>();
    Doll->SetHelmet("leather cap");
    Doll->SetShirt("linen shirt");
    const Vec3 hatAtFront = Part("helmet").LocalPosition();

    turner->SetFacingDir(Facing::Back);
    // Turning by 180 degrees about y negates both x and z, and the scale of -1 negates x once
    // more. Left and right thus stay where they were, and only the depth of the parts is reversed.
    EXPECT_EQ(Doll->Scale().x, -1);
    EXPECT_FLOAT_EQ(Doll->Angles().y, 180);
    EXPECT_EQ(Shown("head top"), "player head upper back basic");
    EXPECT_EQ(Shown("hair"), "nothing");
    EXPECT_EQ(Shown("helmet"), "leather cap back");
    EXPECT_EQ(Shown("torso"), "linen shirt back");
    EXPECT_EQ(Shown("left arm"), "right arm");
    // Asking for the facing it already has must change nothing. If the call simply flipped the
    // scale, x would be back at 1 here.
    turner->SetFacingDir(Facing::Back);
    EXPECT_EQ(Doll->Scale().x, -1);

    // Taking the cap off while turned away must reveal the back of the hair, so changes of looks
    // have to respect the current facing.
    Doll->SetHelmet("none");
    EXPECT_EQ(Shown("hair"), "afro hair back");
    turner->SetFacingDir(Facing::Front);
    EXPECT_EQ(Doll->Scale().x, 1);
    EXPECT_EQ(Doll->Angles().y, 0);
    EXPECT_EQ(Shown("hair"), "afro hair");
    EXPECT_EQ(Shown("torso"), "linen shirt");
    // Compared exactly with the place read before the first turn, so any shift made for the back
    // view has to be undone in full.
    EXPECT_EQ(Part("helmet").LocalPosition(), hatAtFront);
}

TEST_F(PaperDollTest, FacingAPoint) {
    const auto turner = Doll->Require<PlayerFrontBackController>();
    // The sign of z picks back or front and the sign of x picks right or left. The two diagonal
    // points cover both signs of each.
    turner->FaceLocation(Doll->Position() + Vec3(1, 1, 1));
    EXPECT_EQ(turner->FacingDir(), Facing::Back);
    EXPECT_TRUE(turner->FacingRight());
    turner->FaceLocation(Doll->Position() + Vec3(-1, 0, -1));
    EXPECT_EQ(turner->FacingDir(), Facing::Front);
    EXPECT_FALSE(turner->FacingRight());
}

TEST_F(PaperDollTest, FromBehindTheNearArmAndTheHeadTopComeForward) {
    Doll->Require<PlayerFrontBackController>()->SetFacingDir(Facing::Back);
    Game.RunFrames();
    // A smaller z is nearer to the viewer. World positions are compared because the half turn of
    // the doll reverses the local ones.
    EXPECT_LT(Part("head top").Position().z, Part("head bottom").Position().z);
    EXPECT_LT(Part("right arm").Position().z, Part("torso").Position().z);
    EXPECT_GT(Part("left arm").Position().z, Part("torso").Position().z);
    EXPECT_LT(Part("helmet").Position().z, Part("head top").Position().z);
}

TEST_F(PaperDollTest, AShieldInFrontStaysAtItsPlace) {
    Doll->SetWeapon("twig");
    Game.RunFrames();
    ASSERT_TRUE(Part("head top").IsVisible());
    const float rest = Part("weapon1").Position().z;
    Doll->SetWeapon("wooden shield");
    // Several frames run so that an offset added anew on each of them would show, as 0.15 after
    // three instead of 0.05.
    Game.RunFrames(3);
    EXPECT_FLOAT_EQ(Part("weapon1").Position().z, rest - 0.05f);
    Doll->SetWeapon("twig");
    Game.RunFrames();
    EXPECT_FLOAT_EQ(Part("weapon1").Position().z, rest);
}

/// Leans as a test tells it to.
class LeaningPresser final : public InputPresser {
public:
    void Lean(Vec2 value) { SetMovementValue(value); }
};

TEST_F(PaperDollTest, TheStickTurnsTheDollOnlyWhenLeantFarEnough) {
    // The component has to be registered before the markup below can name it.
    Game.Register<LeaningPresser>();
    const Ref<Object> walker = Game.Make(R"(
        <Object name="Walker" extends="Paper Doll"><RigidBody/><CapsuleCollider/><LeaningPresser/><BasicWalkMover/></Object>)");
    Game.RunFrames(2);
    const auto turner = walker->Require<PlayerFrontBackController>();
    const auto presser = walker->Require<LeaningPresser>();
    struct Case {
        float Lean;
        Facing Expected;
    };
    // The rows build on each other. A lean of 0.2 either way keeps the facing of the row before
    // and 0.3 changes it, so the limit lies between them and a weak lean back does not turn the
    // doll.
    for (const Case& c :
         {Case{0.2f, Facing::Front}, {0.3f, Facing::Back}, {-0.2f, Facing::Back}, {-0.3f, Facing::Front}}) {
        presser->Lean({0, c.Lean});
        Game.RunFrames();
        EXPECT_EQ(turner->FacingDir(), c.Expected) << c.Lean;
    }
    // From here even a full lean of 1, far over the limit, must leave the doll facing front.
    turner->SetControlDirectionForMoveInput(false);
    presser->Lean({0, 1});
    Game.RunFrames();
    EXPECT_EQ(turner->FacingDir(), Facing::Front);
}

TEST_F(PaperDollTest, TheDollBlinksAndNewEyesOutlastABlink) {
    const auto blink = Part("eyes").Require<FlickerSprite>();
    // A chance of 1 makes sure that a blink comes within the three seconds waited for below.
    blink->Chance = 1;
    ASSERT_TRUE(Game.RunUntil([&] { return Shown("eyes") == "closed eyes"; }, 3));
    // The eyes change in the middle of a blink. When it ends, the part must show the new eyes and
    // not those it had when the blink began.
    Doll->SetEyes(Eyes::Dot);
    Game.RunSeconds(0.3);
    EXPECT_EQ(Shown("eyes"), "dot eyes");
}

TEST_F(PaperDollTest, TheNameTagReadsLeftToRightAndFollowsTheOption) {
    const Ref<Object> player = Game.Make(R"(
        <Object name="Tagged"><PlayerStatsEquips/>
          <Object name="tag" position="0 1.3 0"><WorldText/><PlayerUsernameText/></Object>
        </Object>)");
    Game.RunFrames(2);
    const auto words = player->Child("tag")->Require<WorldText>();
    EXPECT_EQ(words->Text(), "Tagged");
    EXPECT_FALSE(words->IsEnabled());
    Preferences::Set("name tags", 1);
    OptionsMenu::NameTagsChangedDispatcher->Raise();
    EXPECT_TRUE(words->IsEnabled());
    // The option is still on here, so the lowest quality level alone is enough to hide the tag.
    Rendering::SetQualityLevel(0);
    EXPECT_FALSE(words->IsEnabled());

    // A mirrored player would mirror his name. The tag takes a scale of -1 too, and the two cancel
    // out to readable text.
    player->SetScaleX(-1);
    Game.RunFrames();
    EXPECT_EQ(player->Child("tag")->Scale().x, -1);
    // Half a turn together with the mirroring already gives text that reads the right way, so the
    // tag has to go back to 1.
    player->SetAngles({0, 180, 0});
    Game.RunFrames();
    EXPECT_EQ(player->Child("tag")->Scale().x, 1);

    // This tag has no player above it. The object is gone after two frames, and a reference to it
    // then tests as false.
    const Ref<Object> stray = Game.Make(R"(<Object name="stray"><WorldText/><PlayerUsernameText/></Object>)");
    Game.RunFrames(2);
    EXPECT_FALSE(stray);
}

}  // namespace
}  // namespace vh
