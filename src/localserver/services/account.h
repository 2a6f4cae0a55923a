#pragma once

#include "localserver/store/store.h"

namespace vh::server {

/// What a user signs in with. The key is the user name as it was registered.
struct Account : Record {
    static constexpr std::string_view Table = "private/Accounts";

    /// Refuses, with a text for the player, a name that is taken or that the game cannot carry, and a bad password.
    static Account Create(Store& rows, const std::string& name, const std::string& password, int hashCost);
    /// Keeps everyone from registering `name` in any letter case, as a seeded character needs.
    static void ReserveName(Store& rows, const std::string& name);

    void SetPassword(const std::string& password, int hashCost) const;
    bool HasPassword(std::string_view password) const;
    /// A join message carries "?" for each character outside ASCII.
    bool HasRoomPassword(std::string_view password) const;

    Attribute<std::string> Email{Data, "email"};
    Attribute<std::string> PasswordHash{Data, "password"};
    /// Only for a password that a join message changes.
    Attribute<std::string> RoomPasswordHash{Data, "roomPassword"};
};

}  // namespace vh::server
