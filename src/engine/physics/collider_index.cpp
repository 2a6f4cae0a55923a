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

    btDbvt* const tree = proxy.Body ? &BodyTree : &SceneryTree;
    const bool isSound = IsFinite(proxy.Box.Min()) && IsFinite(proxy.Box.Max());
    if (proxy.Tree != tree || !isSound) Unplace(proxy);
    if (!isSound) return;
    btDbvtVolume volume = VolumeOf(proxy.Box, Vec3(ContactReach));
    if (proxy.Leaf) {
        tree->update(proxy.Leaf, volume, LeafSlack);
        return;
    }
    proxy.Tree = tree;
    proxy.Leaf = tree->insert(volume, &proxy);
    if (proxy.Body) m_Carried.push_back(&proxy);
}

void ColliderIndex::Unplace(Proxy& proxy) {
    if (proxy.Tree == &BodyTree) std::erase(m_Carried, &proxy);
    if (proxy.Leaf) proxy.Tree->remove(proxy.Leaf);
    proxy.Tree = nullptr;
    proxy.Leaf = nullptr;
}

const std::vector<Proxy*>& ColliderIndex::Near(const Bounds& box) {
    Refresh();
    Found.clear();
    Collector collector(Found, Pairs);
    for (const btDbvt* tree : {&SceneryTree, &BodyTree}) {
        tree->collideTVNoStackAlloc(tree->m_root, VolumeOf(box, Vec3(0)), Stack, collector);
    }
    return Found;
}

const std::vector<ColliderIndex::Pair>& ColliderIndex::NearPairs() {
    Refresh();
    for (Proxy* proxy : m_Carried) {
        const Vec3 travel = glm::max(glm::abs(proxy->Velocity()) * Time::StepLength, glm::abs(proxy->LastTravel()));
        btDbvtVolume volume = VolumeOf(proxy->Box, travel + ContactReach);
        BodyTree.update(proxy->Leaf, volume, LeafSlack);
    }
    Pairs.clear();
    Collector collector(Found, Pairs);
    BodyTree.collideTTpersistentStack(BodyTree.m_root, BodyTree.m_root, collector);
    BodyTree.collideTTpersistentStack(BodyTree.m_root, SceneryTree.m_root, collector);
    return Pairs;
}

bool ColliderIndex::IgnoreEachOther(const Proxy& a, const Proxy& b) {
    return IsIn(Ref<Collider>(b.Source), a.Source->Ignored) || IsIn(Ref<Collider>(a.Source), b.Source->Ignored);
}

}  // namespace vh::physics
