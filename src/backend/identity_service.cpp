#include "backend/identity_service.h"

#include "backend/json.h"
#include "backend/settings.h"
#include "backend/web_load_operation.h"

namespace vh {
namespace {

/// `target` names the service and its operation.
HttpRequest RequestFor(std::string_view target, const Json& body) {
    return {.Url = Settings().IdentityURL(),
            .Headers = {{"X-Amz-Target", std::string(target)}, {"Content-Type", "application/x-amz-json-1.1"}},
            .Body = WriteJson(body),
            .SilenceSeconds = Settings().SilenceSeconds};
}

void Ask(std::string_view target, const Json& body, const IdentityService::Answer& answer) {
    Http::Send(RequestFor(target, body), TheRun(),
               [answer](const HttpResponse& reply) { answer(CognitoResponse::Read(reply.Status, reply.Body)); });
}

}  // namespace

CognitoResponse CognitoResponse::Read(int status, std::string_view body) {
    const Json json = ParseJson(body);
    CognitoResponse response;
    response.Accepted = status == HttpResponse::Ok;
    response.Notice = TextOf(json, "message");
    if (!response.Accepted && response.Notice.empty()) {
        response.Notice = body.empty() ? WebLoadOperation::NoReplyText : body;
    }
    if (const Json& result = MemberOf(json, "AuthenticationResult"); result.is_object()) {
        response.AuthenticationResult = {TextOf(result, "AccessToken"), TextOf(result, "ExpiresIn"),
                                         TextOf(result, "IdToken"), TextOf(result, "RefreshToken"),
                                         TextOf(result, "TokenType")};
    }
    return response;
}

void IdentityService::InitiateAuth(const std::string& clientID, const std::string& username,
                                   const std::string& password, const Answer& answer) {
    const Json parameters{{"USERNAME", username}, {"PASSWORD", password}};
    Ask("AWSCognitoIdentityProviderService.InitiateAuth",
        {{"AuthParameters", parameters}, {"AuthFlow", "USER_PASSWORD_AUTH"}, {"ClientId", clientID}}, answer);
}

void IdentityService::ForgotPassword(const std::string& clientID, const std::string& username, const Answer& answer) {
    Ask("AWSCognitoIdentityProviderService.ForgotPassword", {{"Username", username}, {"ClientId", clientID}}, answer);
}

void IdentityService::ConfirmForgotPassword(const std::string& clientID, const std::string& username,
                                            const std::string& code, const std::string& newPassword,
                                            const Answer& answer) {
    Ask("AWSCognitoIdentityProviderService.ConfirmForgotPassword",
        {{"Username", username}, {"ClientId", clientID}, {"ConfirmationCode", code}, {"Password", newPassword}},
        answer);
}

void IdentityService::ChangePassword(const std::string& accessToken, const std::string& previous,
                                     const std::string& proposed, const Answer& answer) {
    Ask("AWSCognitoIdentityProviderService.ChangePassword",
        {{"AccessToken", accessToken}, {"PreviousPassword", previous}, {"ProposedPassword", proposed}}, answer);
}

void IdentityService::GlobalSignOut(const std::string& accessToken) {
    HttpRequest request =
        RequestFor("AWSCognitoIdentityProviderService.GlobalSignOut", Json::object({{"AccessToken", accessToken}}));
    request.FinishBeforeExit = true;
    Http::Send(request);
}

}  // namespace vh
