/*
 * Keeps the preference text in a plain file: Read gives nothing for a missing one, and Write
 * replaces it through the atomic helper.
 */
#include "engine/platform/preference_file.h"

#include "engine/base/files.h"

namespace vh {

std::optional<std::string> PreferenceFile::Read(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return std::nullopt;
    return ReadFile(file);
}

void PreferenceFile::Write(const std::filesystem::path& file, const std::string& text) {
    WriteFileAtomically(file, text);
}

std::string PreferenceFile::SetAside(const std::filesystem::path& file) {
    std::string aside = file.string() + ".corrupt";
    std::error_code ignored;
    // The outcome of the rename is ignored, so the path comes back either way.
    std::filesystem::rename(file, aside, ignored);
    return aside;
}

}  // namespace vh
