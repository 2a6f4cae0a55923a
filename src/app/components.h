/*
 * Declares the function handed to the engine to register the game's components.
 */
#pragma once

namespace vh {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace vh
