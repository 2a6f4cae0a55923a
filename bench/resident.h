#pragma once

#include <string_view>

namespace vh::bench {

/// The number that a fresh process of this program, run with `arguments`, prints after `marker` at the start of a
/// line; NaN if it prints none.
double FigureOfFreshProcess(std::string_view arguments, std::string_view marker);

/// In a fresh process of this program: the start of the game up to a usable sign-in form ("game") or of a bare window
/// ("window"), then the processor time that it took. The exit status tells whether it could.
int PrintStart(std::string_view what);

/// The resident memory, in megabytes, of a fresh process of this program that has made `what` and nothing else:
/// "window", "crowd" or "areas N".
double Resident(std::string_view what);

/// In that process: makes `what`, then prints its resident memory. The exit status tells whether it could.
int PrintResident(std::string_view what);

}  // namespace vh::bench
