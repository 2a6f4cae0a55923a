/*
 * Registers accounts and checks passwords, of which only hashes are stored. `Create` checks and
 * reserves the name, then leaves the password to `SetPassword`. A password that a join message
 * would alter gets a second hash, which `HasRoomPassword` uses in place of the first.
 */
#include "localserver/services/account.h"

#include "backend/message.h"
#include "localserver/services/secrets.h"
#include "localserver/world/refusal.h"

namespace vh::server {
namespace {

constexpr std::string_view NamesTable = "usernames";
constexpr std::size_t LongestName = 20, ShortestPassword = 6, LongestPassword = 128;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool FitsInAJoinMessage(const std::string& password) {
    try {
        // `Message` itself decides what it can carry, by throwing when it cannot.
        Message::Serialize(Message("", password));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace

Account Account::Create(Store& rows, const std::string& name, const std::string& password, int hashCost) {
    Require(!name.empty() && name.size() <= LongestName,
            fmt::format("Username must be 1 to {} characters.", LongestName));
    Require(std::all_of(name.begin(), name.end(), IsNameCharacter),
            "Username may only contain letters, digits, _ and -.");
    // Names are compared in lower case, so "Anna" and "ANNA" meet at the key "anna", while the
    // account keeps the name as typed.
    Require(!rows.Has(NamesTable, ToLower(name)), "Username is taken.");

    ReserveName(rows, name);
    Account account = rows.Get<Account>(name);
    account.SetPassword(password, hashCost);
    return account;
}

void Account::ReserveName(Store& rows, const std::string& name) {
    rows.Open(NamesTable, ToLower(name)).Set("name", name);
}

void Account::SetPassword(const std::string& password, int hashCost) const {
    const std::size_t length = CharacterCount(password);
    Require(length >= ShortestPassword, fmt::format("Password must be at least {} characters.", ShortestPassword));
    Require(length <= LongestPassword, fmt::format("Password must be at most {} characters.", LongestPassword));
    Require(FitsInAJoinMessage(password), "Password contains invalid characters.");

    const std::string ascii = ToAscii(password);
    PasswordHash.Set(HashPassword(password, hashCost));
    // "pässword" joins as "p?ssword", so that form gets a hash of its own. An ASCII password
    // writes an empty text instead, so no hash of an earlier password stays behind.
    RoomPasswordHash.Set(ascii == password ? "" : HashPassword(ascii, hashCost));
}

bool Account::HasPassword(std::string_view password) const { return PasswordMatches(password, PasswordHash()); }

bool Account::HasRoomPassword(std::string_view password) const {
    return PasswordMatches(password, RoomPasswordHash.IsSet() ? RoomPasswordHash() : PasswordHash());
}

}  // namespace vh::server
