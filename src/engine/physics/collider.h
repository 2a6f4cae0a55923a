#pragma once

#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"

namespace vh {

class RigidBody;
class WaterVolume;

namespace physics {
class ColliderIndex;
struct Proxy;
}  // namespace physics

/// A form that blocks, or as a trigger only notices. It belongs to the nearest body on its object or a parent, and
/// is scenery without one. It follows its transform, mirrored and scaled.
class Collider : public Component {
public:
    ~Collider() override;
    void Describe(Members& members) override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger) { Change(m_IsTrigger, trigger); }
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center) { Change(m_Center, center); }

    // These answer for where it is now, also while it is switched off.
    virtual ColliderShape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().Box(); }
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }
    bool OverlapsSphere(Vec3 center, float radius) const { return Distance(ClosestPoint(center), center) <= radius; }

    Ref<RigidBody> Body() const;
    /// The water that it was in at the last step, if any.
    Ref<WaterVolume> Water() const;
    bool IsInWater() const;

    /// The two pass through each other unnoticed, until told otherwise. Does nothing when `other` is gone.
    void Ignore(Ref<Collider> other, bool ignore = true);

    /// A contact has the geometric mean of both frictions, and the greater bounce.
    float Friction = 0.6f, Bounce = 0;

protected:
    Collider();

    template <class T>
    void Change(T& field, T value) {
        field = value;
        OnMoved();
    }

private:
    friend class physics::ColliderIndex;
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnFieldsChanged() override { OnMoved(); }
    void ForgetBody();

    bool m_IsTrigger = false;
    Vec3 m_Center{0};
    std::vector<Ref<Collider>> Ignored;
    std::unique_ptr<physics::Proxy> Entry;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    void Describe(Members& members) override;
    ColliderShape WorldShape() const override;

    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size) { Change(m_Size, size); }

private:
    Vec3 m_Size{1};
};

/// A sphere, which grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    void Describe(Members& members) override;
    ColliderShape WorldShape() const override;

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }

private:
    float m_Radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

/// A cylinder with round ends; `Height` includes them.
class CapsuleCollider final : public Collider {
public:
    void Describe(Members& members) override;
    ColliderShape WorldShape() const override;

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }
    float Height() const { return m_Height; }
    void SetHeight(float height) { Change(m_Height, height); }
    CapsuleAxis Direction() const { return m_Direction; }

private:
    float m_Radius = 0.5f, m_Height = 2;
    CapsuleAxis m_Direction = CapsuleAxis::Y;
};

}  // namespace vh
