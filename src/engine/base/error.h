#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace vh {

/// A misuse or failure that ends the current callback; the engine logs it and goes on.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& text) : std::runtime_error(text) {}

    template <class First, class... Rest>
    GameError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::format(format, first, rest...)) {}
};

/// A fault in a content file. Its text already names the file and the line.
class ContentError : public GameError {
public:
    using GameError::GameError;
};

}  // namespace vh
