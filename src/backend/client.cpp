#include "backend/client.h"

#include "backend/backend.h"
#include "backend/identity_service.h"

namespace vh {

void Client::ChangePassword(const std::string& currentPassword, const std::string& newPassword,
                            const Callback<>& success, const Callback<std::string>& error) {
    if (CharacterCount(currentPassword) < MinPasswordLength) return error("Incorrect current password.");
    if (CharacterCount(newPassword) < MinPasswordLength) return error("New password must be at least 6 characters.");

    const auto answered = [=, this](const CognitoResponse& response) {
        if (response.Accepted) {
            Password = newPassword;
            return success();
        }
        error(Contains(response.Notice, "Incorrect username or password") ? "Incorrect password" : response.Notice);
    };
    const auto ask = [=, this] {
        IdentityService::ChangePassword(AccessToken, currentPassword, newPassword, {this, answered});
    };
    RefreshTokens({this, ask}, error);
}

void Client::RefreshTokens(const Callback<>& success, const Callback<std::string>& error) {
    const auto store = [this, success](const std::string& accessToken, const std::string& idToken) {
        AccessToken = accessToken;
        IDToken = idToken;
        success();
    };
    Backend::GetAccessToken(AppClientID, {ConnectUserId, Password}, {this, store}, error);
}

void Client::LogOut() const { IdentityService::GlobalSignOut(AccessToken); }

}  // namespace vh
