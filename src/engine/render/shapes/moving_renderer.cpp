/*
 * Keeps a roster that renderers join on creation, and advances those that are running by the
 * length of the frame.
 */
#include "engine/render/shapes/moving_renderer.h"

#include "engine/base/time.h"
#include "engine/scene/roster.h"

namespace vh {
namespace {

RunLocal<Roster<MovingRenderer>> AllMoving;

}  // namespace

void MovingRenderer::AdvanceAll() {
    AllMoving->ForEachRunning([](MovingRenderer& renderer) { renderer.Advance(Time::FrameLength); });
}

void MovingRenderer::OnCreate() { AllMoving->Add(this); }

}  // namespace vh
