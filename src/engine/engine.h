#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run_local.h"

namespace vh {

class ComponentRegistry;

/// Everything that a run takes from outside.
struct EngineOptions {
    /// A later folder's assets replace an earlier one's.
    std::vector<std::filesystem::path> ContentFolders;
    /// Adds the game's components to the engine's own.
    std::function<void(ComponentRegistry&)> RegisterComponents;
    std::uint64_t Seed = 1;
};

/// One run. It has no clock of its own: the program calls `Frame` sixty times a second, a test as fast as it likes.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// With several engines in a process, game code sees the one that was last made, stepped or made current.
    void MakeCurrent() { Storage.MakeCurrent(); }

    /// One frame of game logic, drawn or not.
    void Frame(bool draw = false);

    /// Asks the program to end after this frame.
    static void Quit();
    static bool IsQuitting();

    /// Before the objects are destroyed at the end of the run.
    static inline RunLocal<Event<>> QuittingDispatcher;
    /// When the game goes to the background, as when its window is minimised. The frames go on.
    static inline RunLocal<Event<>> PausedDispatcher;
    /// Every log entry, whichever thread wrote it, on the main thread at the start of the next frame.
    static inline RunLocal<Event<LogEntry>> LoggedDispatcher;

private:
    void Step();

    RunStorage Storage;
    std::unique_ptr<LogSink> Forwarder;
};

}  // namespace vh
