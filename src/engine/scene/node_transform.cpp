/*
 * Stores position, rotation and scale relative to the parent and derives the world values by
 * walking up the parents. World setters convert into the parent's space and end in the local
 * setters, which drop non-finite or unchanged input and otherwise call `MarkMoved`. That call only
 * flags matrices as stale; `WorldMatrix` rebuilds them when next asked.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace vh {
namespace {

// A mirrored parent reverses the sense in which its children turn.
Quat Mirrored(Quat rotation, Vec3 scale) {
    // With scale (-1, 1, 1), x is kept while y and z change sign. For non-zero scales a second
    // pass undoes the first, so `Rotation` and `SetRotation` can share this.
    const Vec3 sign(Sign(scale.x), Sign(scale.y), Sign(scale.z));
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

// (6, 4, 1) by (2, 0, 1) gives (3, 0, 1). An infinity instead would make the setters refuse the
// whole vector.
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y, by.z == 0 ? 0 : value.z / by.z};
}

}  // namespace

void Node::SetParent(Ref<Object> parent) {
    if (parent == Parent()) return;
    // Read before relinking, since afterwards these would be worked out from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SetParentKeepingLocal(parent);
    SetPosition(position);
    // Setting a rotation discards `AnglesAsSet`, so an unchanged one is left alone.
    if (Rotation() != rotation) SetRotation(rotation);
    SetScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
}

Vec3 Node::Position() const { return Host->ParentObject ? Vec3(WorldMatrix()[3]) : Host->OwnPosition; }

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(Host->ParentObject ? Host->ParentObject->ToLocal(position) : position);
}

Vec3 Node::LocalPosition() const { return Host->OwnPosition; }

void Node::SetLocalPosition(Vec3 position) {
    if (!IsFinite(position) || position == Host->OwnPosition) return;
    Host->OwnPosition = position;
    Host->MarkMoved();
}

Quat Node::Rotation() const {
    const Object* parent = Host->ParentObject;
    return parent ? parent->Rotation() * Mirrored(Host->OwnRotation, parent->WorldScale()) : Host->OwnRotation;
}

void Node::SetRotation(Quat rotation) {
    const Object* parent = Host->ParentObject;
    SetLocalRotation(parent ? Mirrored(Inverse(parent->Rotation()) * rotation, parent->WorldScale()) : rotation);
}

Quat Node::LocalRotation() const { return Host->OwnRotation; }

void Node::SetLocalRotation(Quat rotation) {
    // The dot product sums the squares, so one NaN or infinity in any part shows up in it.
    if (!std::isfinite(glm::dot(rotation, rotation)) || rotation == Host->OwnRotation) return;
    Host->OwnRotation = rotation;
    Host->AnglesAsSet.reset();
    Host->MarkMoved();
}

Vec3 Node::Angles() const { return Rotation() == Host->OwnRotation ? LocalAngles() : ToAngles(Rotation()); }

void Node::SetAngles(Vec3 degrees) { Host->ParentObject ? SetRotation(FromAngles(degrees)) : SetLocalAngles(degrees); }

Vec3 Node::LocalAngles() const { return Host->AnglesAsSet ? *Host->AnglesAsSet : ToAngles(Host->OwnRotation); }

void Node::SetLocalAngles(Vec3 degrees) {
    if (!IsFinite(degrees)) return;
    SetLocalRotation(FromAngles(degrees));
    // Stored last, because `SetLocalRotation` clears the angles when the rotation changes.
    Host->AnglesAsSet = Vec3(WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z));
}

Vec3 Node::Scale() const { return Host->OwnScale; }

void Node::SetScale(Vec3 scale) {
    if (!IsFinite(scale) || scale == Host->OwnScale) return;
    Host->OwnScale = scale;
    Host->MarkMoved();
}

Vec3 Node::WorldScale() const {
    return Host->ParentObject ? Host->ParentObject->WorldScale() * Host->OwnScale : Host->OwnScale;
}

const Mat4& Node::WorldMatrix() const {
    const Object& object = *Host;
    if (object.Moved) {
        const glm::mat3 turn = glm::mat3_cast(object.OwnRotation);
        const Mat4 local(Vec4(turn[0] * object.OwnScale.x, 0), Vec4(turn[1] * object.OwnScale.y, 0),
                         Vec4(turn[2] * object.OwnScale.z, 0), Vec4(object.OwnPosition, 1));
        // Asking the parent brings its matrix up to date first. Several moves between two reads
        // cost one rebuild and raise `Version` once.
        object.CachedMatrix = object.ParentObject ? object.ParentObject->WorldMatrix() * local : local;
        object.Moved = false;
        ++object.Version;
    }
    return object.CachedMatrix;
}

// Undoes the parents first, then position, rotation and scale. For an unrotated root at x = 1 with
// scale 2, world x = 5 becomes (5 - 1) / 2 = 2.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Host->ParentObject ? Host->ParentObject->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(Inverse(Host->OwnRotation) * (inParent - Host->OwnPosition), Host->OwnScale);
}

}  // namespace vh
