#pragma once

#include <nlohmann/json_fwd.hpp>

#include "localserver/store/row.h"

// Rows are stored in the form in which the database serves them: {"lvl": {"N": "3"}, "weap": {"S": "twig"}}.
namespace vh::server {

nlohmann::ordered_json ToJson(const Row& row);
std::string ToJsonText(const Row& row);
Row RowFromJsonText(std::string_view text);

}  // namespace vh::server
