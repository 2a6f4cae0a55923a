/*
 * Checks that background music carries over between areas, obeys its switch and changes pitch
 * under water, and that random sound players choose as they should. The music tests load small
 * scenes whose cameras carry a looping clip, then look at the one source that
 * CarryOverMusicLoop::MusicSource returns. The last test needs no scenes and counts the sounds
 * heard instead.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "session/network_service.h"
#include "support/heard_sounds.h"
#include "support/test_game.h"
#include "world/sound/carry_over_music_loop.h"
#include "world/sound/sound_trigger.h"

namespace vh::test {
namespace {

/// Two areas that play the village tune and one that plays another.
struct Music : testing::Test {
    // The areas differ only in their clip: 71 and 72 share one, and 73 has another. A change in
    // behaviour between them can therefore come only from the tune.
    Music() {
        Game.AddContent(R"(<Bundle>
  <Scene name="area71"><Object name="Camera"><Camera/><AudioSource Clip="music village" Loop="true"/>
    <CarryOverMusicLoop/></Object></Scene>
  <Scene name="area72"><Object name="Camera"><Camera/><AudioSource Clip="music village" Loop="true"/>
    <CarryOverMusicLoop/></Object></Scene>
  <Scene name="area73"><Object name="Camera"><Camera/><AudioSource Clip="music field" Loop="true"/>
    <CarryOverMusicLoop/></Object></Scene>
</Bundle>)");
    }
    static float MusicTime() { return CarryOverMusicLoop::MusicSource()->Time(); }

    TestGame Game;
};

TEST_F(Music, GoesOnAcrossAreasWithTheSameTune) {
    Game.LoadScene("area71");
    Game.RunSeconds(3);
    const float before = MusicTime();
    EXPECT_GT(before, 2.5f);
    Game.LoadScene("area72");
    Game.RunFrames();
    // A restarted tune would stand near zero here, far from the roughly three seconds noted before
    // the change of area.
    EXPECT_NEAR(MusicTime(), before, 0.1f);
    Game.LoadScene("area73");
    Game.RunFrames();
    EXPECT_LT(MusicTime(), 0.1f);
}

TEST_F(Music, SwitchedOffStaysOffInEveryLaterArea) {
    Game.LoadScene("area71");
    Game.RunFrames();
    CarryOverMusicLoop::SetMusicOn(false);
    EXPECT_FALSE(CarryOverMusicLoop::MusicSource()->IsPlaying());
    // Area 73 brings a clip that was not playing before, so this also shows that a new tune does
    // not start while the switch is off.
    Game.LoadScene("area73");
    Game.RunFrames(3);
    EXPECT_FALSE(CarryOverMusicLoop::MusicSource()->IsPlaying());
    CarryOverMusicLoop::SetMusicOn(true);
    EXPECT_TRUE(CarryOverMusicLoop::MusicSource()->IsPlaying());
}

TEST_F(Music, DrownsInWater) {
    // Without gravity Ada stays at height 5, clear of the pond, whose box reaches from -2 up to 0.
    const auto player = Game.Make(R"(<Object name="Ada" position="0 5 0"><RigidBody UseGravity="false"/>
      <CapsuleCollider/><NetworkService/></Object>)");
    // She is made before the area is loaded, so she must be kept or the load would take her away.
    player->KeepAcrossScenes();
    Game.LoadScene("area71");
    Game.Make(R"(<Object name="pond" position="0 -1 0"><BoxCollider IsTrigger="true" Size="10 2 10"/><WaterVolume/>
      </Object>)");
    Game.RunFrames();
    EXPECT_FLOAT_EQ(CarryOverMusicLoop::MusicSource()->Pitch, 1);
    player->SetPosition(0, -1, 0);
    // Entering the water is a physics event, so physics steps are run here and not just frames.
    Game.RunSteps(3);
    EXPECT_FLOAT_EQ(CarryOverMusicLoop::MusicSource()->Pitch, 0.8f);
}

TEST(OneShotPlayer, PlaysAboutHalfOfItsChancesAndRandomClipsAreAllHeard) {
    TestGame game;
    const HeardSounds heard;
    const auto player = game.Make(R"(<Object name="hen"><AudioSource/><OneShotPlayer/></Object>)");
    const auto clip = Assets::Get<Sound>("chirp");
    for (int i = 0; i < 200; ++i) player->Get<OneShotPlayer>()->HalfChancePlaySound(clip);
    // Half of 200 tries is 100, and the margin accepts 75 to 125. That is about three and a half
    // standard deviations, so chance alone rarely fails it.
    EXPECT_NEAR(heard.Count("chirp"), 100, 25);

    for (int i = 0; i < 20; ++i) {
        game.Make(R"(<Object name="birds"><AudioSource/><RandomizeAudioSource Clips="chirp, squeak"/></Object>)");
    }
    game.RunFrames();
    EXPECT_GT(heard.Count("squeak"), 0);
    EXPECT_GT(heard.Count("chirp"), 100);
}

}  // namespace
}  // namespace vh::test
