#pragma once

#include "engine/scene/scenes.h"

namespace vh::RoutineRunner {

/// Runs work that must outlive the object that starts it: as long as the active scene, or as long as the run.
inline Task RunRoutine(Routine routine, bool keepAcrossScenes = false) {
    Owner* owner = keepAcrossScenes ? TheRun() : Scenes::Active().Pointer();
    return owner->Run(std::move(routine));
}

}  // namespace vh::RoutineRunner
