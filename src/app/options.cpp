/*
 * Turns the command line into Options, or into an exit status when there is nothing to play. The
 * options are declared to the parser with callbacks that write into one local object, which is
 * filled during the parse and then returned.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "core/version.h"
#include "engine/base/numbers.h"

namespace vh {
namespace {

constexpr int ShortestSide = 160;
constexpr int LongestSide = 8192;
constexpr int UsageStatus = 2;

// Reads "1280x720" or "1280X720" as 1280 by 720, and throws for "1280" or "100x720".
Resolution ParseWindowSize(const std::string& text) {
    const std::vector<std::string> sides = Split(ToLower(text), 'x');
    const auto side = [&](std::size_t index) {
        // A wrong number of sides or an unreadable one becomes 0, which the range check below
        // refuses with the rest.
        const int length = sides.size() == 2 ? Parse<int>(sides[index]).value_or(0) : 0;
        if (length >= ShortestSide && length <= LongestSide) return length;
        throw CLI::ValidationError("--window", fmt::format("expected a size such as 1280x720, each side from {} to {}",
                                                           ShortestSide, LongestSide));
    };
    return {side(0), side(1)};
}

}  // namespace

std::variant<Options, int> Options::Parse(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Vorunhale, an online role-playing game.", "vorunhale");
    // `value` is the placeholder that the help shows after the option's name.
    const auto add = [&](const char* name, const char* value, const char* help, auto take) {
        return parser.add_option_function<std::string>(name, take, help)->option_text(value);
    };
    // Makes a callback that stores the text in `path`. It holds a reference, and a path whose
    // option isn't given stays empty.
    const auto into = [](auto& path) { return [&path](const std::string& given) { path = given; }; };

    parser.set_version_flag("--version", fmt::format("vorunhale {}", GameVersion));
    add("--settings", "FILE", "Where the servers are (default: settings.toml in the config folder)",
        into(options.SettingsFile))
        ->check(CLI::ExistingFile);
    // Unlike the other paths this one isn't checked, so a folder that doesn't exist yet is
    // accepted here.
    add("--data-dir", "DIR", "Keep preferences and the log here, in place of the XDG folders",
        into(options.DataFolder));
    add("--content", "DIR", "Built content to play with, in place of the game's own", into(options.ContentFolder))
        ->check(CLI::ExistingDirectory);
    // The error that ParseWindowSize throws is a kind of ParseError, so it ends in the catch
    // below.
    add("--window", "WxH", "Play in a window of this size, which then counts as the screen",
        [&](const std::string& given) { options.WindowSize = ParseWindowSize(given); });
    parser.add_flag("--touch", options.Touch, "Play as on a phone, with the mouse as a finger");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive as exceptions too, for which exit prints the text and returns 0.
        // Other codes of the parser all become 2.
        return parser.exit(error) == 0 ? 0 : UsageStatus;
    }
    return options;
}

}  // namespace vh
