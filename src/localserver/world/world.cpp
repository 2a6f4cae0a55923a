/*
 * Runs the game's work in requests that succeed or fail as a whole: rows, outgoing frames and new
 * timers are kept only if the request returns and its commit succeeds. Handle and AdvanceTo go
 * through Transact, which logs a failure and carries on, while Answer uses TransactOrThrow to turn
 * a failure into a web status. Timers wait in `Calls` by due time, and newly set ones in
 * `NewCalls` until the next merge.
 */
#include "localserver/world/world.h"

#include "engine/base/log.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr std::size_t MostUnknownTypesReported = 200;

}  // namespace

void World::On(const std::string& type, Handler handler) {
    if (!Handlers.emplace(type, std::move(handler)).second) throw GameError("Two families answer \"{}\".", type);
}

void World::Ignore(const std::string& type) {
    On(type, [](Player&, const Message&) {});
}

void World::AddRoute(const std::string& key, Route route) {
    if (!Routes.emplace(key, std::move(route)).second) throw GameError("Two families answer \"{}\".", key);
}

void World::Seed(const std::string& name, std::function<void(Store&)> write) {
    Started.Add([name, write = std::move(write)](World& world) { world.WriteSeed(name, write); });
}

void World::Sample(const std::string& name, std::function<void(Store&)> write) {
    // A world started without samples has not met this seed, so a later start with them still writes it.
    Started.Add([name, write = std::move(write)](World& world) {
        if (world.SampleRows) world.WriteSeed(name, write);
    });
}

void World::WriteSeed(const std::string& name, const std::function<void(Store&)>& write) {
    Row& mark = Rows.Open("private/Seeds", name);
    // A mark with values in it means that this seed was written before, so seeded rows that were
    // since changed or deleted are not written again.
    if (!mark.IsEmpty()) return;
    mark.Set("written", FormatUtc(Utc()));
    write(Rows);
}

UtcTime World::Utc() const {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()) + UtcOffset;
}

// All prefixes share one counter: asking for "a" and then "b" in a new run gives "a1" and "b2".
std::string World::UniqueName(std::string_view prefix) { return fmt::format("{}{}", prefix, ++NamesGiven); }

bool World::Transact(std::string_view what, const std::function<void()>& request) {
    try {
        TransactOrThrow(request);
        // Reached only after the commit, so true means saved. A call from inside another request
        // ends in the general catch below and returns false, leaving the outer request as it was.
        return true;
    } catch (const Refusal& refusal) {
        Log::Info("The local server refused {}: {}.", what, refusal.what());
    } catch (...) {
        Log::CurrentException(fmt::format("the local server, at {}", what));
    }
    return false;
}

void World::TransactOrThrow(const std::function<void()>& request) {
    if (InRequest) throw GameError("A request was begun inside another.");
    // Takes over timers set earlier, so that `NewCalls` holds only this request's own and a
    // failure cancels no others.
    Calls.merge(NewCalls);
    InRequest = true;
    try {
        request();
        // Inside the try, so that a failed commit also drops the messages and timers.
        Rows.Commit();
    } catch (...) {
        InRequest = false;
        Rows.RollBack();
        Outbox.clear();
        for (auto& [due, call] : std::exchange(NewCalls, {})) call.Handle.Cancel();
        throw;
    }
    InRequest = false;
    // Written after the commit, so that clients hear only of what was saved. The outbox is emptied
    // before the first write.
    for (const auto& [link, frame] : std::exchange(Outbox, {})) link->Write(frame);
}

void World::Post(const std::shared_ptr<Link>& link, const Message& message) {
    // Encoded now, so that a message that cannot be sent undoes the request that it would have announced.
    Bytes frame = Message::Serialize(message);
    if (InRequest) {
        Outbox.emplace_back(link, std::move(frame));
    } else {
        link->Write(frame);
    }
}

void World::Handle(Player& player, const Message& message) {
    const std::string& type = message.Type();
    const auto handler = Handlers.find(type);
    const auto listeners = Listeners.find(type);
    if (handler == Handlers.end() && listeners == Listeners.end()) {
        // Each unknown type is logged once. At 200 types the set stops growing, however many more
        // clients send.
        if (UnknownTypes.size() < MostUnknownTypesReported && UnknownTypes.insert(type).second) {
            Log::Info("The local server has no answer to \"{}\".", type);
        }
        return;
    }
    // The handler and the listeners share one request, so a listener that throws also undoes what
    // the handler did.
    Transact(fmt::format("\"{}\" from {}", type, player.Name), [&] {
        if (handler != Handlers.end()) handler->second(player, message);
        if (listeners != Listeners.end()) listeners->second.Raise(player, message);
    });
}

WebReply World::Answer(const WebRequest& request) {
    // The key has the form that OnGet and OnPost register, such as "GET /news".
    const auto route = Routes.find(request.Method + " " + request.Path);
    if (route == Routes.end()) return {"There is no such page.", 404};

    WebReply reply;
    try {
        TransactOrThrow([&] { reply = route->second(request); });
    } catch (const Refusal& refusal) {
        return {refusal.what(), 400};
    } catch (...) {
        Log::CurrentException(fmt::format("the local server, at {}", route->first));
        return {"The server could not answer.", 500};
    }
    return reply;
}

void World::AdvanceTo(double now) {
    // Merging on every round lets a timer set by one call still run in this advance if it falls
    // due by `now`.
    for (Calls.merge(NewCalls); !Calls.empty() && Calls.begin()->first <= now; Calls.merge(NewCalls)) {
        auto node = Calls.extract(Calls.begin());
        TimedCall& call = node.mapped();
        // A timer whose scope is gone must not run, as its callback may refer to that scope. The
        // `continue` below then drops it.
        if (call.Owner.expired()) call.Handle.Cancel();
        if (!call.Handle.IsPending()) continue;

        m_Now = std::max(m_Now, node.key());
        // A one-shot timer is spent before its call, so it is neither pending during the call nor
        // put back after it.
        if (call.Period == 0) call.Handle.Cancel();
        Transact("a timer", call.Call);
        // Counted from the due time, not from `now`, so the rhythm does not drift. A timer due at
        // 10 with period 2 runs at 10, 12 and 14 in an advance to 15 and waits for 16. A failed
        // call does not stop it.
        node.key() += call.Period;
        if (call.Handle.IsPending()) Calls.insert(std::move(node));
    }
    m_Now = std::max(m_Now, now);
}

std::string FormatUtc(UtcTime time) {
    const DateTime t = DateTime::From(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
}

}  // namespace vh::server
