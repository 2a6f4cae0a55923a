#include "support/paths.h"

#include <cstdlib>
#include <stdexcept>

namespace vh::test {

std::filesystem::path SourceFolder() { return SOURCE_FOLDER; }
std::filesystem::path BuildFolder() {
    // A long fuzzing run points this at a copy of the built content, which building again then leaves alone.
    if (const char* folder = std::getenv("VORUNHALE_BUILD_FOLDER")) return folder;
    return BUILD_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vorunhale-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace vh::test
