#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/operation_calls.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

/// On a button that does something for as long as it is held.
class MouseReactions final : public Component, public PointerListener {
public:
    bool IsPressedDown() const { return m_IsPressedDown; }
    /// Frames since the press, while it lasts.
    std::uint32_t FramesHeldDown() const { return m_FramesHeldDown; }

    void Describe(Members& members) override;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override;

    OperationCalls OnMouseDownEvent, OnMouseUpEvent;
    bool m_IsPressedDown = false;
    std::uint32_t m_FramesHeldDown = 0;
};

}  // namespace vh
