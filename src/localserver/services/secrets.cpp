/*
 * Makes random text, hashes and checks passwords, and loads the database keys. A stored hash reads
 * "scrypt$cost$salt$hex", so it carries all that `PasswordMatches` needs to compute it again, and
 * older hashes go on working when the cost for new ones changes.
 */
#include "localserver/services/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>

#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/net/encoding.h"

namespace vh::server {
namespace {

constexpr std::size_t SaltLength = 32, HashBytes = 32, AccessKeyLength = 20, SecretKeyLength = 40;
constexpr int HighestCost = 20;
constexpr std::uint64_t BlockSize = 8, MostMemory = std::uint64_t{2} << 30;

std::string Scrypt(std::string_view password, std::string_view salt, int cost) {
    Bytes hash(HashBytes);
    // Each step of cost doubles the work and the memory: cost 15 takes 32 MiB and cost 20 takes 1
    // GiB, which stays within `MostMemory`.
    const bool done = cost >= 1 && cost <= HighestCost &&
                      EVP_PBE_scrypt(password.data(), password.size(), AsBytes(salt).data(), salt.size(),
                                     std::uint64_t{1} << cost, BlockSize, 1, MostMemory, hash.data(), hash.size()) == 1;
    if (!done) throw GameError("A password could not be hashed at cost {}.", cost);
    return fmt::format("scrypt${}${}${}", cost, salt, ToHex(hash));
}

}  // namespace

std::string RandomText(std::size_t length, std::string_view alphabet) {
    // Bytes from this limit up are drawn again, so that each character is equally likely. For 10
    // characters the limit is 250; 250 to 255 would favour the first six. The alphabet must hold 1
    // to 256 characters.
    const std::size_t evenLimit = 256 - 256 % alphabet.size();
    std::string text;
    while (text.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw GameError("The system has no random numbers to give.");
        if (byte < evenLimit) text += alphabet[byte % alphabet.size()];
    }
    return text;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // For texts of equal length, the time taken does not tell where they differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password, int cost) { return Scrypt(password, RandomText(SaltLength), cost); }

bool PasswordMatches(std::string_view password, std::string_view hash) {
    const std::vector<std::string> parts = Split(hash, '$');
    // An empty hash does not have four parts and matches nothing. A cost that is not a number
    // becomes 0, at which `Scrypt` throws.
    return parts.size() == 4 && SecretsMatch(Scrypt(password, parts[2], Parse<int>(parts[1]).value_or(0)), hash);
}

DatabaseKeys DatabaseKeys::Generate() {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return {RandomText(AccessKeyLength, alphabet), RandomText(SecretKeyLength, alphabet)};
}

DatabaseKeys DatabaseKeys::LoadOrCreate(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    if (!fs::exists(file) || fs::is_empty(file)) {
        fs::create_directories(fs::absolute(file).parent_path());
        std::ofstream stream(file);
        // Access is narrowed before the keys are written. The stream closes at the end of this
        // block, so `ReadFile` below finds both lines in the file.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        const DatabaseKeys keys = Generate();
        stream << keys.AccessKey << '\n' << keys.SecretKey << '\n';
    }
    const std::vector<std::string> lines = SplitList(ReadFile(file), '\n');
    if (lines.size() != 2) throw GameError("{} must hold two lines: the access key and the secret.", file.string());
    return {lines[0], lines[1]};
}

}  // namespace vh::server
