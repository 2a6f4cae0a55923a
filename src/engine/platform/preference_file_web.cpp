/*
 * Keeps the preference text in the page's local storage through two small JavaScript functions,
 * which swallow whatever storage throws. The key comes from the file's name alone, so its folder
 * plays no part.
 */
#include <emscripten.h>

#include "engine/platform/preference_file.h"

// Local storage may be refused, as in a private window; the choices then last for the visit.
// clang-format off
EM_JS(char*, vh_storage_read, (const char* key), {
    try {
        const text = localStorage.getItem(UTF8ToString(key));
        // The copy lives on the program's heap until Read frees it. An empty stored text still
        // gives a pointer, so only a missing entry reads as nothing.
        return text === null ? 0 : allocateUTF8(text);
    } catch (error) {
        return 0;
    }
});

EM_JS(void, vh_storage_write, (const char* key, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    } catch (error) {
    }
});
// clang-format on

namespace vh {
namespace {

std::string KeyOf(const std::filesystem::path& file) { return "vorunhale/" + file.filename().string(); }

}  // namespace

std::optional<std::string> PreferenceFile::Read(const std::filesystem::path& file) {
    char* const text = vh_storage_read(KeyOf(file).c_str());
    if (!text) return std::nullopt;
    std::string kept(text);
    std::free(text);
    return kept;
}

void PreferenceFile::Write(const std::filesystem::path& file, const std::string& text) {
    vh_storage_write(KeyOf(file).c_str(), text.c_str());
}

std::string PreferenceFile::SetAside(const std::filesystem::path& file) {
    const std::string aside = KeyOf(file) + ".corrupt";
    // This copies rather than moves: the unreadable text also stays under its own key until the
    // next Write replaces it.
    if (const auto text = Read(file)) vh_storage_write(aside.c_str(), text->c_str());
    return aside;
}

}  // namespace vh
