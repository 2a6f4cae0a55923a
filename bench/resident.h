#pragma once

#include <string_view>

namespace vh::bench {

/// The resident memory, in megabytes, of a fresh process of this program that has made `what` and nothing else:
/// "window", "crowd" or "areas N".
double Resident(std::string_view what);

/// In that process: makes `what`, then prints its resident memory. The exit status tells whether it could.
int PrintResident(std::string_view what);

}  // namespace vh::bench
