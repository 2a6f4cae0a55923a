#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vh::server {

/// Unguessable: each character is drawn evenly from `alphabet`.
std::string RandomText(std::size_t length, std::string_view alphabet = "0123456789abcdef");
/// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

/// A salted scrypt hash that names its own cost. Each step of `cost` doubles the work.
std::string HashPassword(std::string_view password, int cost);
bool PasswordMatches(std::string_view password, std::string_view hash);

/// What clients sign their database requests with.
struct DatabaseKeys {
    static DatabaseKeys Generate();
    /// Reads the two lines of `file`, first making it, readable by its owner only, when there is none.
    static DatabaseKeys LoadOrCreate(const std::filesystem::path& file);

    std::string AccessKey, SecretKey;
};

}  // namespace vh::server
