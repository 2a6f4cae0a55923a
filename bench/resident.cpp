#include "resident.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/components.h"
#include "core/stats/all_stats.h"
#include "crowd.h"
#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace vh::bench {
namespace {

constexpr int Areas[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int FramesInEachArea = 30;
/// Begins the line with the figure, since the game may print lines of its own.
constexpr std::string_view Marker = "resident megabytes: ";

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return NAN;
}

void OpenBareWindow() {
    static Window window({.Size = Resolution{}, .Offscreen = true});
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
}

/// A player who goes from area to area, looking round each for half a second. Every frame is drawn, as on a screen:
/// the engine sends at most one late picture in a drawn frame, so a walk that drew only a few would leave pictures of
/// each area to reach the GPU on later visits, and its memory would grow with the count for that reason alone.
void ChangeAreas(int count) {
    static auto* run =
        new Engine({.ContentFolders = {BuiltContent()}, .RegisterComponents = RegisterGameComponents, .Seed = 12});
    AllStats::LoadNow();
    Instantiate("Local Player", Placement(Vec3(0, 2, 10)))->KeepAcrossScenes();
    for (int i = 0; i < count; ++i) {
        const auto load = Scenes::Load(fmt::format("Assets/Scenes/area{}", Areas[i % std::size(Areas)]));
        while (!load.IsDone()) run->Frame();
        if (!load.Succeeded()) throw GameError("An area did not load: {}", load.Error());
        for (int frame = 0; frame < FramesInEachArea; ++frame) run->Frame(true);
    }
}

}  // namespace

int PrintResident(std::string_view what) {
    if (what == "window") {
        OpenBareWindow();
    } else if (what == "crowd") {
        static auto* crowd = new Crowd({}, BuiltContent());
        crowd->Second(true);
    } else if (what.starts_with("areas ")) {
        ChangeAreas(Parse<int>(what.substr(6)).value_or(0));
    } else {
        fmt::print(stderr, "There is nothing called \"{}\" to measure.\n", what);
        return 2;
    }
    fmt::print("{}{:.3f}\n", Marker, ResidentMegabytes());
    return 0;
}

double Resident(std::string_view what) {
    // The program finds itself where the kernel says that it runs.
    const std::string command = fmt::format("/proc/{}/exe --resident '{}'", getpid(), what);
    const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
    double megabytes = NAN;
    char line[512];
    while (child && std::fgets(line, sizeof line, child.get())) {
        const std::string_view text(line);
        if (text.starts_with(Marker)) megabytes = Parse<double>(text.substr(Marker.size())).value_or(NAN);
    }
    return megabytes;
}

}  // namespace vh::bench
