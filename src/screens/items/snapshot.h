#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Marks a template that is only ever photographed, never shown in the world.
class Snapshot final : public Component {};

}  // namespace vh
