/*
 * Runs libsecret's blocking calls one at a time on a worker thread. `Look`, `Store` and `Erase`
 * only queue a closure, and `Serve` calls each in order with the profile and a place for an error.
 * The worker and the `Keyring` share ownership of the queue, so a worker that is left behind at
 * exit still has a valid one.
 */
#include "engine/platform/keyring.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/base/log.h"

namespace vh {
namespace {

constexpr std::chrono::seconds PatienceAtExit{2};

const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "vorunhale.Credential";
        made.attributes[0] = {"profile", SECRET_SCHEMA_ATTRIBUTE_STRING};
        // The entries after this one stay zero, which marks the end of the attributes for
        // libsecret.
        made.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &schema;
}

}  // namespace

struct Keyring::Queue {
    using Request = std::function<void(const char* profile, GError** error)>;

    void Push(Request request) {
        const std::scoped_lock lock(Lock);
        Waiting.push_back(std::move(request));
        Changed.notify_all();
    }

    void Serve() {
        std::unique_lock lock(Lock);
        while (true) {
            Changed.wait(lock, [this] { return Closing || !Waiting.empty(); });
            // An empty queue here means that it is closing; requests that were waiting at that
            // moment are still served first.
            if (Waiting.empty()) return;
            const Request request = Waiting.front();
            // The lock is released during the request, which may wait long for the player, so that
            // `Push` and `Close` are not held up.
            lock.unlock();
            GError* error = nullptr;
            request(Profile.c_str(), &error);
            if (error) Log::Info("The keyring cannot be used, so no password is remembered: {}", error->message);
            g_clear_error(&error);
            lock.lock();
            // Removed only once served, so `Close` cannot take a request that is still running for
            // a finished one.
            Waiting.pop_front();
            Changed.notify_all();
        }
    }

    /// Tells whether every request was served.
    bool Close() {
        std::unique_lock lock(Lock);
        Closing = true;
        Changed.notify_all();
        // Gives up after `PatienceAtExit` and returns false if anything is still waiting or being
        // served.
        return Changed.wait_for(lock, PatienceAtExit, [this] { return Waiting.empty(); });
    }

    // Set before the worker starts and not changed afterwards, so `Serve` reads it without the
    // lock.
    std::string Profile;
    std::mutex Lock;
    std::condition_variable Changed;
    /// The first one stays here while it is being served.
    std::deque<Request> Waiting;
    bool Closing = false;
};

Keyring::Keyring(std::string profile) : Requests(std::make_shared<Queue>()) {
    Requests->Profile = std::move(profile);
    Worker = std::thread([requests = Requests] { requests->Serve(); });
}

// An unanswered unlock prompt must not keep the game from closing.
Keyring::~Keyring() { Requests->Close() ? Worker.join() : Worker.detach(); }

void Keyring::Look(std::string key, std::function<void(std::string)> answer) {
    Requests->Push([key = std::move(key), answer = std::move(answer)](const char* profile, GError** error) {
        gchar* secret =
            secret_password_lookup_sync(Schema(), nullptr, error, "profile", profile, "key", key.c_str(), nullptr);
        // Called on failure too, when `secret` is null, so whoever waits for the answer gets an
        // empty text. The text is copied before the next line frees it.
        answer(secret ? secret : "");
        secret_password_free(secret);
    });
}

void Keyring::Store(std::string key, std::string secret) {
    Requests->Push([key = std::move(key), secret = std::move(secret)](const char* profile, GError** error) {
        // The label is for people to read; the secret is found by profile and key, and storing the
        // same pair again replaces it.
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, ("Vorunhale " + key).c_str(), secret.c_str(),
                                   nullptr, error, "profile", profile, "key", key.c_str(), nullptr);
    });
}

void Keyring::Erase(std::string key) {
    Requests->Push([key = std::move(key)](const char* profile, GError** error) {
        secret_password_clear_sync(Schema(), nullptr, error, "profile", profile, "key", key.c_str(), nullptr);
    });
}

}  // namespace vh
