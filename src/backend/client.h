#pragma once

#include <string>

#include "backend/database/wallet.h"
#include "backend/error_log.h"
#include "backend/multiplayer.h"

namespace vh {

/// A signed-in account, and the services that it may use. It is kept in memory only.
class Client final : public Owner {
public:
    static constexpr std::size_t MinPasswordLength = 6;

    explicit Client(std::string gameName, std::string appClientID = {}, std::string username = {})
        : GameName(std::move(gameName)), AppClientID(std::move(appClientID)), ConnectUserId(std::move(username)) {}

    void ChangePassword(const std::string& currentPassword, const std::string& newPassword, const Callback<>& success,
                        const Callback<std::string>& error);
    void RefreshTokens(const Callback<>& success, const Callback<std::string>& error);
    /// Revokes the tokens without waiting for the answer.
    void LogOut() const;

    const std::string GameName;
    const std::string AppClientID;
    /// The user name, which is also the key of the player's own rows.
    const std::string ConnectUserId;
    std::string Password, AccessToken, IDToken;

    vh::Wallet Wallet{*this};
    vh::ErrorLog ErrorLog;
    vh::Database Database{*this};
    vh::Multiplayer Multiplayer{*this};
};

}  // namespace vh
