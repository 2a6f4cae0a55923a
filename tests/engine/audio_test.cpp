/*
 * Plays sounds in a test game and checks timing, mixing and the sound files themselves. Some tests
 * run without a device and look at the source's clock and the names of the sounds heard. Others
 * put an in-memory speaker into the mixer of the current run and render it after each frame, so
 * that the samples can be summed or compared with the decoded clip. The last two walk through the
 * sounds in the assets and hold each to the same limits.
 */
#include "engine/audio/audio.h"

#include "engine/audio/decoder.h"
#include "engine/audio/mixer.h"
#include "engine/base/files.h"
#include "support/heard_sounds.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

TEST(Audio, KeepsTimeWithoutADevice) {
    TestGame game;
    const HeardSounds heard;
    const auto source =
        game.Make(R"(<Object name="o"><AudioSource Clip="fire loop" Loop="true"/></Object>)")->Get<AudioSource>();
    // At pitch 0.8 one second advances the clip by 0.8, from 1.5 to 2.3. The loop is two seconds
    // long, so the time wraps to 0.3.
    source->SetTime(1.5f);
    source->Pitch = 0.8f;
    game.RunSeconds(1);
    EXPECT_NEAR(source->Time(), 0.3f, 0.02f);

    source->Stop();
    source->Pitch = 2;
    // At pitch 2 the two seconds last one, which is why the source still plays after 0.95 seconds
    // and has stopped after 1.05. The null sound that follows neither throws nor cuts this one
    // short.
    source->PlayOnce(source->Clip);
    source->PlayOnce(nullptr);
    game.RunSeconds(0.95);
    EXPECT_TRUE(source->IsPlaying());
    game.RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->SetActive(false);
    // A sound asked of an inactive source is dropped, not kept for later: no coin is among the
    // names heard.
    source->PlayOnce(Assets::Get<Sound>("coin"));
    source->SetActive(true);
    EXPECT_THAT(heard.Names, ElementsAre("fire loop", "fire loop", "fire loop"));
}

// Stands before the AudioSource in the markup, so its OnCreate runs while the source has yet to be
// created. The stop must still hold once the source's own turn comes.
struct Silencer final : Component {
    void OnCreate() override { Get<AudioSource>()->Stop(); }
};

TEST(Audio, AnEarlierComponentCanStopASourceBeforeItIsCreated) {
    TestGame game;
    game.Register<Silencer>();
    EXPECT_FALSE(game.Make(R"(<Object name="o"><Silencer/><AudioSource Clip="coin"/></Object>)")
                     ->Get<AudioSource>()
                     ->IsPlaying());
}

TEST(Audio, TheDeviceHearsDistanceSideAndVolumeAndGetsItsChannelsBack) {
    TestGame game;
    // A reference into the mixer, so the assignment below installs the speaker that the mixer
    // plays to.
    auto& device = audio::Mixer::OfThisRun().Device;
    device = audio::Speaker::OpenInMemory();
    ASSERT_TRUE(device);
    game.Make(R"(<Object name="ears"><AudioListener/></Object>)");
    const auto source =
        game.Make(R"(<Object name="o"><AudioSource Spatial="1" MinDistance="2" MaxDistance="12"/></Object>)")
            ->Get<AudioSource>();
    // Sums the absolute samples of a quarter of a second for each ear. The samples alternate left
    // and right, so x collects the left and y the right.
    const auto loudnessAt = [&](Vec3 place) {
        source->SetPosition(place);
        source->PlayOnce(Assets::Get<Sound>("beep low"));
        Vec2 sum(0);
        for (int frame = 0; frame < 15; ++frame) {
            game.RunFrames();
            int side = 0;
            for (const auto sample : device->Render(1 / 60.0f)) sum[side++ % 2] += std::abs(sample) / 32768.0f;
        }
        return sum;
    };
    const float near = loudnessAt(Vec3(0)).x;
    ASSERT_GT(near, 100);
    // Loudness falls evenly between the two distances: at 7 it is (12 - 7) / (12 - 2) = 0.5. At
    // 13, beyond the maximum, next to nothing is left.
    EXPECT_NEAR(loudnessAt({0, 0, 7}).x / near, 0.5f, 0.05f);
    EXPECT_LT(loudnessAt({0, 0, 13}).x / near, 0.01f);
    const Vec2 right = loudnessAt({8, 0, 0});
    EXPECT_GT(right.y, 1.3f * right.x);
    // Every pass starts another sound. If finished ones kept their channels, later passes would
    // sooner or later fall silent.
    for (int i = 0; i < 60; ++i) ASSERT_NEAR(loudnessAt(Vec3(0)).x / near, 1, 0.05f);
    Audio::SetVolume(0);
    EXPECT_LT(loudnessAt(Vec3(0)).x / near, 0.01f);
}

TEST(Audio, MusicStreamsFromWhereItIsPutThroughItsLoop) {
    TestGame game;
    auto& device = audio::Mixer::OfThisRun().Device;
    device = audio::Speaker::OpenInMemory();
    const auto source =
        game.Make(R"(<Object name="o"><AudioSource Clip="music menu" Loop="true"/></Object>)")->Get<AudioSource>();
    const std::vector<std::int16_t> tune = source->Clip->Decode();
    source->SetTime(44);
    // Counts single samples, two to a moment because the clip is stereo. The modulo below carries
    // the expected place over the end of the tune, just as the loop should.
    auto place = static_cast<std::size_t>(2 * 44 * source->Clip->SampleRate());
    double signal = 0, error = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game.RunFrames();
        for (const auto sample : device->Render(1 / 60.0f)) {
            const int expected = tune[place++ % tune.size()];
            signal += std::abs(expected);
            error += std::abs(sample - expected);
        }
    }
    // The differences are weighed against the loudness of the tune itself, so small rounding in
    // the mixer passes, whereas a slip in position would not.
    EXPECT_LT(error / signal, 0.02);
    source->Stop();
    game.RunFrames();
    // Discards a tenth of a second in which the sound may die away; after that, samples may stray
    // from zero by 3 at most.
    device->Render(0.1f);
    EXPECT_THAT(device->Render(0.01f), testing::Each(testing::AllOf(testing::Gt(-4), testing::Lt(4))));
}

TEST(Audio, EverySoundIsAudibleUnclippedAndEndsWhereItBegins) {
    TestGame game;
    const auto entries = Assets::List(Sound::Kind);
    ASSERT_FALSE(entries.empty());
    for (const AssetEntry* entry : entries) {
        const Asset<Sound> sound = Assets::Get<Sound>(entry->Address);
        const std::vector<std::int16_t> samples = sound->Decode();
        const int peak = *std::max_element(samples.data(), samples.data() + samples.size());
        // Compares samples of the same channel: in stereo the last left sample is the second from
        // the end. A wide step here would click when the sound repeats.
        const int seam = std::abs(samples.front() - samples[samples.size() - (sound->IsStereo() ? 2 : 1)]);
        EXPECT_GT(peak, 1000) << entry->Address;
        EXPECT_LT(peak, 32767) << entry->Address;
        EXPECT_LT(seam, peak / 4) << entry->Address;
    }
}

/// The facts that a sound is loaded with, read from its first and last pages, are those that its decoder finds; bytes
/// that do not begin as a sound are refused.
TEST(Audio, SoundsAreMeasuredAsTheirDecoderReadsThem) {
    TestGame game;
    for (const AssetEntry* entry : Assets::List(Sound::Kind)) {
        const std::string bytes = ReadFile(entry->File);
        const audio::Decoder::Facts facts = audio::Decoder::Measure(bytes);
        const audio::Decoder decoder(bytes);
        EXPECT_EQ(facts.SampleRate, decoder.SampleRate()) << entry->Address;
        // The decoder gives out two channels at most, whatever number the file holds.
        EXPECT_EQ(std::min(facts.Channels, 2), decoder.ChannelCount()) << entry->Address;
        EXPECT_EQ(facts.SampleCount, decoder.SampleCount()) << entry->Address;
        // A page cut short at the end leaves the length to the last whole one.
        const std::string cut = bytes.substr(0, bytes.size() - 10);
        EXPECT_LT(audio::Decoder::Measure(cut).SampleCount, facts.SampleCount) << entry->Address;
    }
    for (const std::string_view broken : {"", "OggS", "RIFF0000WAVEfmt and then some more bytes than a page"}) {
        EXPECT_THROW(audio::Decoder::Measure(broken), GameError) << broken;
    }
}

}  // namespace
}  // namespace vh::test
