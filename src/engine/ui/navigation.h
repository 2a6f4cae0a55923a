#pragma once

#include "engine/ui/widget.h"

// Where keys and gamepads can take the focus.
namespace vh {

/// Whether it can take the focus and nothing covers it. One that is only scrolled out of sight counts.
bool IsReachable(const Widget& widget);
Ref<Widget> FindNeighbour(const Widget& from, Vec2 direction);
/// The first reachable widget of the topmost window that has one.
Ref<Widget> FindFirstWidget();

}  // namespace vh
