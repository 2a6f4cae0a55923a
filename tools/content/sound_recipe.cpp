/*
 * Turns recipe text into recipes in two passes: the text is first cut into sounds and clauses,
 * then the clauses of each sound become notes. A heading with a tempo sends its clauses through a
 * Score, which writes to the recipe once all are read; without one, each clause is a layer that
 * adds its own notes. A line counter is passed by reference through both passes, so an exception
 * from either can be reported with the place being read.
 */
#include "sound_recipe.h"

#include "sound_notation.h"
#include "sound_voices.h"

#include <algorithm>
#include <stdexcept>

namespace vh::synth {
namespace {

constexpr float LongestSound = 300;

/// A sound's text, cut into its heading and its clauses, each with the line it starts on.
struct Paragraph {
    struct Piece {
        std::string Text;
        int Line = 0;
    };
    std::vector<Piece> Pieces;
};

// Skips blank rows and those whose first character after spaces is '#'. Text after the heading's
// colon is cut like an indented row, so 'name: a; b' gives three pieces.
std::vector<Paragraph> CutParagraphs(std::string_view text, int& line) {
    std::vector<Paragraph> paragraphs;
    for (line = 1; !text.empty(); ++line) {
        std::string_view row = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(row.size() + 1, text.size()));
        const size_t indent = row.find_first_not_of(' ');
        if (indent == std::string_view::npos || row[indent] == '#') continue;
        if (indent == 0) {
            const size_t colon = row.find(':');
            if (colon == std::string_view::npos) throw std::runtime_error("a sound starts with 'name:'");
            paragraphs.push_back({{{std::string(row.substr(0, colon)), line}}});
            row.remove_prefix(colon + 1);
        }
        if (paragraphs.empty()) throw std::runtime_error("an indented line before the first sound");
        auto& pieces = paragraphs.back().Pieces;
        for (const std::string& clause : Split(row, ';')) {
            const size_t first = clause.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            // A clause that starts with '|' extends the piece before it, even the heading, and
            // that piece keeps the line it began on.
            if (clause[first] == '|')
                pieces.back().Text += ' ' + clause;
            else
                pieces.push_back({clause, line});
        }
    }
    return paragraphs;
}

// Without a rate the depth must be zero too: a tremolo depth of 0.8 that never swings would still
// hold the loudness at 0.6.
Wobble ReadWobble(Clause& clause, const std::string& key, float defaultDepth) {
    const auto [rate, depth] = clause.Pair(key, 0, defaultDepth);
    return {rate, rate > 0 ? depth : 0};
}

/// Reads what layers and tracks have in common.
Note ReadStyle(Clause& clause) {
    Note note;
    // Needs at least one word, which ParseRecipe checks first. The pointer stays valid because
    // voices live in a constant table.
    note.Timbre = &FindVoice(clause.Words[0]);
    note.Gain = clause.Number("gain", 1);
    note.Pan = std::clamp(clause.Number("pan", 0), -1.0f, 1.0f);
    note.Attack = clause.Number("attack", note.Timbre->Attack);
    note.Hold = clause.Number("hold", 0);
    note.Lowpass = clause.Frequencies("lowpass");
    note.Formant = clause.Frequencies("formant");
    note.Vibrato = ReadWobble(clause, "vibrato", 1);
    note.Tremolo = ReadWobble(clause, "tremolo", 0.8f);
    return note;
}

void AddLayer(Clause& clause, Recipe& recipe) {
    if (clause.Words.size() != 3) throw std::runtime_error("a layer is 'voice pitch seconds'");
    Note note = ReadStyle(clause);
    note.Pitch = ParseGlide(clause.Words[1]);
    note.Length = ParseNumber(clause.Words[2]);
    note.Start = clause.Number("at", 0);
    // The default gap is the layer's own length, so repeats follow each other without a pause.
    const auto [count, gap] = clause.Pair("repeat", 1, note.Length);
    if (note.Pitch.empty() || note.Length <= 0 || note.Start < 0 || gap <= 0)
        throw std::runtime_error("a layer needs a pitch, and times above zero");
    // The count is truncated. A start of 0.5, a length of 0.2 and 'repeat' values of 3 and 0.3
    // give notes at 0.5, 0.8 and 1.1, and a recipe length of 1.3.
    for (int i = 0; i < static_cast<int>(count); ++i, note.Start += gap) {
        recipe.Notes.push_back(note);
        recipe.Length = std::max(recipe.Length, note.Start + note.Length);
    }
}

Recipe ParseRecipe(const Paragraph& paragraph, int& line) {
    line = paragraph.Pieces[0].Line;
    Clause heading(paragraph.Pieces[0].Text);
    Recipe recipe;
    for (const std::string& word : heading.Words) recipe.Name += (recipe.Name.empty() ? "" : " ") + word;
    recipe.Volume = std::clamp(heading.Number("volume", recipe.Volume), 0.0f, 1.0f);
    recipe.Reverb = heading.Number("reverb", 0);
    const float loop = heading.Number("loop", 0);
    const float tempo = heading.Number("tempo", 0);
    // The score is built even when there is no tempo, so both values are raised to at least 1; it
    // is then left unused.
    Score score(std::max(tempo, 1.0f), std::max(heading.Number("beats", 4), 1.0f));
    recipe.Loops = loop > 0;
    recipe.Stereo = recipe.Loops && tempo > 0;
    heading.Finish();

    for (size_t i = 1; i < paragraph.Pieces.size(); ++i) {
        line = paragraph.Pieces[i].Line;
        Clause clause(paragraph.Pieces[i].Text);
        if (clause.Words.empty()) throw std::runtime_error("options without a voice");
        if (tempo <= 0)
            AddLayer(clause, recipe);
        else if (clause.Words[0] == "chords")
            score.AddChords(clause);
        else
            score.AddTrack(clause, ReadStyle(clause));
        clause.Finish();
    }
    // Failures from here on concern the whole sound, so they point at its heading.
    line = paragraph.Pieces[0].Line;
    // With a tempo, 'loop' only switches looping on. Without one, its value in seconds replaces
    // the length gathered from the layers.
    if (tempo > 0)
        score.WriteTo(recipe);
    else if (recipe.Loops)
        recipe.Length = loop;
    if (recipe.Name.empty() || recipe.Notes.empty()) throw std::runtime_error("a sound needs a name and notes");
    if (recipe.Length > LongestSound) throw std::runtime_error("the sound is too long");
    return recipe;
}

}  // namespace

std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view fileName) {
    int line = 0;
    try {
        std::vector<Recipe> recipes;
        for (const Paragraph& paragraph : CutParagraphs(text, line)) recipes.push_back(ParseRecipe(paragraph, line));
        return recipes;
    } catch (const std::runtime_error& error) {
        // The first error ends the whole file, with a message such as 'file:12: unknown voice'.
        throw std::runtime_error(std::string(fileName) + ":" + std::to_string(line) + ": " + error.what());
    }
}

}  // namespace vh::synth
