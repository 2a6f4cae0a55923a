#pragma once

#include <memory>
#include <string>

#include "backend/client.h"
#include "backend/settings.h"
#include "backend/web_load_operation.h"
#include "engine/base/operation.h"

namespace vh {

struct AuthenticationArgs {
    std::string Username;
    std::string Password;
    /// Only for registration, and optional there.
    std::string Email = {};
};

/// Accounts, and the web API's small queries. Error callbacks get a text for the player; input that is refused
/// without asking a server is reported at once.
namespace Backend {

using SignedIn = Callback<std::shared_ptr<Client>>;

void SignIn(const std::string& gameName, const std::string& appClientID, const AuthenticationArgs& account,
            const SignedIn& success, const Callback<std::string>& error = {});
/// Creates the account and signs it in.
void Register(const std::string& gameName, const std::string& appClientID, const AuthenticationArgs& account,
              const SignedIn& success, const Callback<std::string>& error = {});
/// Gives the access token and the identity token.
void GetAccessToken(const std::string& appClientID, const AuthenticationArgs& account,
                    const Callback<std::string, std::string>& success, const Callback<std::string>& error = {});

/// Never fails: the result is the notice to show.
Operation<std::string> RecoverAccount(const std::string& username, const std::string& appClientID);
/// `code` is the digits as typed. Never fails: the result is empty on success, else the notice to show.
Operation<std::string> ConfirmRecoverAccount(const std::string& username, const std::string& appClientID,
                                             const std::string& code, const std::string& newPassword);

WebLoadOperationUInt GetTotalOnline();
WebLoadOperationDateTime GetServerTime();
WebLoadOperationString GetServerGameVersion();
WebLoadOperationBool IsPlayerOnline(const std::string& username);
/// The user name that is linked to an outside account.
WebLoadOperationString FindLinkedUsername(const std::string& userID);
/// A free user name, derived from that of an outside account.
WebLoadOperationString FindFreeUsername(const std::string& username);

}  // namespace Backend
}  // namespace vh
