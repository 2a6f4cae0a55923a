/*
 * Shared steering for the movers: one function picks the push direction, the other the mirrored x
 * scale.
 */
#include "player/movement/horizontal_drive.h"

#include "engine/scene/node.h"

namespace vh {
namespace {

/// A push shorter than this is no push.
constexpr float MIN_DRIVE_LENGTH = 1e-5f;

// Input against the motion is never held back, so a body over its limit can still be slowed.
bool IsAtLimit(float speed, float input, float limit) {
    return (speed < -limit && input < 0) || (speed > limit && input > 0);
}

}  // namespace

Vec3 HorizontalDrive(Vec3 velocity, Vec2 input, float limit) {
    const Vec3 direction(IsAtLimit(velocity.x, input.x, limit) ? 0 : input.x, 0,
                         IsAtLimit(velocity.z, input.y, limit) ? 0 : input.y);
    const float length = Length(direction);
    // Diagonal input pushes no harder than straight input: (1, 1) becomes about (0.71, 0.71).
    return length > MIN_DRIVE_LENGTH ? direction / length : Vec3(0);
}

void TurnToward(Node& body, float inputX, float scaleX) {
    float scale = inputX > 0 ? scaleX : -scaleX;
    if (body.Angles().y == 180) scale = -scale;
    body.SetScaleX(scale);
}

}  // namespace vh
