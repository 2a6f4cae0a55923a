/*
 * Picks one of two jobs from the command line: building a whole content folder, or drawing a
 * contact sheet of a single drawing file. Arguments that fit neither print the usage text. An
 * exception from either job ends in `main`, which prints its message and returns a failing exit
 * code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "content_build.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

constexpr const char* Usage = R"(usage: vorunhale-content SOURCE OUT             builds the content folder
       vorunhale-content --sheet FILE.svg OUT.png  shows the drawings of one file
)";

/// The nearest folder above `file` that has a style, otherwise the working folder's content.
fs::path ContentFolderOf(const fs::path& file) {
    // The first round tests `file` itself. The walk stops at the root, which has no relative path
    // left.
    for (fs::path folder = fs::absolute(file); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / DrawingStyle::FileName)) return folder;
    }
    return "content";
}

int Run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "--sheet") {
        const DrawingStyle style = DrawingStyle::Read(ContentFolderOf(arguments[1]));
        WriteFileAtomically(arguments[2], MakeContactSheet(ReadDrawings(arguments[1], style)));
    } else if (arguments.size() == 2 && !arguments[0].starts_with("--")) {
        // Adding an empty part and taking the parent drops a trailing slash: `out` and `out/` both
        // become `/work/out`, so the cache is `/work/out-cache`, beside the folder and not in it.
        const fs::path out = (fs::absolute(arguments[1]) / "").lexically_normal().parent_path();
        BuildContent(arguments[0], out, Cache::FromEnvironment(out.string() + "-cache"));
    } else {
        fmt::print(stderr, "{}", Usage);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vh

int main(int count, char** arguments) {
    try {
        return vh::Run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
