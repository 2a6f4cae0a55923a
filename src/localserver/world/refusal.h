#pragma once

#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace vh::server {

/// A request that the rules do not allow. It undoes the request like any exception, but is not a fault.
class Refusal : public GameError {
public:
    using GameError::GameError;
};

[[noreturn]] inline void Refuse(std::string_view otherwise) { throw Refusal(std::string(otherwise)); }

/// Refuses unless `condition` holds; what follows may rely on it.
template <class Condition>
void Require(const Condition& condition, std::string_view otherwise) {
    if (!condition) Refuse(otherwise);
}

}  // namespace vh::server
