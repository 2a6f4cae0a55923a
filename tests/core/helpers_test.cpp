/*
 * Compares small helpers with results worked out beforehand: hashes, units, times, swear words,
 * byte packing, easing curves, tweens and searches by tag. Most are plain functions of their
 * input. The tween and the tag search work on scene objects and therefore need a running test
 * game, and the tween moves on only as game time passes.
 */
#include "core/helpers/byte_array_helper.h"
#include "core/helpers/crypto_stuff.h"
#include "core/helpers/routine_runner.h"
#include "core/helpers/swear_filter.h"
#include "core/helpers/tweener.h"
#include "core/helpers/unit_conversions.h"
#include "core/helpers/utils.h"
#include "support/test_game.h"

namespace vh {
namespace {

TEST(Helpers, FormatTexts) {
    EXPECT_EQ(CryptoStuff::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A character outside ASCII is hashed as a question mark, so texts that differ only in such
    // characters share a hash.
    EXPECT_EQ(CryptoStuff::CalculateMD5Hash("é"), CryptoStuff::CalculateMD5Hash("?"));
    EXPECT_EQ(UnitConversions::PixelsToPreferred(100), "3.3 feet");
    EXPECT_EQ(UnitConversions::PoundsToPreferred(12), "12 lbs");
    // 3675.9 seconds are 1 hour, 1 minute and 15.9 seconds. The hour is left out and the fraction
    // is cut off, not rounded.
    EXPECT_EQ(Utils::SecondsToTimeString(3675.9), "01:15");
    // Case is ignored when matching, and a match inside a longer word counts. The replacement is
    // lower case, while the text around it, "é" included, stays as it was.
    EXPECT_EQ(SwearFilter::RemoveProfanity("Oh SHIT, é Bullshit"), "Oh s***, é Bulls***");
    EXPECT_TRUE(SwearFilter::ContainsProfanity("xxShItxx"));
    EXPECT_FALSE(SwearFilter::ContainsProfanity("first class"));
}

TEST(Helpers, PackLittleEndian) {
    Bytes bytes;
    ByteArrayHelper::AddShort(bytes, -2);
    ByteArrayHelper::AddFloat(bytes, 1);
    ByteArrayHelper::AddString(bytes, "aé");
    // -2 is fffe in 16 bits and goes out as fe ff; 1.0 is 3f800000 and goes out as 00 00 80 3f.
    // The string adds one byte for each character, with "é" turned into 3f, a question mark, and
    // neither a length nor an end mark.
    EXPECT_EQ(ToHex(bytes), "feff0000803f613f");
    EXPECT_EQ(ByteArrayHelper::ToBits(Bytes{5, 255}), "00000101, 11111111");
}

TEST(Easing, PassesThroughKnownPoints) {
    using namespace Easing;
    const struct {
        EasingFunction Ease;
        // Shares of the way from start to end. The back and elastic curves overshoot, so values
        // below 0 and above 1 are right here.
        float AtQuarter, AtThreeQuarters;
    } cases[] = {
        {Linear, 0.25f, 0.75f},
        {EaseInSine, 0.0761f, 0.6173f},
        {EaseOutSine, 0.3827f, 0.9239f},
        {EaseInOutSine, 0.1464f, 0.8536f},
        {EaseInOutExpo, 0.0156f, 0.9844f},
        {EaseInBounce, 0.0273f, 0.5273f},
        {EaseOutBounce, 0.4727f, 0.9727f},
        {EaseInOutBounce, 0.1172f, 0.8828f},
        {EaseInBack, -0.0641f, 0.1826f},
        {EaseOutBack, 0.8174f, 1.0641f},
        {EaseInOutBack, -0.0997f, 1.0997f},
        {EaseInElastic, -0.0055f, 0.0884f},
        {EaseOutElastic, 0.9116f, 1.0055f},
        {EaseInOutElastic, -0.0078f, 1.0078f},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const std::pair<float, float> points[] = {
            {0, 0}, {0.25f, expected.AtQuarter}, {0.75f, expected.AtThreeQuarters}, {1, 1}};
        // Easing from 1 to 3 turns a share s into 1 + 2 * s, so Linear at 0.25 must give 1.5. The
        // tolerance leaves room for the table's rounding to four decimals.
        for (const auto& [t, share] : points) EXPECT_NEAR(expected.Ease(1, 3, t), 1 + 2 * share, 0.0015) << t;
    }
}

TEST(Tweener, ScalesOverTimeAndSurvivesItsObject) {
    test::TestGame game;
    const Ref<Object> kept = Object::Create("kept"), lost = Object::Create("lost");
    RoutineRunner::RunRoutine(Tweener::TweenScale(kept, 0, 2, 1, Easing::Linear));
    const Task orphan = RoutineRunner::RunRoutine(Tweener::TweenScale(lost, 0, 2, 1, Easing::Linear));
    // Destroyed while its tween is still pending: the routine has to end by itself instead of
    // touching the lost object.
    lost->DestroyObject();
    game.RunSeconds(0.5);
    EXPECT_NEAR(kept->Scale().y, 1, 0.05);
    EXPECT_FALSE(orphan.IsPending());
    // 1.1 seconds have now passed in a tween of one second, and the last scale must be exactly the
    // target, without overshoot.
    game.RunSeconds(0.6);
    EXPECT_EQ(kept->Scale(), Vec3(2));
}

TEST(Utils, FindTaggedObjectsByDistance) {
    test::TestGame game;
    std::vector<Ref<Object>> foes;
    for (const float x : {2.0f, -2.0f, 5.0f, 6.0f}) {
        foes.push_back(Object::Create("foe", Vec3(x, 0, 0)));
        foes.back()->SetTag("Enemy");
    }
    float distance = 0;
    // The foes at 2 and -2 are equally far away, and the later one wins the tie.
    EXPECT_EQ(Utils::FindNearestObjectWithTag("Enemy", Vec3(0), 5, distance), foes[1]);
    EXPECT_EQ(distance, 2);
    // With the first two left out, the foe at exactly 5 is found, so the range includes its edge.
    EXPECT_EQ(Utils::FindNearestObjectWithTag("Enemy", Vec3(0), 5, std::span(foes).first(2)), foes[2]);
    EXPECT_FALSE(Utils::FindNearestObjectWithTag("Enemy", Vec3(0), 1, distance));
    // When nothing is found, the distance is left at the range that was asked for.
    EXPECT_EQ(distance, 1);
    EXPECT_EQ(Utils::FindNearObjectsWithTag("Enemy", Vec3(0), 5, std::span(foes).first(1)),
              (std::vector{foes[1], foes[2]}));
}

}  // namespace
}  // namespace vh
