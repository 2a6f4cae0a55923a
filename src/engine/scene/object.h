#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace vh {

struct Contact;

/// Where a new object goes. Position and rotation are local to the parent; left out, they are the template's.
struct Placement {
    Placement() = default;
    Placement(Vec3 position, std::optional<Quat> rotation = {}, Ref<Object> parent = {})
        : Position(position), Rotation(rotation), Parent(parent) {}
    Placement(Ref<Object> parent) : Parent(parent), WantsParent(true) {}

    /// Whether a parent was named that is gone by now.
    bool HasLostParent() const { return WantsParent && !Parent; }

    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
    Ref<Object> Parent;
    bool WantsParent = static_cast<bool>(Parent);
};

/// A named thing in a scene, with a transform, children and components. Most of its operations are on `Node`.
class Object final : public Node {
public:
    /// An empty object in the active scene.
    static Ref<Object> Create(std::string name, const Placement& placement = {});

    /// A copy named "X(Clone)", with the children, the components, their described fields and the references among
    /// them, but no run-time state.
    Ref<Object> Clone(const Placement& placement = {}) const;

    // Scene-wide look-ups see active objects only, oldest first.
    static Ref<Object> Find(std::string_view name);
    static Ref<Object> FindWithTag(std::string_view tag);
    static std::vector<Ref<Object>> FindAllNamed(std::string_view name);
    static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
    template <class T>
    static std::vector<Ref<T>> FindAllOfType() {
        std::vector<Ref<T>> result;
        for (void* each : SearchScenes(&Cast<T>)) result.emplace_back(static_cast<T*>(each));
        return result;
    }
    template <class T>
    static Ref<T> FindOfType() {
        const auto all = SearchScenes(&Cast<T>);
        return all.empty() ? nullptr : static_cast<T*>(all.front());
    }

    // For the engine's subsystems.
    int ComponentCount() const { return static_cast<int>(Components.size()); }
    Component& ComponentAt(int index) const { return *Components[static_cast<std::size_t>(index)]; }
    /// Calls `call(Component&)` on each component, enabled or not, each inside a boundary.
    template <class Call>
    void Notify(Call&& call) {
        for (std::size_t i = 0, count = Components.size(); i < count; ++i) {
            try {
                call(*Components[i]);
            } catch (...) {
                Log::CurrentException(m_Name);
            }
        }
    }
    /// Calls `OnTriggerStay` or `OnContactStay` as `Notify` would, but only on components that may listen for it.
    void NotifyStay(bool isTrigger, const Contact& contact);
    /// Changes whenever its own or a parent's transform, its parent or its layer has changed since the last call.
    std::uint32_t TransformVersion() const;
    /// From now on its components get `OnMoved`.
    void WatchMoves() { MovesAreWatched = true; }
    /// Shifts where it and its children are drawn, and nothing else.
    void SetDrawOffset(Vec3 offset) { OwnDrawOffset = offset; }
    Vec3 DrawOffset() const;
    Mat4 DrawMatrix() const;

    ~Object() override;

private:
    friend class Node;
    friend class Component;
    friend class World;
    friend class Assembly;

    Object();
    static std::vector<void*> SearchScenes(Caster cast);

    void Relink(Object* parent, Scene* scene);
    std::vector<Object*>& Siblings() const;
    void RefreshActive();
    void MarkMoved();
    /// This object and all below it, parents first.
    void CollectTree(std::vector<Object*>& tree);

    std::string m_Name, m_Tag;
    int m_Layer = 0;
    bool ActiveSelf = true, Active = true, Doomed = false, Ending = false;

    Object* ParentObject = nullptr;
    /// Set on roots only.
    Scene* HomeScene = nullptr;
    std::vector<Object*> ChildObjects;
    std::vector<std::unique_ptr<Component>> Components;

    Vec3 OwnPosition{0}, OwnScale{1}, OwnDrawOffset{0};
    Quat OwnRotation = NoRotation;
    std::optional<Vec3> AnglesAsSet = Vec3(0);
    mutable Mat4 CachedMatrix{1};
    bool MovesAreWatched = false;
    bool AnyHearsTriggerStay = true, AnyHearsContactStay = true;
    mutable bool Moved = true;
    mutable std::uint32_t Version = 0;
};

}  // namespace vh
