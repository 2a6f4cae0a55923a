#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/errors.h"
#include "engine/base/time.h"
#include "engine/net/http.h"

namespace vh {

struct RoomInfo {
    std::string Id;
    std::uint32_t OnlineUsers = 0;
};

/// A web request, pending or finished. Copies share it; one made without a request never finishes.
class WebLoadOperation {
public:
    static constexpr int Pending = -1;
    static constexpr const char* NoReplyText = "Couldn't communicate with URL server.";

    WebLoadOperation() = default;
    explicit WebLoadOperation(HttpRequest request);

    bool IsCompleted() const { return StatusCode() != Pending; }
    /// 0 when there was no reply.
    int StatusCode() const;
    bool Aborted() const;
    /// A pending request then finishes without a reply.
    void Abort() const;

    /// Runs when the request finishes, however it does; at once if it has.
    void OnCompleted(Callback<> continuation) const;
    /// Waits for the end without throwing: `co_await query.Done()`.
    Wait Done() const;

    ByteSpan LoadedData() const { return AsBytes(LoadedDataString()); }
    const std::string& LoadedDataString() const;
    /// Throws before completion.
    std::string ErrorMsg() const;

protected:
    /// The body of a reply with status 200; any other throws `WebLoadException`.
    const std::string& SuccessfulBody() const;

private:
    struct State;
    std::shared_ptr<State> Shared;
};

/// Converts the body of a reply, and throws when it has another form.
template <class T>
T ConvertWebReply(const std::string& body);

/// A web request with a typed result. `co_await` gives the result or throws as `GetResult` does.
template <class T>
class WebLoadOperationBase : public WebLoadOperation {
public:
    using WebLoadOperation::WebLoadOperation;

    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved, which it misses in a template
    static WebLoadOperationBase GetURL(std::string url) { return WebLoadOperationBase({.Url = std::move(url)}); }

    T GetResult() const { return ConvertWebReply<T>(SuccessfulBody()); }

    /// Calls one of the two, unless the request is aborted first.
    const WebLoadOperationBase& Then(Callback<T> success, const Callback<GameError>& failure = {}) const {
        const auto report = [query = *this, success, failure] {
            try {
                if (!query.Aborted()) success(query.GetResult());
            } catch (const GameError& error) {
                if (!failure.IsGiven() && success.IsWanted()) throw;
                failure(error);
            }
        };
        OnCompleted({TheRun(), report});
        return *this;
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(Routine::Handle routine) const { routine.promise().Waiting = Done(); }
    T await_resume() const { return GetResult(); }
};

using WebLoadOperationString = WebLoadOperationBase<std::string>;
using WebLoadOperationBytes = WebLoadOperationBase<Bytes>;
using WebLoadOperationUInt = WebLoadOperationBase<std::uint32_t>;
using WebLoadOperationBool = WebLoadOperationBase<bool>;
using WebLoadOperationDateTime = WebLoadOperationBase<UtcTime>;
using WebLoadOperationRooms = WebLoadOperationBase<std::vector<RoomInfo>>;

template <>
std::string ConvertWebReply(const std::string& body);
template <>
Bytes ConvertWebReply(const std::string& body);
template <>
std::uint32_t ConvertWebReply(const std::string& body);
template <>
bool ConvertWebReply(const std::string& body);
template <>
UtcTime ConvertWebReply(const std::string& body);
template <>
std::vector<RoomInfo> ConvertWebReply(const std::string& body);

namespace EasyURL {
/// Posts the fields as a URL-encoded form.
WebLoadOperationString PostURL(std::string url, const TextMap& fields);
}  // namespace EasyURL

/// As the status is named in the HTTP standard, without spaces: "NotFound". An unknown one is its number.
std::string HttpStatusName(int status);

}  // namespace vh
