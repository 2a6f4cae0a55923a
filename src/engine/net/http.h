#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/net/encoding.h"

namespace vh {

struct HttpRequest {
    /// "http" or "https"; certificates are verified. Only a GET follows redirections.
    std::string Url;
    TextMap Headers = {};
    /// A request with a body is a POST, one without a GET.
    std::optional<std::string> Body = {};
    /// The run's end waits a moment for this request, as a sign-out needs.
    bool FinishBeforeExit = false;
    /// A server that has sent nothing for this long, before its reply or within it, has given no reply. Whole
    /// seconds; the reply as a whole may take at most a minute.
    double SilenceSeconds = 30;
};

struct HttpResponse {
    static constexpr int Ok = 200;
    /// The host was unreachable, too slow or not trusted, or its reply was broken or too large.
    static constexpr int NoReply = 0;

    int Status = NoReply;
    std::string Body;
};

/// A handle on a request. Dropping it aborts nothing.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<std::atomic<bool>> aborted) : Aborted(std::move(aborted)) {}

    /// Stops the transfer; its callback will not run.
    void Abort() const {
        if (Aborted) *Aborted = true;
    }

private:
    std::shared_ptr<std::atomic<bool>> Aborted;
};

namespace Http {

/// Calls back on the main thread, on a later frame.
HttpCall Send(const HttpRequest& request, Callback<HttpResponse> done = {});

template <class Self, class Function>
HttpCall Send(const HttpRequest& request, Self* owner, Function done) {
    return Send(request, {owner, std::move(done)});
}

}  // namespace Http
}  // namespace vh
