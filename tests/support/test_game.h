#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string_view>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "support/expected_error.h"
#include "support/paths.h"

namespace vh::test {

/// A run of the engine with the game's components and content, on a stepped clock.
///
/// A test may hold several. Time passes for all of them together, and game code then sees the one whose member was
/// called last.
class TestGame {
public:
    /// The built content, the game's components and a fixed seed.
    static EngineOptions DefaultOptions();

    explicit TestGame(const EngineOptions& options = DefaultOptions());
    virtual ~TestGame();

    TestGame& MakeCurrent();

    /// Lets content name components that exist only in a test.
    template <class... Components>
    void Register() {
        MakeCurrent();
        (ComponentRegistry::OfThisRun().Add<Components>(), ...);
    }
    /// Adds assets written in the test: a named element or a bundle.
    void AddContent(std::string_view xml);
    /// Instantiates an `<Object>` written in the test, without "(Clone)" in its name.
    Ref<Object> Make(std::string_view xml);
    void LoadScene(const std::string& address);

    void RunFrames(int count = 1);
    void RunSteps(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false after that much game time. Write `ASSERT_TRUE(game.RunUntil(…))`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double gameSeconds = 10);
    /// The same for what another thread or process does: it gives up by the real clock, and paces the frames.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double realSeconds = 30);

private:
    Engine TheEngine;
    int SnippetCount = 0;
};

}  // namespace vh::test
