/*
 * Puts a run's own changes in front of an optional keyring. Saves and deletes go to both, while a
 * load asks the keyring only about keys that the run has not changed. Each answer returns through
 * the run's mailbox to `FinishLoad`, which ends the operation.
 */
#include "engine/platform/credential_store.h"

#include <map>

#include "engine/base/mailbox.h"
#include "engine/base/run_local.h"
#include "engine/platform/keyring.h"

namespace vh {
namespace {

struct Secrets {
    /// Saved or deleted during this run, and so newer than any answer of the keyring.
    std::map<std::string, std::string> Changed;
    /// Kept here because operations belong to the main thread.
    std::map<std::string, Operation<std::string>> Loading;
    std::unique_ptr<Keyring> System;
};
RunLocal<Secrets> Known;

void FinishLoad(const std::string& key, const std::string& stored) {
    const auto changed = Known->Changed.find(key);
    // A save or delete made while the keyring was still looking wins over its answer. The entry
    // leaves `Loading`, so the next load of the key begins afresh.
    Known->Loading.extract(key).mapped().Succeed(changed == Known->Changed.end() ? stored : changed->second);
}

}  // namespace

void CredentialStore::UseKeyring(std::string profile) { Known->System = std::make_unique<Keyring>(std::move(profile)); }

Operation<std::string> CredentialStore::Load(const std::string& key) {
    Operation<std::string>& load = Known->Loading[key];
    // Loads of a key that is already being looked up share one operation.
    if (load.IsValid()) return load;
    load = Operation<std::string>::Begin();
    // The keyring calls this on its own thread, so it only posts to the mailbox and touches
    // nothing in `Known`.
    const auto answer = [key, mailbox = Mailbox::OfThisRun()](const std::string& stored) {
        mailbox->Post([key, stored] { FinishLoad(key, stored); });
    };
    if (Known->System && !Known->Changed.contains(key)) {
        Known->System->Look(key, answer);
    } else {
        // `FinishLoad` replaces this empty text with the changed secret, if there is one.
        answer({});
    }
    return load;
}

void CredentialStore::Save(std::string key, std::string secret) {
    if (Known->System) Known->System->Store(key, secret);
    Known->Changed[std::move(key)] = std::move(secret);
}

void CredentialStore::Delete(std::string key) {
    if (Known->System) Known->System->Erase(key);
    // The empty entry stays, so that an older secret from the keyring cannot come back in this
    // run.
    Known->Changed[std::move(key)].clear();
}

}  // namespace vh
