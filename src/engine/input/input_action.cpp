/*
 * Combines the moves of single controls into the presses and values of actions. An enabled action
 * is listed on the run's board, whose `Announce` hands each change to `OnControl`; that merges the
 * action's buttons into one pressed state. `Value` needs no notices and reads the board when
 * asked.
 */
#include "engine/input/input_action.h"

#include "engine/base/error.h"
#include "engine/base/run_local.h"

namespace vh {
namespace {

RunLocal<std::shared_ptr<ActionBoard>> RunBoard;

Vec2 Longer(Vec2 a, Vec2 b) { return Length(b) > Length(a) ? b : a; }

// Opposite buttons cancel out. Up and right give (1, 1), or about (0.71, 0.71) when normalized.
Vec2 Read(const DirectionsBinding& binding, const ActionBoard& board) {
    const Vec2 sum(board.IsDown(binding.Right) - board.IsDown(binding.Left),
                   board.IsDown(binding.Up) - board.IsDown(binding.Down));
    return binding.Normalized ? Normalized(sum) : sum;
}

Vec2 Read(const StickBinding& binding, const ActionBoard& board) {
    const Vec2 tilt = board.Tilt(binding.Which);
    // With the default limits, a tilt of length 0.525 gives (0.525 - 0.125) / 0.8 = 0.5.
    return Normalized(tilt) * InverseLerp(binding.DeadZone, binding.FullTilt, Length(tilt));
}

}  // namespace

const std::shared_ptr<ActionBoard>& ActionBoard::OfThisRun() {
    if (!*RunBoard) *RunBoard = std::make_shared<ActionBoard>();
    return *RunBoard;
}

Vec2 ActionBoard::Tilt(Stick stick) const { return Longer(Real.Tilt(stick), OnScreen.Tilt(stick)); }

void ActionBoard::Announce(Control control, bool down) {
    std::erase(Listeners, nullptr);
    // Goes by index because a listener may enable another action, and the `push_back` can move the
    // list.
    for (std::size_t i = 0, count = Listeners.size(); i < count; ++i) {
        if (Listeners[i]) Listeners[i]->OnControl(control, down);
    }
}

void InputAction::Bind(std::string_view path) {
    const std::optional<Control> control = FindControl(path);
    if (!control) throw GameError("There is no control \"{}\".", path);
    Bind(*control);
}

void InputAction::Enable() {
    if (Board) return;
    Board = ActionBoard::OfThisRun();
    Board->Listeners.push_back(this);
}

void InputAction::Disable() {
    StopListening();
    // Cleared first, so subscribers already see the action as not pressed.
    if (std::exchange(Pressed, false)) Canceled.Raise();
}

// Leaves a null instead of erasing, so a running `Announce` skips nobody. The destructor ends here
// too, without raising `Canceled`.
void InputAction::StopListening() {
    if (!Board) return;
    *std::find(Board->Listeners.begin(), Board->Listeners.end(), this) = nullptr;
    Board = nullptr;
}

Vec2 InputAction::Value() const {
    Vec2 value(0);
    if (!Board) return value;
    for (const DirectionsBinding& binding : Directions) value = Longer(value, Read(binding, *Board));
    for (const StickBinding& binding : Sticks) value = Longer(value, Read(binding, *Board));
    return value;
}

void InputAction::OnControl(Control control, bool down) {
    if (!Buttons.Has(control) || down == Pressed) return;
    for (Control other : AllControls) {
        // With A and B bound and both held, letting go of A changes nothing; `Canceled` waits for
        // B.
        if (!down && Buttons.Has(other) && Board->IsDown(other)) return;
    }
    Pressed = down;
    m_Cause = control;
    (down ? Performed : Canceled).Raise();
}

}  // namespace vh
