#pragma once

#include <string_view>

#include "engine/base/error.h"

namespace vh::server {

/// A request that the rules do not allow. It undoes the request like any exception, but is not a fault.
class Refusal : public GameError {
public:
    using GameError::GameError;
};

template <class Condition>
void Require(const Condition& condition, std::string_view otherwise) {
    if (!condition) throw Refusal(std::string(otherwise));
}

}  // namespace vh::server
