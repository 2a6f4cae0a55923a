#pragma once

#include <set>

#include "backend/message.h"
#include "engine/base/time.h"
#include "localserver/store/store.h"
#include "localserver/world/hook.h"
#include "localserver/world/link.h"
#include "localserver/world/population.h"
#include "localserver/world/refusal.h"
#include "localserver/world/scope.h"
#include "localserver/world/web.h"

namespace vh::server {

/// The game as the server runs it, without sockets. Everything in it happens on one thread, in requests: a message,
/// a timer's call or a web query. A request that throws changes no row, sends nothing and sets no timer.
class World : public Scope {
public:
    using Handler = std::function<void(Player&, const Message&)>;
    using Route = std::function<WebReply(const WebRequest&)>;

    explicit World(Store& rows) : Scope(*this), Rows(rows), Online(*this) {}

    /// Makes `handler` the one that answers messages of this type; a second one stops start-up.
    void On(const std::string& type, Handler handler);
    /// Listens to a type that another family answers, after it and within the same request.
    void AlsoOn(const std::string& type, Handler handler) { Listeners[type].Add(std::move(handler)); }
    /// For messages that need no answer.
    void Ignore(const std::string& type);
    void OnGet(const std::string& path, Route route) { AddRoute("GET " + path, std::move(route)); }
    void OnPost(const std::string& path, Route route) { AddRoute("POST " + path, std::move(route)); }
    /// Runs `write` the first time that a data folder meets a seed of this name.
    void Seed(const std::string& name, std::function<void(Store&)> write);
    /// A seed of rows that only show a new world as lived in, such as guilds of characters that nobody plays. It is
    /// written only while `SampleRows` is set.
    void Sample(const std::string& name, std::function<void(Store&)> write);

    /// Seconds since the server started.
    double Now() const { return m_Now; }
    UtcTime Utc() const;
    /// Moves the calendar; it runs on from there.
    void SetUtc(UtcTime time) { UtcOffset += time - Utc(); }
    /// `prefix` and a number that this run of the server has not given before.
    std::string UniqueName(std::string_view prefix);

    /// Runs `request`, which must not be inside another, and tells whether it was saved. Failures are logged.
    bool Transact(std::string_view what, const std::function<void()>& request);
    /// Like `Transact`, but a failure reaches the caller.
    void TransactOrThrow(const std::function<void()>& request);
    /// Each listener is a request of its own, so that one that fails stops neither the others nor the caller.
    template <class... Args>
    void RaiseApart(std::string_view what, const Hook<Args&...>& hook, Args&... args) {
        for (const auto& listener : hook.Listeners()) Transact(what, [&] { listener(args...); });
    }
    /// Sends when the current request has been saved.
    void Post(const std::shared_ptr<Link>& link, const Message& message);

    void Handle(Player& player, const Message& message);
    WebReply Answer(const WebRequest& request);
    /// Runs the timers that fall due, each at its own time.
    void AdvanceTo(double now);

    Store& Rows;
    Population Online;
    bool SampleRows = true;
    /// At every start, once all families have been added.
    Hook<World&> Started;

private:
    friend class Scope;

    struct TimedCall {
        std::weak_ptr<void> Owner;
        Timer Handle;
        double Period = 0;
        std::function<void()> Call;
    };

    void AddRoute(const std::string& key, Route route);
    void WriteSeed(const std::string& name, const std::function<void(Store&)>& write);

    std::map<std::string, Handler> Handlers;
    std::map<std::string, Hook<Player&, const Message&>> Listeners;
    std::set<std::string> UnknownTypes;
    std::map<std::string, Route> Routes;

    bool InRequest = false;
    std::vector<std::pair<std::shared_ptr<Link>, Bytes>> Outbox;
    std::multimap<double, TimedCall> Calls, NewCalls;

    double m_Now = 0;
    std::chrono::milliseconds UtcOffset{0};
    std::uint64_t NamesGiven = 0;
};

/// As rows and the web API write a moment: "2026-01-31T23:59:59Z".
std::string FormatUtc(UtcTime time);

}  // namespace vh::server
