#pragma once

#include <filesystem>

namespace vh::test {

std::filesystem::path SourceFolder();
/// Holds the programs, and the built content in "content"; `VORUNHALE_BUILD_FOLDER` names another.
std::filesystem::path BuildFolder();

/// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace vh::test
