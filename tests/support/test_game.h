#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string_view>

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/render/image.h"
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

    // Input. Each event is followed by one frame. Points are screen pixels from the lower left.
    void Inject(const InputEvent& event);
    void Press(Control control) { Inject(ButtonEvent{control, true}); }
    void Release(Control control) { Inject(ButtonEvent{control, false}); }
    void Tap(Control control);
    void Hold(Control control, double seconds);
    void Type(std::string text) { Inject(TextEvent{std::move(text)}); }
    void MoveMouse(Vec2 point) { Inject(MouseMoveEvent{point}); }
    void TurnWheel(float notches) { Inject(WheelEvent{{0, notches}}); }
    /// With the mouse, or with a finger on a phone.
    void ClickAt(Vec2 point, Control button = Control::MouseLeft);
    void TouchDown(Vec2 point, int finger = 0) { Inject(TouchEvent{finger, TouchPhase::Began, point}); }
    void TouchMove(Vec2 point, int finger = 0) { Inject(TouchEvent{finger, TouchPhase::Moved, point}); }
    void TouchUp(Vec2 point, int finger = 0) { Inject(TouchEvent{finger, TouchPhase::Ended, point}); }
    void TiltStick(Stick stick, Vec2 tilt) { Inject(StickEvent{stick, tilt}); }

    // The interface, through real input. A name is an object's, a path such as "TradeMenu/accept", or else the text on
    // it. Each waits up to a second of game time for its target to be shown, at rest and uncovered, scrolls to it if
    // need be, and otherwise throws with the reason.
    void Click(std::string_view name);
    void Click(const Node& target);
    void Hover(std::string_view name);
    /// Replaces what the field holds.
    void TypeInto(std::string_view name, std::string text);
    /// By so many screen pixels.
    void Drag(std::string_view name, Vec2 distance);
    /// Opens a drop-down and clicks an option.
    void Choose(std::string_view name, std::string_view option);
    /// Whether a label or field that is shown now contains the text; a failure lists what is shown.
    testing::AssertionResult SeesText(std::string_view part);

    void RunFrames(int count = 1);
    /// Leaves the other games standing, for a test that keeps games only to come back to them.
    void RunOwnFrames(int count = 1);
    void RunSteps(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false after that much game time. Write `ASSERT_TRUE(game.RunUntil(…))`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double gameSeconds = 10);
    /// The same for what another thread or process does: it gives up by the real clock, and paces the frames.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double realSeconds = 30);

    /// The screen as it would be drawn now, with (0, 0) at the lower left.
    Image Picture();
    void Screenshot(const std::filesystem::path& pngFile);

    /// For what else keeps the games' time, such as a server. The key is whoever will erase the entry.
    static inline std::map<const void*, std::function<void()>> AfterEachFrame;

private:
    Vec2 PointAt(const std::function<std::vector<Ref<Object>>()>& find, std::string_view name);
    Vec2 PointAt(std::string_view name);

    Engine TheEngine;
    int SnippetCount = 0;
};

}  // namespace vh::test
