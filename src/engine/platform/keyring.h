#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace vh {

/// The desktop's secret service, asked in order on a thread of its own. Game code uses `CredentialStore`.
class Keyring {
public:
    explicit Keyring(std::string profile);
    /// Gives unfinished requests a moment, then abandons them.
    ~Keyring();

    /// Answers on the keyring's thread; with an empty text if there is no such secret or no service.
    void Look(std::string key, std::function<void(std::string)> answer);
    void Store(std::string key, std::string secret);
    void Erase(std::string key);

private:
    struct Queue;

    std::shared_ptr<Queue> Requests;
    std::thread Worker;
};

}  // namespace vh
