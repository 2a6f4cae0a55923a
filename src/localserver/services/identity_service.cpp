/*
 * Serves sign-up, sign-in and password recovery, and checks the password of everyone who joins a
 * room. Sign-in trades a password for an access token, by which `ChangePassword` and
 * `GlobalSignOut` then find the user. Recovery takes two calls: `ForgotPassword` makes a code and
 * hands it to the mailer, and `ConfirmForgotPassword` accepts it along with a new password. Tokens
 * and codes run out by the world's clock.
 */
#include "localserver/records/wallet.h"
#include "localserver/services/account.h"
#include "localserver/services/json_service.h"
#include "localserver/services/services.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr int TokenSeconds = 3600, CodeSeconds = 3600, TriesPerCode = 5;
constexpr std::size_t TokenLength = 64, CodeLength = 6;

// Throws a JSON exception when the member is missing or is not a text; `AddOperation` answers that
// with a SerializationException.
std::string TextOf(const Json& body, const char* member) { return body.at(member).get<std::string>(); }

/// Tokens and recovery codes live in memory only, so a restart ends them.
class IdentityService {
public:
    IdentityService(World& world, int hashCost, RecoveryMailer mailer)
        : TheWorld(world), HashCost(hashCost), Mailer(std::move(mailer)) {}

    Json InitiateAuth(const Json& body) {
        Require(TextOf(body, "AuthFlow") == "USER_PASSWORD_AUTH", "Only sign-in by password is supported.");
        const Json& parameters = body.at("AuthParameters");
        const std::string name = TextOf(parameters, "USERNAME");
        CheckPassword(name, TextOf(parameters, "PASSWORD"));

        // Ended sessions are swept out at each sign-in, so that tokens nobody signs out do not
        // pile up.
        std::erase_if(Sessions, [&](const auto& entry) { return entry.second.EndsAt < TheWorld.Now(); });
        const std::string token = RandomText(TokenLength);
        Sessions[token] = {name, TheWorld.Now() + TokenSeconds};
        // Only the access token is remembered in `Sessions`. The other two are random text that no
        // operation here accepts.
        const Json result = {{"AccessToken", token},
                             {"ExpiresIn", TokenSeconds},
                             {"IdToken", RandomText(TokenLength)},
                             {"RefreshToken", RandomText(TokenLength)},
                             {"TokenType", "Bearer"}};
        return {{"AuthenticationResult", result}};
    }

    Json ForgotPassword(const Json& body) {
        const std::string name = TextOf(body, "Username");
        if (!AccountOf(name).Exists())
            throw ServiceError("UserNotFoundException", "There is no account with that username.");
        // A new request replaces the earlier code, which stops working, and gives five tries
        // again.
        Recoveries[name] = {RandomText(CodeLength, "0123456789"), TheWorld.Now() + CodeSeconds, TriesPerCode};
        // This runs on the server's thread, so a slow mailer holds up the world.
        Mailer(name, Recoveries[name].Code);
        return Json::object();
    }

    Json ConfirmForgotPassword(const Json& body) {
        const std::string name = TextOf(body, "Username");
        const auto found = Recoveries.find(name);
        // The fifth wrong code brings `TriesLeft` to 0, and from then on even the right one is
        // refused until a new code is asked for.
        if (found == Recoveries.end() || found->second.EndsAt < TheWorld.Now() || found->second.TriesLeft == 0) {
            throw ServiceError("ExpiredCodeException", "That code is no longer valid. Please ask for a new one.");
        }
        if (!SecretsMatch(found->second.Code, TextOf(body, "ConfirmationCode"))) {
            --found->second.TriesLeft;
            throw ServiceError("CodeMismatchException", "That is not the recovery code. Please try again.");
        }
        // Comes before the erase: when the new password is refused, the exception leaves the code
        // in place and the player can try another password.
        AccountOf(name).SetPassword(TextOf(body, "Password"), HashCost);
        Recoveries.erase(found);
        // Whoever signed in with the old password must sign in again.
        EndSessionsOf(name);
        return Json::object();
    }

    Json ChangePassword(const Json& body) {
        const std::string name = SignedInName(body);
        // The token alone is not enough to change the password; the old one must be given too.
        CheckPassword(name, TextOf(body, "PreviousPassword"));
        AccountOf(name).SetPassword(TextOf(body, "ProposedPassword"), HashCost);
        return Json::object();
    }

    Json GlobalSignOut(const Json& body) {
        // Ends every session of this user, not only the one whose token was sent.
        EndSessionsOf(SignedInName(body));
        return Json::object();
    }

private:
    struct Session {
        std::string Name;
        double EndsAt = 0;
    };
    struct Recovery {
        std::string Code;
        double EndsAt = 0;
        int TriesLeft = 0;
    };

    Account AccountOf(const std::string& name) const { return TheWorld.Rows.Get<Account>(name); }

    void CheckPassword(const std::string& name, const std::string& password) const {
        // An unknown name gets the same answer as a wrong password, because without a stored hash
        // no password matches.
        if (!AccountOf(name).HasPassword(password))
            throw ServiceError("NotAuthorizedException", "Incorrect username or password.");
    }

    std::string SignedInName(const Json& body) const {
        const auto found = Sessions.find(TextOf(body, "AccessToken"));
        if (found == Sessions.end() || found->second.EndsAt < TheWorld.Now()) {
            throw ServiceError("NotAuthorizedException", "The access token is not valid.");
        }
        return found->second.Name;
    }

    void EndSessionsOf(const std::string& name) {
        std::erase_if(Sessions, [&](const auto& entry) { return entry.second.Name == name; });
    }

    World& TheWorld;
    int HashCost;
    RecoveryMailer Mailer;
    std::map<std::string, Session> Sessions;
    std::map<std::string, Recovery> Recoveries;
};

bool LooksLikeEmail(std::string_view text) {
    // "a@b" gives two parts and passes, while "a@b@c" gives three and fails. `ToAscii` changes
    // each character outside ASCII, so only plain ASCII equals its own conversion.
    const std::vector<std::string> parts = Split(text, '@');
    return parts.size() == 2 && !parts[0].empty() && !parts[1].empty() && !Contains(text, " ") &&
           text.size() <= Message::MaxTextLength && ToAscii(text) == text;
}

constexpr const char* BadEmailText = "That is not a valid email address.";

void ChangeEmail(Player& player, const Message& message) {
    const std::string& address = message.GetString(0);
    if (!LooksLikeEmail(address)) return player.Send("*emailChanged", false, BadEmailText);
    player.Own<Account>().Email.Set(address);
    player.Send("*emailChanged", true);
}

}  // namespace

void AddIdentityService(World& world, int hashCost, RecoveryMailer mailer) {
    // Each registered operation holds a share of the service, which keeps it and its sessions
    // alive after this function returns.
    const auto service = std::make_shared<IdentityService>(world, hashCost, std::move(mailer));
    const auto add = [&](const std::string& name, Json (IdentityService::*operation)(const Json&)) {
        AddOperation(world, "AWSCognitoIdentityProviderService." + name, "application/x-amz-json-1.1",
                     [=](const WebRequest&, const Json& body) { return (*service.*operation)(body); });
    };
    add("InitiateAuth", &IdentityService::InitiateAuth);
    add("ForgotPassword", &IdentityService::ForgotPassword);
    add("ConfirmForgotPassword", &IdentityService::ConfirmForgotPassword);
    add("ChangePassword", &IdentityService::ChangePassword);
    add("GlobalSignOut", &IdentityService::GlobalSignOut);

    world.OnPost("/SignUp", [&world, hashCost](const WebRequest& request) {
        const std::string email = request.Field("email");
        // An address may be left out. A bad one is refused before the account is created, so it
        // leaves no account behind.
        Require(email.empty() || LooksLikeEmail(email), BadEmailText);
        const std::string name = request.Field("username");
        Account::Create(world.Rows, name, request.Field("password"), hashCost).Email.Set(email);
        // This world's emerald shop has no counter, so every newcomer is given the emotes and the dances.
        const auto wallet = world.Rows.Get<WalletRecord>(name);
        for (const char* gift : {"emoji pack", "dances"}) wallet.Items.Add(gift);
        return WebReply();
    });
    world.Online.Admitting.Add([&world](const JoinRequest& request) {
        // The password comes from a join message, so it is compared in the form that such a
        // message carries. `Require` refuses the join by throwing.
        Require(world.Rows.Get<Account>(request.UserName).HasRoomPassword(request.Password), "wrong name or password");
    });
    world.On("*changeEmail", ChangeEmail);
    world.Ignore("changeForumPass");
}

}  // namespace vh::server
