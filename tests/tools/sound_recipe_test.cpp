/*
 * Parses short recipes from text and checks the notes that come out, or the exact message, with
 * its line number, when a recipe is wrong.
 */
#include "content/sound_recipe.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vh::test {
namespace {

TEST(SoundRecipe, TracksFollowTheChordsAndRepeatToTheEnd) {
    // At tempo 120 a beat lasts half a second, so a bar of two beats lasts one and the two chords
    // make a length of 2. The harp's `3` is the third of the current chord, C (262) in Am and E
    // (330) in C, and `-` holds it for the second beat. Its single bar repeats under the second
    // chord. The flute plays in bar 2 only: a rest, then two notes at once at 1.5.
    const auto recipes = synth::ParseRecipes(
        "a tune tempo=120 beats=2:\n chords Am C\n harp per=1 octave=4 3 -\n"
        " flute per=1 bars=2,2\n  | . a5+e5\n",
        "t");
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].Name, "a tune");
    EXPECT_EQ(recipes[0].Length, 2);
    std::string notes;
    for (const synth::Note& note : recipes[0].Notes)
        notes += fmt::format("{:.0f}@{}+{} ", note.Pitch[0], note.Start, note.Length);
    EXPECT_EQ(notes, "262@0+1 330@1+1 880@1.5+0.5 659@1.5+0.5 ");
}

TEST(SoundRecipe, AFaultNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# c\na: sine 440 1\n  kazoo 440 1", "t:3: unknown voice 'kazoo'"},
        {"a: sine 440 1 gian=2", "t:1: unknown option 'gian'"},
        {"a: sine 440", "t:1: a layer is 'voice pitch seconds'"},
        {"a: sine h4 1", "t:1: 'h4' is no note or chord"},
        {"a tempo=90:\n flute per=1 c4 c4 c4 | c4", "t:2: a bar line inside bar 1"},
    };
    for (const auto& [text, message] : cases) {
        // C++17 does not let a lambda capture a structured binding, so the text goes through a
        // plain variable.
        const std::string_view recipe = text;
        EXPECT_THAT([&] { synth::ParseRecipes(recipe, "t"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
    }
}

}  // namespace
}  // namespace vh::test
