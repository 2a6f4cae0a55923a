/*
 * Picks a font face for each character and turns runs of characters into placed glyphs with
 * HarfBuzz. A run given to Shape uses a single face, so text is split by what FaceFor answers
 * before it is shaped. Faces are reached through Open, which loads a font file on first use and
 * keeps it. Shape reuses one buffer and one result list, so its span is overwritten by the next
 * call. Lengths leave here as shares of the text size, for the caller to multiply.
 */
#include "engine/text/typeface.h"

#include <hb.h>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/base/run_local.h"

namespace vh {
namespace {

constexpr const char* Addresses[Typeface::FaceCount] = {"regular", "bold", "fallback", "fallback-bold"};
// Fallbacks mirror the main pair, so adding 0 for regular or 1 for bold finds the matching one: 2
// + 1 is the bold fallback.
constexpr int FirstFallback = 2;
/// HarfBuzz works in whole numbers, so it is asked about a text of this size.
constexpr int ShapingSize = 4096;

RunLocal<Typeface> RunTypeface;

float PerUnitSize(hb_position_t length) { return static_cast<float>(length) / ShapingSize; }

hb_font_extents_t ExtentsOf(hb_font_t* font) {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(font, &extents);
    return extents;
}

}  // namespace

Typeface& Typeface::OfThisRun() { return *RunTypeface; }

Typeface::Typeface() : Buffer(hb_buffer_create(), &hb_buffer_destroy) {}

hb_font_t* Typeface::Open(int face) {
    if (Faces[face]) return Faces[face].get();
    const AssetEntry* entry = Assets::Find("Font", Addresses[face]);
    if (!entry) throw GameError("The content has no font \"{}\".", Addresses[face]);
    const std::filesystem::path& path = entry->File;
    const std::shared_ptr<hb_blob_t> file(hb_blob_create_from_file(path.c_str()), &hb_blob_destroy);
    const std::shared_ptr<hb_face_t> outlines(hb_face_create(file.get(), 0), &hb_face_destroy);
    // HarfBuzz gives an empty blob or face, not null, when a file cannot be read, so the glyph
    // count reveals the failure. The slot in Faces is filled after this check, so a failed face is
    // tried again at the next call.
    if (hb_face_get_glyph_count(outlines.get()) == 0) throw GameError("{} is not a font.", path.string());
    Faces[face].reset(hb_font_create(outlines.get()), &hb_font_destroy);
    // Advances now come back in 1/4096 of the text size: PerUnitSize turns 2048 into 0.5.
    hb_font_set_scale(Faces[face].get(), ShapingSize, ShapingSize);
    return Faces[face].get();
}

bool Typeface::Has(int face, char32_t code) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Open(face), code, &glyph);
}

int Typeface::FaceFor(char32_t code, bool bold) {
    const int main = bold ? 1 : 0;
    // Spaces and control characters stay in the main face without a lookup. A bold letter missing
    // from face 1 is tried in 3 and then in 2, since a regular letter reads better than an empty
    // box.
    if (code <= ' ' || Has(main, code)) return main;
    if (Has(FirstFallback + main, code)) return FirstFallback + main;
    return Has(FirstFallback, code) ? FirstFallback : main;
}

float Typeface::Ascent() { return PerUnitSize(ExtentsOf(Open(0)).ascender); }

// HarfBuzz measures the descender upwards from the baseline, so it is negative below it.
float Typeface::Descent() { return -PerUnitSize(ExtentsOf(Open(0)).descender); }

std::span<const ShapedGlyph> Typeface::Shape(int face, std::span<const StyledCharacter> run) {
    hb_buffer_t* const buffer = Buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Control characters such as a line feed are shaped as spaces. The cluster number is the index
    // within the run, and returns as the glyph's Character.
    for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(buffer, std::max(run[i].Code, U' '), i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // The cursor must be able to stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(Open(face), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    Shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        Shaped.push_back({glyphs[i].codepoint, static_cast<int>(glyphs[i].cluster),
                          Vec2(PerUnitSize(places[i].x_offset), PerUnitSize(places[i].y_offset)),
                          PerUnitSize(places[i].x_advance)});
    }
    return Shaped;
}

std::span<const std::uint8_t> Typeface::FileBytes(int face) {
    // The face keeps the file mapped after this reference is dropped.
    const std::shared_ptr<hb_blob_t> file(hb_face_reference_blob(hb_font_get_face(Open(face))), &hb_blob_destroy);
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(file.get(), &length);
    return {reinterpret_cast<const std::uint8_t*>(bytes), length};
}

}  // namespace vh
