#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/collider.h"
#include "engine/physics/gaps.h"
#include "engine/physics/motion.h"
#include "engine/physics/physics_rules.h"

namespace vh::physics {

/// What the simulation keeps about a collider.
struct Proxy {
    explicit Proxy(Collider* source) : Source(source) {}

    bool CanYield() const { return Body && Body->CanYield(); }
    Vec3 Velocity() const { return Body ? Body->Velocity() : Vec3(0); }
    Vec3 LastTravel() const { return Body ? Body->LastTravel : Vec3(0); }

    Collider* Source;
    /// New each time it is switched on, and 0 while it is off.
    std::uint32_t Id = 0;
    ColliderShape Form;
    Bounds Box;
    int Layer = 0;
    Motion* Body = nullptr;
    Ref<WaterVolume> Water;

    bool IsStale = false;
    /// Whether its leaf is in a tree of bodies.
    bool IsCarried = false;
    btDbvt* Tree = nullptr;
    btDbvtNode* Leaf = nullptr;
};

/// Finds the colliders near a place or near each other. Those that changed are placed anew before each question.
/// Each layer has trees of its own, so that a question about some layers, or about layers that meet, never walks
/// through the crowds of the others.
class ColliderIndex {
public:
    using Pair = std::pair<Proxy*, Proxy*>;

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    void MarkStale(Proxy& proxy);
    void Refresh();

    /// Those that belong to bodies.
    const std::vector<Proxy*>& Carried() const { return m_Carried; }
    /// Those on the layers of `layers`; valid until the next call.
    const std::vector<Proxy*>& Near(const Bounds& box, LayerMask layers = {});
    /// The pairs, each with a body in it and the older collider first, that may meet in this step or have in the last,
    /// of layers that `rules` let meet.
    const std::vector<Pair>& NearPairs(const PhysicsRules& rules);

    static bool IgnoreEachOther(const Proxy& a, const Proxy& b);

private:
    void Place(Proxy& proxy);
    void Unplace(Proxy& proxy);
    static Motion* FindBody(const Proxy& proxy);

    struct LayerTrees {
        btDbvt Scenery, Bodies;
    };

    std::array<LayerTrees, Layers::MaxCount> Trees;
    std::uint32_t LastId = 0;
    std::vector<Proxy*> Stale, m_Carried, Found;
    std::vector<Pair> Pairs;
    btNodeStack Stack;
};

}  // namespace vh::physics
