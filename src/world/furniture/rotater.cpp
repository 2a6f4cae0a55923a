/*
 * Adds RotateSpeed on the chosen axes per frame while m_Rotating is set, so the spin's pace
 * follows the frame rate.
 */
#include "world/furniture/rotater.h"

#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(Rotater, Component, RotateX, RotateY, RotateZ, RotateOnStart, RotateSpeed, StartRotate, StopRotate)

void Rotater::OnStart() {
    if (RotateOnStart) StartRotate();
}

void Rotater::OnFrame() {
    if (!m_Rotating) return;
    Rotate({RotateX ? RotateSpeed : 0, RotateY ? RotateSpeed : 0, RotateZ ? RotateSpeed : 0});
}

}  // namespace vh
