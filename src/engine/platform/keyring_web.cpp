#include "engine/platform/keyring.h"

namespace vh {

// A page keeps no secrets: a password lives for the visit only, in the credential store's memory.
struct Keyring::Queue {};

Keyring::Keyring(std::string) {}

Keyring::~Keyring() = default;

void Keyring::Look(std::string, std::function<void(std::string)> answer) { answer({}); }

void Keyring::Store(std::string, std::string) {}

void Keyring::Erase(std::string) {}

}  // namespace vh
