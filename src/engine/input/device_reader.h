#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

union SDL_Event;
struct _SDL_GameController;

namespace vh {

class Window;

/// Feeds `Input` from the real keyboard, mouse, touchscreen and gamepads, and lends it the desktop's clipboard.
/// When the system facts say "mobile", the mouse acts as a finger.
class DeviceReader {
public:
    explicit DeviceReader(Window& window);
    ~DeviceReader();
    DeviceReader(const DeviceReader&) = delete;
    DeviceReader& operator=(const DeviceReader&) = delete;

    /// Queues all that happened since the last call.
    void Poll();
    /// The window was closed, or the process was asked to end.
    bool QuitRequested() const { return m_QuitRequested; }

private:
    void Read(const SDL_Event& event);
    void ReadKey(const SDL_Event& event);
    void ReadMouseButton(const SDL_Event& event);
    void ReadMouseMotion(const SDL_Event& event);
    void ReadAxis(const SDL_Event& event);
    void FollowTyping();
    void DropLostGamepads();

    Window& m_Window;
    std::vector<std::shared_ptr<_SDL_GameController>> m_Gamepads;
    bool m_Typing = false;
    bool m_QuitRequested = false;
};

}  // namespace vh
