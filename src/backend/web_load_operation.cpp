/*
 * Runs web requests and converts their replies. Copies of an operation share one State, which
 * holds the reply and the continuations waiting for it. Finish stores the reply and runs the
 * continuations at once, whereas Abort leaves them to the run's mailbox. The ConvertWebReply
 * specializations turn a body into a typed value and throw if it does not have the expected form.
 */
#include "backend/web_load_operation.h"

#include "backend/json.h"
#include "backend/settings.h"
#include "backend/time_text.h"
#include "engine/base/mailbox.h"
#include "engine/base/numbers.h"

namespace vh {

struct WebLoadOperation::State {
    void Finish(const HttpResponse& response) {
        // Stored before the continuations run, since they may ask for the status or the body.
        Reply = response;
        // The list is emptied before the calls, so a continuation that registers another one does
        // not change the list being walked.
        for (const Callback<>& continuation : std::exchange(Continuations, {})) continuation();
    }

    HttpCall Call;
    HttpResponse Reply{Pending, {}};
    bool Aborted = false;
    std::vector<Callback<>> Continuations;
};

namespace {

/// Held by whatever will finish a request. Continuations often hold their own operation, so if the run ends first
/// they have to be let go of here.
template <class State>
auto Finisher(std::shared_ptr<State> state) {
    // `guard` points to the State but has a use count of its own. When the last copy of the
    // returned callback is destroyed, the deleter clears the continuations, which breaks the cycle
    // from State through a continuation back to State. After a normal finish the list is empty
    // already.
    const std::shared_ptr<State> guard(state.get(), [state](State*) { state->Continuations.clear(); });
    return [guard](const HttpResponse& response) { guard->Finish(response); };
}

template <class T>
T Required(std::optional<T> value, std::string_view form) {
    // `form` completes the sentence, as in "is not a number."
    if (!value) throw GameError("The web server's reply is not {}.", form);
    return *value;
}

}  // namespace

WebLoadOperation::WebLoadOperation(HttpRequest request) : Shared(std::make_shared<State>()) {
    // The silence limit comes from the settings, replacing whatever the request had.
    request.SilenceSeconds = Settings().SilenceSeconds;
    Shared->Call = Http::Send(request, TheRun(), Finisher(Shared));
}

int WebLoadOperation::StatusCode() const { return Shared ? Shared->Reply.Status : Pending; }
bool WebLoadOperation::Aborted() const { return Shared && Shared->Aborted; }

void WebLoadOperation::Abort() const {
    // The order matters: the exchange marks the operation as aborted even if it has completed, but
    // then its reply is kept. A second call returns here.
    if (!Shared || std::exchange(Shared->Aborted, true) || IsCompleted()) return;
    Shared->Call.Abort();
    Shared->Reply = {};
    // Not now: the caller may be half-way through replacing this request with another.
    Mailbox::OfThisRun()->Post([continuations = std::exchange(Shared->Continuations, {})] {
        for (const Callback<>& continuation : continuations) continuation();
    });
}

void WebLoadOperation::OnCompleted(Callback<> continuation) const {
    // On a completed operation the continuation runs inside this call, before OnCompleted returns.
    if (IsCompleted()) return continuation();
    if (Shared) Shared->Continuations.push_back(std::move(continuation));
}

Wait WebLoadOperation::Done() const {
    // Captures a copy, so the wait keeps the State alive even if the caller replaces its own
    // operation.
    return Until([operation = *this] { return operation.IsCompleted(); });
}

const std::string& WebLoadOperation::LoadedDataString() const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string nothing;
    return Shared ? Shared->Reply.Body : nothing;
}

std::string WebLoadOperation::ErrorMsg() const {
    if (!IsCompleted()) throw GameError("Cannot access and error if the operation is not complete.");
    if (StatusCode() == HttpResponse::NoReply) return NoReplyText;
    // An empty text means success to some callers, and tells a player nothing.
    const bool silentRefusal = StatusCode() != HttpResponse::Ok && LoadedDataString().empty();
    return silentRefusal ? "Failed to communicate with URL server." : LoadedDataString();
}

const std::string& WebLoadOperation::SuccessfulBody() const {
    // If the request is still pending, ErrorMsg throws its own GameError before this exception is
    // made.
    if (StatusCode() != HttpResponse::Ok) throw WebLoadException(ErrorMsg(), StatusCode());
    return LoadedDataString();
}

template <>
std::string ConvertWebReply(const std::string& body) {
    return body;
}

template <>
Bytes ConvertWebReply(const std::string& body) {
    return {body.begin(), body.end()};
}

template <>
std::uint32_t ConvertWebReply(const std::string& body) {
    return Required(Parse<std::uint32_t>(body), "a number");
}

template <>
bool ConvertWebReply(const std::string& body) {
    // Case and surrounding space do not matter, so "True" followed by a line break is read as
    // true.
    const std::string word = ToLower(Trim(body));
    return Required(word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt, "true or false");
}

template <>
UtcTime ConvertWebReply(const std::string& body) {
    return Required(ParseTime(body), "a date and time");
}

template <>
std::vector<RoomInfo> ConvertWebReply(const std::string& body) {
    constexpr const char* Malformed = "Room data could not be parsed successfully.";
    const Json reply = ParseJson(body);
    const Json& list = MemberOf(reply, "Rooms");
    if (!list.is_array()) throw GameError(Malformed);
    std::vector<RoomInfo> rooms;
    for (const Json& room : list) {
        const auto users = Parse<std::uint32_t>(TextOf(room, "OnlineUsers"));
        // One room without a readable count rejects the whole list instead of being skipped.
        if (!users) throw GameError(Malformed);
        rooms.push_back({TextOf(room, "Id"), *users});
    }
    return rooms;
}

WebLoadOperationString EasyURL::PostURL(std::string url, const TextMap& fields) {
    return WebLoadOperationString({.Url = std::move(url),
                                   .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                   .Body = FormEncode(fields)});
}

std::string HttpStatusName(int status) {
    switch (status) {
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 408: return "RequestTimeout";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        // Other statuses are given as their number, so 418 becomes "418".
        default: return std::to_string(status);
    }
}

}  // namespace vh
