/*
 * Queues work under a lock until `Deliver` takes the whole batch and runs it, each item behind its
 * own `Guard`.
 */
#include "engine/base/mailbox.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace vh {

const std::shared_ptr<Mailbox>& Mailbox::OfThisRun() {
    static RunLocal<std::shared_ptr<Mailbox>> mailbox;
    if (!*mailbox) *mailbox = std::make_shared<Mailbox>();
    return *mailbox;
}

void Mailbox::Post(std::function<void()> work) {
    const std::scoped_lock lock(Lock);
    if (!Closed) Waiting.push_back(std::move(work));
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> batch;
    {
        // Held for the swap only, so running work can post more, which waits for the next
        // delivery.
        const std::scoped_lock lock(Lock);
        batch.swap(Waiting);
    }
    for (const auto& work : batch) Guard(std::string_view(), work);
}

void Mailbox::Close() {
    // Declared before the lock and so destroyed after it is released: destructors of dropped work
    // may use this mailbox.
    std::vector<std::function<void()>> dropped;
    const std::scoped_lock lock(Lock);
    Closed = true;
    dropped.swap(Waiting);
}

}  // namespace vh
