/*
 * Takes the program from its command line to its exit status. The options choose the folders, the
 * log opens in them, and then the engine, the window and the system services are set up before the
 * first scene loads. The real-time loop runs until the game ends, and the outcome of that first
 * load decides the status.
 */
#include <cstdlib>
#include <random>

#include "app/components.h"
#include "app/options.h"
#include "backend/settings.h"
#include "core/version.h"
#include "engine/audio/audio.h"
#include "engine/base/workers.h"
#include "engine/engine.h"
#include "engine/platform/browser.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/log_file.h"
#include "engine/platform/preferences.h"
#include "engine/platform/real_time_loop.h"
#include "engine/platform/system_info.h"
#include "engine/platform/user_folders.h"
#include "engine/platform/window.h"
#include "engine/render/picture_cache.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"

namespace vh {
namespace {

constexpr const char* FirstScene = "Start";

// A file from the command line wins over the usual one, which counts only if it exists. With
// neither, the settings get no file, just the lookup of environment variables.
DeploymentSettings LoadSettings(const Options& options) {
    // Every player of a machine reaches the same servers, so the data folder has no say here.
    std::optional<std::filesystem::path> file = options.SettingsFile;
    if (!file) {
        const std::filesystem::path usual = UserFolders::Standard().Config / "settings.toml";
        if (exists(usual)) file = usual;
    }
    return DeploymentSettings::Load(file, [](const char* name) { return std::getenv(name); });
}

void ConnectToSystem(const Options& options, const UserFolders& folders) {
    SystemFacts& facts = SystemInfo::Facts();
    facts = SystemInfo::Detect(folders.Data);
    // Must follow the detection, which assigns all the facts anew and would undo this.
    if (options.Touch) {
        facts.IsMobile = true;
        facts.Kind = DeviceKind::Handheld;
    }
    Preferences::Open(folders.Config / "preferences.json");
    PictureCache::UseFolder(folders.Cache / "pictures");
    // The folder is read here and captured by value, so the posted work carries its own copy. It
    // has to come after UseFolder, which sets it.
    Workers::OfThisRun().Post({.Work = [folder = PictureCache::Folder()] { PictureCache::Prune(folder); }});
    CredentialStore::UseKeyring(folders.Data.string());
    Browser::UseSystemBrowser();
    Audio::OpenDevice();
    Log::Info("Vorunhale {} on {}, drawing with {}", GameVersion, facts.OperatingSystem, facts.GraphicsName);
}

/// Tells whether the game got as far as its first scene.
bool Play(const Options& options, const UserFolders& folders) {
    // Loaded ahead of the engine, so an exception from here leaves before a window opens.
    const DeploymentSettings settings = LoadSettings(options);
    Engine engine({.ContentFolders = {options.ContentFolder.value_or(ProgramFolder() / "content")},
                   .RegisterComponents = RegisterGameComponents,
                   .Seed = std::random_device()()});
    Settings() = settings;
    Window& window = Window::Open({.Title = "Vorunhale", .Size = options.WindowSize});
    ConnectToSystem(options, folders);
    Rendering::Prepare();

    // The load only begins here and proceeds while the loop below runs. A failure quits the
    // engine, which ends that loop.
    const auto start = Scenes::Load(FirstScene).Otherwise(TheRun(), &Engine::Quit);
    RunInRealTime(engine, window);
    // Read after the loop, when a failed load has left its error text.
    return start.Error().empty();
}

int Run(const Options& options) {
    const UserFolders folders = options.DataFolder ? UserFolders::Within(*options.DataFolder) : UserFolders::Standard();
    // Declared outside Play, so the log outlives the engine and is still open while that is torn
    // down.
    const LogFile log(folders.State / "vorunhale.log");
    // Stays false if Play throws, which makes the exit status a failure.
    bool played = false;
    Guard(std::string_view(), [&] { played = Play(options, folders); });
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vh

int main(int argc, char** argv) {
    const auto parsed = vh::Options::Parse(argc, argv);
    int status = EXIT_FAILURE;
    // Covers what Run does outside its own guard, such as opening the log. An exception leaves the
    // status at failure.
    vh::Guard(std::string_view(), [&] {
        // Null when parsing gave an exit status in place of options, as after --help.
        const auto* options = std::get_if<vh::Options>(&parsed);
        status = options ? vh::Run(*options) : std::get<int>(parsed);
    });
    return status;
}
