/*
 * Looks objects and components up in the world's indexes, and keeps links, active flags and moved
 * flags consistent through a tree of objects. `Relink` changes the parent or scene, then has
 * `MarkMoved` and `RefreshActive` carry the effects down to the children. Both stop early when the
 * object's flag already has the right value, which relies on the flags below it being in step.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/assembly.h"
#include "engine/scene/world.h"

namespace vh {
namespace {

// The span looks into the index's own list, so use it up before the index changes. An unknown key
// gives an empty one.
std::span<Object* const> Bucket(const ObjectIndex& index, std::string_view key) {
    const auto found = index.find(key);
    return found == index.end() ? std::span<Object* const>() : found->second;
}

Ref<Object> FirstActive(std::span<Object* const> objects) {
    for (Object* object : objects) {
        if (object->IsActive()) return object;
    }
    return nullptr;
}

std::vector<Ref<Object>> AllActive(std::span<Object* const> objects) {
    std::vector<Ref<Object>> result;
    for (Object* object : objects) {
        if (object->IsActive()) result.emplace_back(object);
    }
    return result;
}

}  // namespace

Object::Object() { Host = this; }

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, const Placement& placement) {
    Object& object = World::OfThisRun().NewObject(std::move(name), placement.Parent.Pointer(), nullptr);
    Assembly::Place(object, placement);
    return object;
}

Ref<Object> Object::Clone(const Placement& placement) const { return Assembly::Clone(*this, placement); }

Ref<Object> Object::Find(std::string_view name) { return FirstActive(Bucket(World::OfThisRun().ByName, name)); }

Ref<Object> Object::FindWithTag(std::string_view tag) { return FirstActive(Bucket(World::OfThisRun().ByTag, tag)); }

std::vector<Ref<Object>> Object::FindAllNamed(std::string_view name) {
    return AllActive(Bucket(World::OfThisRun().ByName, name));
}

std::vector<Ref<Object>> Object::FindAllWithTag(std::string_view tag) {
    return AllActive(Bucket(World::OfThisRun().ByTag, tag));
}

std::vector<void*> Object::SearchScenes(Caster cast) {
    std::vector<Component*> found;
    for (const auto& [type, components] : World::OfThisRun().ByType) {
        // One cast on the first component decides for the whole list, which relies on a list
        // holding a single class.
        if (components.empty() || !cast(components.front())) continue;
        std::copy_if(components.begin(), components.end(), std::back_inserter(found),
                     [](const Component* component) { return component->IsActive(); });
    }
    // The lists are gathered type by type, so sorting by serial is what puts the result oldest
    // first.
    std::sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->Serial < b->Serial; });
    std::vector<void*> result(found.size());
    // Cast again to store the `T` address: for an interface it can differ from the `Component`
    // address.
    std::transform(found.begin(), found.end(), result.begin(), cast);
    return result;
}

std::uint32_t Object::TransformVersion() const {
    // Called for its side effect: a pending move raises `Version` only when the matrix is rebuilt.
    WorldMatrix();
    return Version;
}

Vec3 Object::DrawOffset() const { return ParentObject ? OwnDrawOffset + ParentObject->DrawOffset() : OwnDrawOffset; }

Mat4 Object::DrawMatrix() const {
    Mat4 matrix = WorldMatrix();
    // The added w is 0, so the translation column keeps its own w.
    matrix[3] += Vec4(DrawOffset(), 0);
    return matrix;
}

// Needs a parent or a home scene; `Relink` checks for one before it asks.
std::vector<Object*>& Object::Siblings() const {
    return ParentObject ? ParentObject->ChildObjects : HomeScene->RootObjects;
}

void Object::Relink(Object* parent, Scene* scene) {
    // Must come before the two pointers change, as they tell which list holds the object now.
    if (ParentObject || HomeScene) std::erase(Siblings(), this);
    ParentObject = parent;
    HomeScene = parent ? nullptr : scene;
    Siblings().push_back(this);
    // A parent whose destruction callbacks have begun will not look at its children again.
    if (parent && parent->Ending) DestroyObject();
    MarkMoved();
    RefreshActive();
}

void Object::RefreshActive() {
    const auto wanted = [](const Object& o) { return o.ActiveSelf && (!o.ParentObject || o.ParentObject->Active); };
    // A child's state depends on its own switch and its parent's state, so if this one stays the
    // same, so do those below. Switching on an object under an inactive parent ends here.
    if (Active == wanted(*this)) return;
    std::vector<Object*> tree;
    CollectTree(tree);
    // Parents come first in `tree`, so each child reads a parent flag that is already new. The
    // callbacks wait for a second loop, so that they see the whole tree updated.
    for (Object* object : tree) object->Active = wanted(*object);
    for (Object* object : tree) {
        if (!object->Active) object->StopRoutines();
        object->Notify([](Component& component) {
            if (!component.IsActive()) component.StopRoutines();
            component.RefreshLive();
        });
    }
}

void Object::NotifyStay(bool isTrigger, const Contact& contact) {
    bool& anyHears = isTrigger ? AnyHearsTriggerStay : AnyHearsContactStay;
    if (!anyHears) return;
    bool hears = false;
    // Fixed before the loop, so a component added by a callback is not called in this round.
    const std::size_t count = Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *Components[i];
        // A reference, so that the read after the call sees whether the callback cleared the flag.
        // Once no component listens and none was added, later calls return at the top.
        const bool& own = isTrigger ? component.HearsTriggerStay : component.HearsContactStay;
        if (!own) continue;
        try {
            isTrigger ? component.OnTriggerStay(contact) : component.OnContactStay(contact);
        } catch (...) {
            Log::CurrentException(m_Name);
        }
        hears = hears || own;
    }
    // Those added meanwhile have not been asked yet.
    anyHears = hears || Components.size() != count;
}

void Object::MarkMoved() {
    // The children of an object that is marked are marked too.
    if (std::exchange(Moved, true)) return;
    // Reached on the change from unmoved to moved, so further moves bring no `OnMoved` until the
    // matrix has been read.
    if (MovesAreWatched) {
        for (const auto& component : Components) component->OnMoved();
    }
    for (Object* child : ChildObjects) child->MarkMoved();
}

void Object::CollectTree(std::vector<Object*>& tree) {
    tree.push_back(this);
    for (Object* child : ChildObjects) child->CollectTree(tree);
}

}  // namespace vh
