/*
 * Implements what objects and components have in common: names, tags, activity, hierarchy,
 * destruction and component lookup. Nearly everything goes through Host, so a component answers
 * for the object it sits on. Names and tags are mirrored in the World's indexes and must change
 * through their setters. Destruction only marks and queues an object, which therefore stays in the
 * hierarchy after the call.
 */
#include "engine/scene/node.h"

#include <array>
#include <cstdint>

#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace vh {

Ref<Object> Node::TheObject() const { return Host; }
// Only the root's HomeScene counts; a child belongs to whatever scene its root is in.
Ref<Scene> Node::TheScene() const { return Root()->HomeScene; }

const std::string& Node::Name() const { return Host->m_Name; }

void Node::SetName(std::string name) {
    // The old name is needed to find the index entry, so it is removed before the name changes.
    World::Unindex(World::OfThisRun().ByName, Host->m_Name, *Host);
    Host->m_Name = std::move(name);
    World::Index(World::OfThisRun().ByName, Host->m_Name, *Host);
}

void Node::StripCloneSuffix() { SetName(ReplaceAll(Name(), "(Clone)", "")); }

const std::string& Node::Tag() const { return Host->m_Tag; }

void Node::SetTag(std::string tag) {
    World::Unindex(World::OfThisRun().ByTag, Host->m_Tag, *Host);
    Host->m_Tag = std::move(tag);
    World::Index(World::OfThisRun().ByTag, Host->m_Tag, *Host);
}

int Node::Layer() const { return Host->m_Layer; }

void Node::SetLayer(std::string_view name) {
    Host->m_Layer = Layers::Index(name);
    Host->MarkMoved();
}

bool Node::IsActive() const { return Host->Active; }
bool Node::IsActiveSelf() const { return Host->ActiveSelf; }

void Node::SetActive(bool active) {
    // This is the object's own switch; the effective state that IsActive reports is left to
    // RefreshActive.
    Host->ActiveSelf = active;
    Host->RefreshActive();
}

void Node::DestroyObject() {
    // The exchange queues an object once, however often it is destroyed.
    if (!std::exchange(Host->Doomed, true)) World::OfThisRun().DoomedObjects.emplace_back(Host);
}

void Node::DestroyObject(double afterSeconds) {
    Host->After(afterSeconds, [object = Host] { object->DestroyObject(); });
}

// An object also counts as being destroyed when any of its ancestors does, even though it is not
// marked itself.
bool Node::IsBeingDestroyed() const {
    return Host->Doomed || Host->Ending || (Host->ParentObject && Host->ParentObject->IsBeingDestroyed());
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr);
    Host->Relink(nullptr, &World::OfThisRun().KeptObjects);
}

Ref<Object> Node::Parent() const { return Host->ParentObject; }
Ref<Object> Node::Root() const { return Host->ParentObject ? Host->ParentObject->Root() : Host; }

void Node::SetParentKeepingLocal(Ref<Object> parent) {
    if (parent == Parent()) return;
    // IsInside is also true for the object itself, so this rejects both self-parenting and cycles,
    // which would make the recursive walks to the root endless.
    if (parent && parent->IsInside(*this)) throw GameError("{} cannot be put inside itself.", Name());
    // What is dropped by an object that outlives scenes stays behind in the scene.
    const Ref<Scene> home = TheScene();
    const bool kept = home.Pointer() == &World::OfThisRun().KeptObjects;
    Host->Relink(parent.Pointer(), (kept ? Scenes::Active() : home).Pointer());
}

bool Node::IsInside(const Node& ancestor) const {
    return Host == ancestor.Host || (Host->ParentObject && Host->ParentObject->IsInside(ancestor));
}

int Node::ChildCount() const { return static_cast<int>(Host->ChildObjects.size()); }

Ref<Object> Node::Child(int index) const {
    return HasIndex(Host->ChildObjects, index) ? Host->ChildObjects[static_cast<std::size_t>(index)] : nullptr;
}

// For "Arm/Hand", finds the first child named "Arm" and asks it for "Hand". That first match
// decides: a later sibling also named "Arm" is not tried.
Ref<Object> Node::Child(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : Host->ChildObjects) {
        if (child->m_Name == path.substr(0, slash))
            return slash == path.npos ? child : child->Child(path.substr(slash + 1));
    }
    return nullptr;
}

std::vector<Ref<Object>> Node::Children() const { return {Host->ChildObjects.begin(), Host->ChildObjects.end()}; }

// Searches breadth first and starts with the object itself, so the shallowest match wins. The loop
// uses an index because the insertions may reallocate the queue.
Ref<Object> Node::FindDeepChild(std::string_view name) const {
    std::vector<Object*> queue{Host};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* const object = queue[i];
        if (object->m_Name == name) return object;
        queue.insert(queue.end(), object->ChildObjects.begin(), object->ChildObjects.end());
    }
    return nullptr;
}

std::vector<Ref<Object>> Node::DetachAllChildren() {
    std::vector<Object*> tree;
    Host->CollectTree(tree);
    // Skips the first entry, the object itself. The list covers all levels and is complete before
    // the first detachment changes the hierarchy.
    std::vector<Ref<Object>> descendants(tree.begin() + 1, tree.end());
    for (const Ref<Object>& descendant : descendants) descendant->SetParent(nullptr);
    return descendants;
}

void Node::DestroyChildren() {
    for (Object* child : Host->ChildObjects) child->DestroyObject();
}

int Node::SiblingIndex() const { return IndexOf(Host->Siblings(), Host); }

void Node::SetSiblingIndex(int index) {
    auto& siblings = Host->Siblings();
    std::erase(siblings, Host);
    // The index counts places after the object has been taken out: moving A to 1 in A, B, C gives
    // B, A, C. Values out of range go to the nearest end, which MoveToLastSibling relies on.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), Host);
}

void Node::MoveToLastSibling() { SetSiblingIndex(static_cast<int>(Host->Siblings().size())); }

Vec3 Node::DrawPosition() const { return Position() + Host->DrawOffset(); }

Ref<Component> Node::Add(const ComponentType& type) {
    Component& component = World::OfThisRun().NewComponent(*Host, type);
    // A component added while its object is ending is queued for destruction at once, yet still
    // gets its OnCreate.
    if (Host->Ending) component.DestroyComponent();
    component.Awaken();
    return component;
}

bool Node::IsExactly(const Component* component, const std::type_info& type) { return &typeid(*component) == &type; }

bool Node::IsKind(Component* component, const std::type_info& type, bool (*castable)(Component*)) {
    // A class keeps its type_info for the whole program, so the pair of addresses names a question for good. A few
    // hundred pairs are asked again and again; one that shares a place with another is only asked anew.
    struct Answer {
        const std::type_info* Of = nullptr;
        const std::type_info* As = nullptr;
        bool Is = false;
    };
    constexpr int PlaceBits = 10;
    // One table of 1024 answers per thread, so no lock is needed. Empty places hold null and match
    // no real type.
    thread_local std::array<Answer, 1 << PlaceBits> known;
    const std::type_info* const of = &typeid(*component);
    // The factor 31 keeps the two addresses from cancelling out when a component is asked for its
    // own exact type. The top ten bits of the product choose the place.
    const std::uint64_t mixed =
        (reinterpret_cast<std::uintptr_t>(of) ^ reinterpret_cast<std::uintptr_t>(&type) * 31) * 0x9E3779B97F4A7C15u;
    Answer& answer = known[mixed >> (64 - PlaceBits)];
    if (answer.Of != of || answer.As != &type) answer = {of, &type, castable(component)};
    return answer.Is;
}

// Without a list, returns the first match and stops. With a list, gathers every match and returns
// null, which keeps the recursion going. The object's own components come first, then the parents
// upwards or the children depth first.
void* Node::Search(Scope scope, Caster cast, std::vector<void*>* all) const {
    for (const auto& component : Host->Components) {
        void* const match = cast(component.get());
        if (match && !all) return match;
        if (match) all->push_back(match);
    }
    if (scope == Scope::Parents && Host->ParentObject) return Host->ParentObject->Search(scope, cast, all);
    if (scope == Scope::Children) {
        for (const Object* child : Host->ChildObjects) {
            if (void* const match = child->Search(scope, cast, all)) return match;
        }
    }
    return nullptr;
}

void Node::ThrowMissing(std::string_view type) const { throw GameError("\"{}\" has no {}.", Name(), type); }

}  // namespace vh
