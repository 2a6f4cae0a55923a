#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output_file.h"

namespace vh {

/// A short name for some bytes that is the same on every machine.
std::string Fingerprint(std::string_view bytes);

/// Results of slow work, kept under a fingerprint of all that went into them. Several builds may share one at once.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : Folder(std::move(folder)) {}

    /// In the folder that VORUNHALE_CONTENT_CACHE names, otherwise in `fallback`.
    static Cache FromEnvironment(const std::filesystem::path& fallback);

    /// Calls `make` only when the result is not kept, or was damaged.
    std::vector<OutputFile> Files(const std::string& key, const std::function<std::vector<OutputFile>()>& make) const;
    std::string Bytes(const std::string& key, const std::function<std::string()>& make) const;

private:
    std::optional<std::vector<OutputFile>> Read(const std::string& key) const;

    std::filesystem::path Folder;
};

}  // namespace vh
