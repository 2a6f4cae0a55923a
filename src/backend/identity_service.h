#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace vh {

struct CognitoAuthResult {
    std::string AccessToken, ExpiresIn, IdToken, RefreshToken, TokenType;
};

/// An answer of the identity service.
struct CognitoResponse {
    /// Never fails. A refusal always gets a `Notice`, whatever its body.
    static CognitoResponse Read(int status, std::string_view body);

    bool Accepted = false;
    /// The service's "message", to be shown to the player.
    std::string Notice;
    std::optional<CognitoAuthResult> AuthenticationResult;
};

/// The five requests of the identity service. `Backend` and `Client` decide what their answers mean.
namespace IdentityService {

using Answer = Callback<CognitoResponse>;

void InitiateAuth(const std::string& clientID, const std::string& username, const std::string& password,
                  const Answer& answer);
void ForgotPassword(const std::string& clientID, const std::string& username, const Answer& answer);
void ConfirmForgotPassword(const std::string& clientID, const std::string& username, const std::string& code,
                           const std::string& newPassword, const Answer& answer);
void ChangePassword(const std::string& accessToken, const std::string& previous, const std::string& proposed,
                    const Answer& answer);
void GlobalSignOut(const std::string& accessToken);

}  // namespace IdentityService
}  // namespace vh
