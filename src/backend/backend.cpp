/*
 * Signs players up and in, recovers their accounts, and asks the web API small questions.
 * Passwords and recovery codes go through IdentityService, while sign-up and the queries are plain
 * web requests. Registering chains the others: a name lookup, then the sign-up, then an ordinary
 * sign-in. Answers come later through callbacks, which therefore capture what they need by value.
 */
#include "backend/backend.h"

#include "backend/identity_service.h"

namespace vh {
namespace {

std::string WebApi(const std::string& path) { return Multiplayer::ServerEnvBaseURL() + path; }

// The form carries an email only if one was given. A refusal reaches `error` as its text, and
// `success` gets no data, so the caller has to sign in separately.
void SignUp(const AuthenticationArgs& account, const Callback<>& success, const Callback<std::string>& error) {
    TextMap form{{"username", account.Username}, {"password", account.Password}};
    if (!account.Email.empty()) form.Add("email", account.Email);
    EasyURL::PostURL(WebApi("/SignUp"), form).Then({TheRun(), success}, {TheRun(), [error](const GameError& refusal) {
                                                                             error(refusal.what());
                                                                         }});
}

/// Runs one step of a recovery, which `ask` sends, and gives the notice for its outcome.
template <class Ask>
Operation<std::string> RecoveryStep(const std::string& username, const std::string& successNotice, Ask ask) {
    // The callback holds a copy of this handle, and completing the copy completes the operation
    // that the caller received.
    auto notice = Operation<std::string>::Begin();
    const auto answered = [=](const CognitoResponse& response) {
        // A refusal also counts as success of the operation, with the service's notice as the
        // result. Callers tell the outcomes apart by the text alone.
        notice.Succeed(response.Accepted ? successNotice : response.Notice);
    };
    // An empty name completes the operation before it is returned, and `ask` isn't called.
    username.empty() ? notice.Succeed("Must enter a username.") : ask(IdentityService::Answer(TheRun(), answered));
    return notice;
}

}  // namespace

void Backend::GetAccessToken(const std::string& appClientID, const AuthenticationArgs& account,
                             const Callback<std::string, std::string>& success, const Callback<std::string>& error) {
    const auto answered = [success, error](const CognitoResponse& response) {
        if (!response.Accepted) return error(response.Notice);
        // The service also answers 200 when it wants a further step, such as a new password.
        const auto& tokens = response.AuthenticationResult;
        // Acceptance alone isn't enough: without an access token this is reported as a failure.
        // The identity token isn't checked.
        if (!tokens || tokens->AccessToken.empty()) return error("The sign-in could not be completed.");
        success(tokens->AccessToken, tokens->IdToken);
    };
    IdentityService::InitiateAuth(appClientID, account.Username, account.Password, {TheRun(), answered});
}

void Backend::SignIn(const std::string& gameName, const std::string& appClientID, const AuthenticationArgs& account,
                     const SignedIn& success, const Callback<std::string>& error) {
    // Refused before any request, so `error` runs before SignIn returns.
    if (Contains(account.Username, " ")) return error("Username cannot contain spaces.");
    const auto signedIn = [=](const std::string& accessToken, const std::string& idToken) {
        // The client is complete, with password and both tokens, before `success` sees it.
        const auto client = std::make_shared<Client>(gameName, appClientID, account.Username);
        client->Password = account.Password;
        client->AccessToken = accessToken;
        client->IDToken = idToken;
        success(client);
    };
    GetAccessToken(appClientID, account, {TheRun(), signedIn}, error);
}

void Backend::Register(const std::string& gameName, const std::string& appClientID, const AuthenticationArgs& account,
                       const SignedIn& success, const Callback<std::string>& error) {
    // Stricter than SignIn, which refuses only spaces: a name with a dot can't be registered here,
    // yet may still sign in.
    if (account.Username.find_first_of("\"'. ") != std::string::npos) {
        return error("Username contains invalid characters.");
    }
    // Prepared first because SignUp takes it as its success callback. Errors of all the steps end
    // in the same `error`.
    const Callback<> signIn(TheRun(), [=] { SignIn(gameName, appClientID, account, success, error); });
    const auto lookedUp = [=](const std::optional<DatabaseObject>& taken) {
        // An entry under the name means that it is taken; an empty result lets the sign-up go
        // ahead.
        taken ? error("Username is taken.") : SignUp(account, signIn, error);
    };
    // A failed lookup is reported and stops the registration, so it is not mistaken for a free
    // name.
    const auto failed = [error](const BackendException& failure) { error(failure.Text()); };
    // The key is in lower case, so "Kestrel" is refused when "kestrel" is listed. This client
    // serves just for the lookup and needs no app client ID.
    Client(gameName).Database.LoadOrFail("usernames", ToLower(account.Username), {TheRun(), lookedUp},
                                         {TheRun(), failed});
}

Operation<std::string> Backend::RecoverAccount(const std::string& username, const std::string& appClientID) {
    // Capturing by reference is enough, since RecoveryStep calls the lambda before it returns.
    return RecoveryStep(username, "Recovery code sent to email associated with the account.",
                        [&](const auto& answer) { IdentityService::ForgotPassword(appClientID, username, answer); });
}

Operation<std::string> Backend::ConfirmRecoverAccount(const std::string& username, const std::string& appClientID,
                                                      const std::string& code, const std::string& newPassword) {
    // The empty success notice is what tells the caller that the new password was accepted; any
    // other text is for the player.
    return RecoveryStep(username, "", [&](const auto& answer) {
        IdentityService::ConfirmForgotPassword(appClientID, username, code, newPassword, answer);
    });
}

WebLoadOperationUInt Backend::GetTotalOnline() { return WebLoadOperationUInt::GetURL(WebApi("/TotalOnline")); }

WebLoadOperationDateTime Backend::GetServerTime() { return WebLoadOperationDateTime::GetURL(WebApi("/Time")); }

WebLoadOperationString Backend::GetServerGameVersion() {
    return WebLoadOperationString::GetURL(WebApi("/GameCodeVersion"));
}

WebLoadOperationBool Backend::IsPlayerOnline(const std::string& username) {
    // Encoded because the name becomes part of the address, where a "&" or a space would change
    // the query.
    return WebLoadOperationBool::GetURL(WebApi("/CheckOnline?user=" + UrlEncode(username)));
}

WebLoadOperationString Backend::FindLinkedUsername(const std::string& userID) {
    // Sent as a form field, so the ID isn't put into the address as in IsPlayerOnline.
    return EasyURL::PostURL(WebApi("/FindLinkedAccount"), {{"userID", userID}});
}

WebLoadOperationString Backend::FindFreeUsername(const std::string& username) {
    return EasyURL::PostURL(WebApi("/AutoAssignUsernameFromThirdParty"), {{"username", username}});
}

}  // namespace vh
