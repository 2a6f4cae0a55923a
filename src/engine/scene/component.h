#pragma once

#include "engine/base/event.h"
#include "engine/base/run_local.h"
#include "engine/scene/object.h"

namespace vh {

class Field;
class Members;
struct Contact;

/// A piece of behaviour on an object. An exception ends the one callback that raised it and is logged.
///
/// `OnCreate` runs inside instantiation, once the fields are set; the caller's `Init` comes next; `OnStart` runs before
/// the first frame or step in which the component is enabled and its object active.
class Component : public Node {
public:
    const ComponentType& Type() const { return *m_Type; }

    bool IsEnabled() const { return Enabled; }
    /// A disabled component gets no frame or step callbacks, but still events, contacts and visibility changes.
    void SetEnabled(bool enabled);
    bool IsEnabledAndActive() const { return Live; }
    bool HasStarted() const { return Started; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Names the fields that content may set and the operations that it may call; define it with `VH_DESCRIBE`.
    virtual void Describe(Members&) {}
    /// A described field; false when there is none.
    Field FindField(std::string_view name);
    bool HasOperation(std::string_view name);
    /// Calls a described operation, reading its argument as a field is read; false when there is none.
    bool CallOperation(std::string_view name, std::string_view argument = {});
    /// A clip or a timeline has written described fields.
    virtual void OnFieldsChanged() {}

    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&);
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&);
    virtual void OnContactExit(const Contact&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Everything destroyed in the same frame still exists during this call.
    virtual void OnDestroy() {}
    /// After `Object::WatchMoves`: the first change of transform, parent or layer since the world matrix was read.
    /// It must only take note, and neither throw nor read a transform.
    virtual void OnMoved() {}

private:
    friend class Node;
    friend class Object;
    friend class World;
    friend class Assembly;

    // The defaults take the component off the engine's list, so a callback that is not overridden costs nothing.
    virtual void OnStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void Awaken();
    void RefreshLive();

    const ComponentType* m_Type = nullptr;
    bool Running = false, Enabled = true, Created = false, Live = false, Started = false, Ending = false;
    bool WantsStep = true, WantsFrame = true, WantsLateFrame = true;
    bool HearsTriggerStay = true, HearsContactStay = true;
};

/// The component classes that content may name. Each folder lists its own in its `components.cpp`.
class ComponentRegistry {
public:
    static ComponentRegistry& OfThisRun();

    template <class T>
    void Add() {
        Add(TypeOf<T>);
    }
    void Add(const ComponentType& type);
    const ComponentType* Find(std::string_view name) const;
    const std::vector<const ComponentType*>& All() const { return SortedTypes; }

private:
    std::vector<const ComponentType*> SortedTypes;
};

}  // namespace vh
