/*
 * Finds colliders that may touch, using bounding volume trees: each layer has one for scenery and
 * one for colliders with a body. Add and MarkStale only queue a proxy; Refresh, which both queries
 * run first, computes its shape, body and tree. Near and NearPairs compare enlarged boxes, so
 * their results are candidates for an exact test. The lists they return are members that the next
 * call of the same query overwrites.
 */
#include "engine/physics/collider_index.h"

#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "engine/physics/bullet.h"
#include "engine/physics/touch.h"

namespace vh::physics {
namespace {

/// A leaf is this much larger than it must be, so that most steps leave the tree as it is.
constexpr float LeafSlack = 0.15f;

btDbvtVolume VolumeOf(const Bounds& box, Vec3 margin) {
    return btDbvtVolume::FromCE(ToBullet(box.Center), ToBullet(box.Extents + margin));
}

Proxy* ProxyOf(const btDbvtNode* leaf) { return static_cast<Proxy*>(leaf->data); }

struct Collector final : btDbvt::ICollide {
    Collector(std::vector<Proxy*>& found, std::vector<ColliderIndex::Pair>& pairs) : Found(found), Pairs(pairs) {}

    void Process(const btDbvtNode* leaf) override { Found.push_back(ProxyOf(leaf)); }
    void Process(const btDbvtNode* first, const btDbvtNode* second) override {
        Proxy *a = ProxyOf(first), *b = ProxyOf(second);
        // Colliders of one body make no pair. Ordering by Id makes a pair look the same whichever
        // leaf the walk reaches first.
        if (a->Body != b->Body) Pairs.push_back(a->Id < b->Id ? std::pair(a, b) : std::pair(b, a));
    }

    std::vector<Proxy*>& Found;
    std::vector<ColliderIndex::Pair>& Pairs;
};

}  // namespace

void ColliderIndex::Add(Proxy& proxy) {
    proxy.Id = ++LastId;
    MarkStale(proxy);
}

// A queued proxy must leave Stale, or Refresh would follow a pointer to a collider that may be
// gone. Unplace needs the Tree and Leaf that the last line wipes, so it comes first.
void ColliderIndex::Remove(Proxy& proxy) {
    if (proxy.IsStale) std::erase(Stale, &proxy);
    Unplace(proxy);
    proxy = Proxy(proxy.Source);
}

void ColliderIndex::MarkStale(Proxy& proxy) {
    if (!std::exchange(proxy.IsStale, true)) Stale.push_back(&proxy);
}

void ColliderIndex::Refresh() {
    for (Proxy* proxy : Stale) Place(*proxy);
    Stale.clear();
}

Motion* ColliderIndex::FindBody(const Proxy& proxy) {
    // The known body is kept while the collider is still inside it, which saves a search through
    // the parents.
    if (proxy.Body && proxy.Source->IsInside(proxy.Body->Body)) return proxy.Body;
    const Ref<RigidBody> body = proxy.Source->Body();
    return body && body->IsEnabledAndActive() ? body->State.get() : nullptr;
}

void ColliderIndex::Place(Proxy& proxy) {
    proxy.IsStale = false;
    proxy.Form = proxy.Source->WorldShape();
    proxy.Box = proxy.Form.Box();
    proxy.Layer = proxy.Source->Layer();
    proxy.Body = FindBody(proxy);

    LayerTrees& trees = Trees.at(static_cast<std::size_t>(proxy.Layer));
    btDbvt* const tree = proxy.Body ? &trees.Bodies : &trees.Scenery;
    const bool isSound = IsFinite(proxy.Box.Min()) && IsFinite(proxy.Box.Max());
    // A change of layer, or gaining or losing a body, means another tree. Boxes with infinite or
    // NaN edges would upset the tree's comparisons, so they stay out until a later refresh finds
    // finite ones.
    if (proxy.Tree != tree || !isSound) Unplace(proxy);
    if (!isSound) return;
    btDbvtVolume volume = VolumeOf(proxy.Box, Vec3(ContactReach));
    if (proxy.Leaf) {
        // Bullet leaves the tree alone while the old leaf still contains the volume, and otherwise
        // enlarges the new one by the slack.
        tree->update(proxy.Leaf, volume, LeafSlack);
        return;
    }
    proxy.Tree = tree;
    proxy.Leaf = tree->insert(volume, &proxy);
    proxy.IsCarried = proxy.Body != nullptr;
    if (proxy.IsCarried) m_Carried.push_back(&proxy);
}

void ColliderIndex::Unplace(Proxy& proxy) {
    if (std::exchange(proxy.IsCarried, false)) std::erase(m_Carried, &proxy);
    if (proxy.Leaf) proxy.Tree->remove(proxy.Leaf);
    proxy.Tree = nullptr;
    proxy.Leaf = nullptr;
}

const std::vector<Proxy*>& ColliderIndex::Near(const Bounds& box, LayerMask layers) {
    Refresh();
    Found.clear();
    Collector collector(Found, Pairs);
    // No margin is needed here, since the leaves already include ContactReach.
    const btDbvtVolume volume = VolumeOf(box, Vec3(0));
    for (int layer = 0; layer < Layers::MaxCount; ++layer) {
        if (!layers.Has(layer)) continue;
        LayerTrees& trees = Trees[static_cast<std::size_t>(layer)];
        for (const btDbvt* tree : {&trees.Scenery, &trees.Bodies}) {
            if (tree->m_root) tree->collideTVNoStackAlloc(tree->m_root, volume, Stack, collector);
        }
    }
    return Found;
}

const std::vector<ColliderIndex::Pair>& ColliderIndex::NearPairs(const PhysicsRules& rules) {
    Refresh();
    for (Proxy* proxy : m_Carried) {
        // Leaves must cover the coming step. With steps of 0.02 seconds, 5 units per second adds
        // 0.1 on either side; the last travel counts where it is greater.
        const Vec3 travel = glm::max(glm::abs(proxy->Velocity()) * Time::StepLength, glm::abs(proxy->LastTravel()));
        btDbvtVolume volume = VolumeOf(proxy->Box, travel + ContactReach);
        proxy->Tree->update(proxy->Leaf, volume, LeafSlack);
    }
    Pairs.clear();
    Collector collector(Found, Pairs);
    for (int layer = 0; layer < Layers::MaxCount; ++layer) {
        btDbvtNode* const bodies = Trees[static_cast<std::size_t>(layer)].Bodies.m_root;
        if (!bodies) continue;
        for (int other = 0; other < Layers::MaxCount; ++other) {
            if (!rules.Meet(layer, other)) continue;
            LayerTrees& theirs = Trees[static_cast<std::size_t>(other)];
            // Two trees of bodies are walked once, from the lower layer.
            if (other >= layer && theirs.Bodies.m_root) {
                theirs.Bodies.collideTTpersistentStack(bodies, theirs.Bodies.m_root, collector);
            }
            // Scenery is walked for both orders of two layers: bodies in 5 near scenery in 2 are
            // other pairs than bodies in 2 near scenery in 5.
            if (theirs.Scenery.m_root)
                theirs.Scenery.collideTTpersistentStack(bodies, theirs.Scenery.m_root, collector);
        }
    }
    return Pairs;
}

bool ColliderIndex::IgnoreEachOther(const Proxy& a, const Proxy& b) {
    // Ignore stores its entry on one side only, so both lists are searched.
    return IsIn(Ref<Collider>(b.Source), a.Source->Ignored) || IsIn(Ref<Collider>(a.Source), b.Source->Ignored);
}

}  // namespace vh::physics
