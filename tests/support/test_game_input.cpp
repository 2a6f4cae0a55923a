/*
 * Turns each input event into one frame of all games, so that a press and its release are never
 * seen in the same frame.
 */
#include "engine/input/input.h"
#include "support/test_game.h"

namespace vh::test {

void TestGame::Inject(const InputEvent& event) {
    MakeCurrent();
    Input::Inject(event);
    RunFrames();
}

void TestGame::Tap(Control control) {
    Press(control);
    Release(control);
}

void TestGame::Hold(Control control, double seconds) {
    Press(control);
    RunSeconds(seconds);
    Release(control);
}

void TestGame::ClickAt(Vec2 point, Control button) {
    MakeCurrent();
    if (Input::HasMouse()) {
        // The pointer gets a frame of its own at the point before the button goes down.
        MoveMouse(point);
        Tap(button);
    } else {
        TouchDown(point);
        TouchUp(point);
    }
}

}  // namespace vh::test
