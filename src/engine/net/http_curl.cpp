/*
 * Carries HTTP requests on one background thread that drives a libcurl multi handle. The main
 * thread files the callback under the request's abort flag and queues a ready transfer under the
 * lock. The worker moves the queue into its own map, runs the transfers and posts each outcome to
 * the main thread's mailbox, where the callback is looked up and run. At the end of a run,
 * requests marked to finish get up to a second more, and the others are cut off.
 */
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/mailbox.h"
#include "engine/base/numbers.h"
#include "engine/base/run_local.h"
#include "engine/net/http.h"

namespace vh {
namespace {

constexpr long ConnectLimitSeconds = 15;
constexpr long TransferLimitSeconds = 60;
constexpr long MaxRedirections = 5;
constexpr std::size_t MaxBodySize = 16 << 20;
// An abort only sets a flag and wakes nobody, so with transfers under way the worker looks again
// at least every 100 ms.
constexpr int BusyPollMilliseconds = 100;
// With no transfer under way only a new request or the end of the run matters, and both wake the
// poll early.
constexpr int IdlePollMilliseconds = 60'000;
constexpr std::chrono::seconds ExitLimit{1};

using AbortFlag = std::shared_ptr<std::atomic<bool>>;

/// One request as libcurl sees it.
class Transfer {
public:
    Transfer(const HttpRequest& request, AbortFlag aborted)
        : Aborted(std::move(aborted)), FinishBeforeExit(request.FinishBeforeExit) {
        for (const auto& [name, value] : request.Headers) AddHeader(fmt::format("{}: {}", name, value));
        // A header line without a value removes the one libcurl would add, so a larger POST does
        // not wait for the server's go-ahead before its body.
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, Headers);
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectLimitSeconds);
        Set(CURLOPT_TIMEOUT, TransferLimitSeconds);
        // Slower than a byte a second counts as silence: a stalled server keeps the socket open but sends nothing.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Rounded up and never below one, since zero would switch the check off: 0.2 becomes 1 and
        // 2.5 becomes 3.
        Set(CURLOPT_LOW_SPEED_TIME, std::max(1L, Ceil<long>(request.SilenceSeconds)));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Collect);
        Set(CURLOPT_WRITEDATA, this);
        // A proxy named in the environment has a loopback of its own, and must not see what is meant for ours.
        if (request.Url.starts_with("http://localhost:") || request.Url.starts_with("http://127.0.0.1:")) {
            Set(CURLOPT_PROXY, "");
        }
        request.Body ? Post(*request.Body) : FollowRedirections(request.Url);
    }
    ~Transfer() {
        // libcurl keeps a pointer to the header list, not a copy, so the list must outlive the
        // handle.
        curl_easy_cleanup(Handle);
        curl_slist_free_all(Headers);
    }
    // libcurl holds this object's address for `Collect`, so it must not move; the queue and the
    // map own it by pointer.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // A 404 is still a success to libcurl and keeps its status and body. A failed transfer gives
    // status 0 and drops whatever part of the body had come.
    HttpResponse TakeResponse(CURLcode outcome) {
        long status = 0;
        if (outcome != CURLE_OK || curl_easy_getinfo(Handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return {};
        return {static_cast<int>(status), std::move(Body)};
    }

    CURL* const Handle = curl_easy_init();
    const AbortFlag Aborted;
    const bool FinishBeforeExit;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // The call is variadic and checks no types, so numbers must arrive as long, hence 1L and
        // the casts.
        curl_easy_setopt(Handle, option, value);
    }

    void AddHeader(const std::string& line) { Headers = curl_slist_append(Headers, line.c_str()); }

    void Post(const std::string& body) {
        // The size comes first because the next call copies the body at once; without it the copy
        // would end at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    void FollowRedirections(const std::string& url) {
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirections);
        // A request that began on https cannot be led down to plain http; one that began on http
        // may move up.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
    }

    static std::size_t Collect(char* data, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->Body;
        // Taking fewer bytes than offered makes libcurl fail the transfer. A body of exactly 16
        // MiB passes, one byte more ends as no reply.
        if (body.size() + count > MaxBodySize) return 0;
        body.append(data, count);
        return count;
    }

    curl_slist* Headers = nullptr;
    std::string Body;
};

/// The thread that carries every request of a run. Callbacks stay on the main thread, filed under their abort flag.
class HttpThread : public Owner {
public:
    ~HttpThread() override {
        // Set before the wake-up so that the woken worker sees it. The multi handle is freed only
        // after the join, as the worker uses it to the end.
        Stopping = true;
        curl_multi_wakeup(Multi);
        Thread.join();
        curl_multi_cleanup(Multi);
    }

    HttpCall Send(const HttpRequest& request, Callback<HttpResponse> done) {
        const auto aborted = std::make_shared<std::atomic<bool>>(false);
        Callbacks.emplace(aborted, std::move(done));
        auto transfer = std::make_unique<Transfer>(request, aborted);
        const std::scoped_lock lock(Lock);
        Incoming.push_back(std::move(transfer));
        // A wake-up sent while the worker is not polling ends its next poll, so none is lost.
        curl_multi_wakeup(Multi);
        return HttpCall(aborted);
    }

private:
    static CURLM* StartLibrary() {
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    void Serve() {
        while (!Stopping) {
            Advance();
            Poll(Active.empty() ? IdlePollMilliseconds : BusyPollMilliseconds);
        }
        const auto deadline = std::chrono::steady_clock::now() + ExitLimit;
        // The first pass drops the requests not marked to finish. The loop then serves the marked
        // ones until they are done or the second is over.
        for (Advance(); !Active.empty() && std::chrono::steady_clock::now() < deadline; Advance()) {
            Poll(BusyPollMilliseconds);
        }
        while (!Active.empty()) Finish(Active.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    }

    void Poll(int milliseconds) { curl_multi_poll(Multi, nullptr, 0, milliseconds, nullptr); }

    void Advance() {
        AdmitIncoming();
        for (auto next = Active.begin(); next != Active.end();) {
            // The iterator steps on first, because `Finish` takes the current entry out of the
            // map.
            const Transfer& transfer = *(next++)->second;
            const bool unwanted = *transfer.Aborted || (Stopping && !transfer.FinishBeforeExit);
            if (unwanted) Finish(transfer.Handle, CURLE_ABORTED_BY_CALLBACK);
        }
        int count = 0;
        curl_multi_perform(Multi, &count);
        while (const CURLMsg* notice = curl_multi_info_read(Multi, &count)) {
            if (notice->msg == CURLMSG_DONE) Finish(notice->easy_handle, notice->data.result);
        }
    }

    void AdmitIncoming() {
        const std::scoped_lock lock(Lock);
        for (auto& transfer : Incoming) {
            CURL* const handle = transfer->Handle;
            curl_multi_add_handle(Multi, handle);
            Active.emplace(handle, std::move(transfer));
        }
        Incoming.clear();
    }

    void Finish(CURL* handle, CURLcode outcome) {
        const std::unique_ptr<Transfer> transfer = std::move(Active.extract(handle).mapped());
        if (outcome != CURLE_OK && outcome != CURLE_ABORTED_BY_CALLBACK) {
            Log::Info("A web request got no reply: {}", curl_easy_strerror(outcome));
        }
        MainThread->Post([self = Self, aborted = transfer->Aborted, response = transfer->TakeResponse(outcome)] {
            if (!self) return;
            // Taken out for an aborted request too, so its callback is released here on the main
            // thread.
            const Callback<HttpResponse> done = std::move(self->Callbacks.extract(aborted).mapped());
            // The abort may have come after the worker finished but before this ran.
            if (!*aborted) done(response);
        });
        // The transfer is destroyed on return, so its handle leaves the multi handle before it is
        // cleaned up.
        curl_multi_remove_handle(Multi, handle);
    }

    const Ref<HttpThread> Self = this;
    const std::shared_ptr<Mailbox> MainThread = Mailbox::OfThisRun();
    std::map<AbortFlag, Callback<HttpResponse>> Callbacks;
    CURLM* const Multi = StartLibrary();
    std::mutex Lock;
    std::vector<std::unique_ptr<Transfer>> Incoming;
    std::map<CURL*, std::unique_ptr<Transfer>> Active;
    std::atomic<bool> Stopping = false;
    // Declared last: the thread starts at once and uses the members above.
    std::thread Thread{[this] { Serve(); }};
};

RunLocal<HttpThread> Requests;

}  // namespace

HttpCall Http::Send(const HttpRequest& request, Callback<HttpResponse> done) {
    return Requests->Send(request, std::move(done));
}

}  // namespace vh
