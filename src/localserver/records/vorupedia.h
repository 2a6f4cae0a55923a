#pragma once

#include "localserver/store/record.h"

namespace vh::server {

/// The kinds of enemy that a character has met in the encyclopedia, keyed by user name.
struct Vorupedia : Record {
    static constexpr std::string_view Table = "Vorupedias";

    ListAttribute Enemies{Data, "enemies"};
};

}  // namespace vh::server
