#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vh {

/// The player's stored choices. An absent key, or one of the other type, reads as the fallback.
/// Passwords belong in the `CredentialStore`.
class Preferences {
public:
    /// Reads `file` and from now on saves every change to it; until then the choices live in memory only.
    /// A corrupt file is renamed to end in ".corrupt", and the defaults apply.
    static void Open(const std::filesystem::path& file);

    static bool Has(std::string_view key);
    static std::int32_t Int(std::string_view key, std::int32_t fallback = 0);
    static std::string Text(std::string_view key, std::string_view fallback = {});

    static void Set(std::string_view key, std::int32_t value);
    static void Set(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
};

}  // namespace vh
