/*
 * Sends HTTP requests through the browser's fetch. `Http::Send` files the callback under a new
 * number and hands that number to the page's script. The script answers through `vh_http_done`,
 * with status 0 when the fetch fails or times out. The entry then leaves the table, and the reply
 * goes through the mailbox to the callback, unless the request was aborted by then.
 */
#include <emscripten.h>

#include <algorithm>
#include <map>

#include "engine/base/mailbox.h"
#include "engine/base/numbers.h"
#include "engine/base/run_local.h"
#include "engine/net/http.h"

// In the browser the page fetches; its answer comes back through `vh_http_done`. A server that stays silent for
// `silence` milliseconds before its reply, or again before the reply's end, has given none.
// clang-format off
EM_JS(void, vh_fetch, (int id, const char* url, const char* method, const char* headers, const char* body,
                       int bodyLength, int silence), {
    const controller = new AbortController();
    let timer = setTimeout(function() { controller.abort(); }, silence);
    const init = {method: UTF8ToString(method), headers: JSON.parse(UTF8ToString(headers)), signal: controller.signal};
    if (body) init.body = HEAPU8.slice(body, body + bodyLength);
    fetch(UTF8ToString(url), init)
        .then(function(response) {
            clearTimeout(timer);
            timer = setTimeout(function() { controller.abort(); }, silence);
            // Fetch rejects only when there is no usable reply, so a 404 comes through here with
            // its status and body.
            return response.arrayBuffer().then(function(data) { return [response.status, new Uint8Array(data)]; });
        })
        .catch(function() { return [0, new Uint8Array(0)]; })
        .then(function(answer) {
            clearTimeout(timer);
            const data = answer[1];
            // At least one byte, so an empty body still has a real address; `vh_http_done` frees
            // it. HEAPU8 is read after the allocation, which may grow the memory and replace the
            // view.
            const copy = _malloc(Math.max(data.length, 1));
            HEAPU8.set(data, copy);
            _vh_http_done(id, answer[0], copy, data.length);
        });
});
// clang-format on

namespace vh {
namespace {

constexpr std::size_t MaxBodySize = 16 << 20;

struct Pending {
    std::shared_ptr<std::atomic<bool>> Aborted;
    Callback<HttpResponse> Done;
};

struct Requests {
    int LastId = 0;
    std::map<int, Pending> Waiting;
};
RunLocal<Requests> Sent;

std::string HeadersAsJson(const TextMap& headers) {
    std::string json = "{";
    const auto quote = [&](const std::string& text) {
        json += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') json += '\\';
            // Control characters are dropped. The cast keeps bytes from 0x80 up, which a signed
            // char would make negative. The value x"y is written as "x\"y".
            if (static_cast<unsigned char>(c) >= 0x20) json += c;
        }
        json += '"';
    };
    for (const auto& [name, value] : headers) {
        // Longer than the opening brace means that a pair is already there.
        if (json.size() > 1) json += ',';
        quote(name);
        json += ':';
        quote(value);
    }
    return json + "}";
}

}  // namespace

HttpCall Http::Send(const HttpRequest& request, Callback<HttpResponse> done) {
    const auto aborted = std::make_shared<std::atomic<bool>>(false);
    const bool secure = request.Url.starts_with("https://");
    if (!secure && !request.Url.starts_with("http://")) {
        // Fetch would also take relative addresses and other schemes, so these are refused here.
        // Posting keeps the callback from running inside `Send`.
        Mailbox::OfThisRun()->Post([done] { done(HttpResponse{}); });
        return HttpCall(aborted);
    }
    const int id = ++Sent->LastId;
    Sent->Waiting.emplace(id, Pending{aborted, std::move(done)});
    const std::string headers = HeadersAsJson(request.Headers);
    const char* const body = request.Body ? request.Body->data() : nullptr;
    // The script copies the strings and the body before this call returns, so pointers to locals
    // are enough. The silence limit is at least a second: 0.2 becomes 1000 ms, 2.5 becomes 2500.
    vh_fetch(id, request.Url.c_str(), request.Body ? "POST" : "GET", headers.c_str(), body,
             request.Body ? static_cast<int>(request.Body->size()) : 0,
             std::max(1000, Ceil<int>(request.SilenceSeconds * 1000)));
    return HttpCall(aborted);
}

}  // namespace vh

extern "C" EMSCRIPTEN_KEEPALIVE void vh_http_done(int id, int status, char* data, int length) {
    std::string body(data, static_cast<std::size_t>(length));
    std::free(data);
    const auto found = vh::Sent->Waiting.find(id);
    if (found == vh::Sent->Waiting.end()) return;
    vh::Pending pending = std::move(found->second);
    vh::Sent->Waiting.erase(found);
    if (*pending.Aborted) return;
    vh::HttpResponse response{status, std::move(body)};
    // An oversized reply becomes the default one, with status 0 and no body.
    if (response.Body.size() > vh::MaxBodySize) response = {};
    // Replies come on a frame of their own, as they do natively.
    vh::Mailbox::OfThisRun()->Post([pending = std::move(pending), response = std::move(response)] {
        if (!*pending.Aborted) pending.Done(response);
    });
}
