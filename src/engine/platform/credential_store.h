#pragma once

#include <string>

#include "engine/base/operation.h"

namespace vh {

/// Secrets that the player asked the game to remember. Nothing here waits for the system's keyring, which may be
/// asking the player to unlock it. Without a keyring, as in tests, secrets last for the run only.
class CredentialStore {
public:
    /// Connects this run to the system's keyring. Different profiles never see each other's secrets.
    static void UseKeyring(std::string profile);

    /// Succeeds on a later frame; with an empty text when nothing is stored.
    static Operation<std::string> Load(const std::string& key);
    static void Save(std::string key, std::string secret);
    static void Delete(std::string key);
};

}  // namespace vh
