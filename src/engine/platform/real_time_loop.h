#pragma once

namespace vh {

class Engine;
class Window;

/// Runs the engine by the real clock and devices, until the window is closed, the process is asked to end or the game
/// quits. A slow machine draws fewer pictures and a hidden window none, while the logic keeps its rate.
void RunInRealTime(Engine& engine, Window& window);

}  // namespace vh
