#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/owner.h"

namespace vh {

class Component;
class Object;
class Scene;

/// A class of component, as content names it and the engine makes it.
struct ComponentType {
    std::string_view Name;
    std::unique_ptr<Component> (*Make)();
};

template <class T>
inline constexpr ComponentType TypeOf{TypeName<T>(),
                                      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};

/// What an object and each of its components can both be asked: `enemy->Position()` and `collider->Name()` answer
/// for the object that carries them. Look-ups give an empty `Ref` when they find nothing.
class Node : public Owner {
public:
    Ref<Object> TheObject() const;
    Ref<Scene> TheScene() const;
    std::string LogName() const override { return Name(); }

    // Identity.
    const std::string& Name() const;
    void SetName(std::string name);
    /// Drops every "(Clone)" from the name.
    void StripCloneSuffix();
    const std::string& Tag() const;
    bool HasTag(std::string_view tag) const { return Tag() == tag; }
    void SetTag(std::string tag);
    int Layer() const;
    void SetLayer(std::string_view name);

    // Life.
    /// Whether the object and all its parents are switched on.
    bool IsActive() const;
    bool IsActiveSelf() const;
    void SetActive(bool active);
    /// Destroys the object, its components and its children at the end of the frame, or after a delay.
    void DestroyObject();
    void DestroyObject(double afterSeconds);
    bool IsBeingDestroyed() const;
    /// Makes it a root that outlives scene loads.
    void KeepAcrossScenes();

    // Hierarchy.
    Ref<Object> Parent() const;
    Ref<Object> Root() const;
    /// Keeps its place in the world. No parent makes it a root.
    void SetParent(Ref<Object> parent);
    /// Keeps its local position, rotation and scale.
    void SetParentKeepingLocal(Ref<Object> parent);
    /// Also true of the object itself.
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const;
    Ref<Object> Child(int index) const;
    /// A direct child by name, or a deeper one by a path such as "head top/hat".
    Ref<Object> Child(std::string_view path) const;
    /// A copy, which stays safe to walk while the children change.
    std::vector<Ref<Object>> Children() const;
    /// The shallowest object of that name, this one included.
    Ref<Object> FindDeepChild(std::string_view name) const;
    /// Makes every descendant a root, and lists them.
    std::vector<Ref<Object>> DetachAllChildren();
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLastSibling();

    // Transform. What is set is read back exactly.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(float x, float y, float z) { SetPosition(Vec3(x, y, z)); }
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(float x, float y, float z) { SetLocalPosition(Vec3(x, y, z)); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Quat LocalRotation() const;
    void SetLocalRotation(Quat rotation);
    /// Degrees from 0 to 360.
    Vec3 Angles() const;
    void SetAngles(Vec3 degrees);
    Vec3 LocalAngles() const;
    void SetLocalAngles(Vec3 degrees);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(LocalRotation() * FromAngles(degrees))); }
    /// Relative to the parent.
    Vec3 Scale() const;
    void SetScale(Vec3 scale);
    void SetScale(float uniform) { SetScale(Vec3(uniform)); }
    void SetScaleX(float x) { SetScale({x, Scale().y, Scale().z}); }
    void SetScaleY(float y) { SetScale({Scale().x, y, Scale().z}); }
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Where it is drawn: between two physics steps, when it or a parent is a body. A camera follows this.
    Vec3 DrawPosition() const;

    // Components. `T` may be a base class or an interface.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Add(TypeOf<T>).Pointer());
    }
    Ref<Component> Add(const ComponentType& type);
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(Search(Scope::Own, &Cast<T>));
    }
    /// Throws when there is none.
    template <class T>
    Ref<T> Require() const {
        const Ref<T> found = Get<T>();
        if (!found) ThrowMissing(TypeName<T>());
        return found;
    }
    template <class T>
    bool Has() const {
        return Search(Scope::Own, &Cast<T>) != nullptr;
    }
    /// On this object or the nearest parent.
    template <class T>
    Ref<T> FindInParents() const {
        return static_cast<T*>(Search(Scope::Parents, &Cast<T>));
    }
    /// On this object or a descendant, depth first, active or not.
    template <class T>
    Ref<T> FindInChildren() const {
        return static_cast<T*>(Search(Scope::Children, &Cast<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Collect<T>(Scope::Own);
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren() const {
        return Collect<T>(Scope::Children);
    }

    /// The component as a `T`, or null.
    template <class T>
    static void* Cast(Component* component) {
        if constexpr (std::is_final_v<T>) {
            return IsExactly(component, typeid(T)) ? static_cast<T*>(component) : nullptr;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return IsKind(component, typeid(T), &IsCastable<T>) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    using Caster = void* (*)(Component*);

private:
    friend class Component;
    friend class Object;
    friend class World;

    enum class Scope { Own, Parents, Children };

    Node() = default;
    bool CanRunRoutines() const override { return IsActive(); }

    static bool IsExactly(const Component* component, const std::type_info& type);
    /// Whether the component's class is or derives from `type`. The interface asks this of each of its elements in
    /// every frame, so the answer for each class is learnt once.
    static bool IsKind(Component* component, const std::type_info& type, bool (*castable)(Component*));
    template <class T>
    static bool IsCastable(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    /// The first match, or with `all` every match appended there.
    void* Search(Scope scope, Caster cast, std::vector<void*>* all = nullptr) const;
    [[noreturn]] void ThrowMissing(std::string_view type) const;

    template <class T>
    std::vector<Ref<T>> Collect(Scope scope) const {
        std::vector<void*> found;
        Search(scope, &Cast<T>, &found);
        std::vector<Ref<T>> result;
        result.reserve(found.size());
        for (void* each : found) result.emplace_back(static_cast<T*>(each));
        return result;
    }

    Object* Host = nullptr;
    std::uint64_t Serial = 0;
};

}  // namespace vh
