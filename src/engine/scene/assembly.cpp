/*
 * Makes objects and their components from XML or from a living object, in passes: first the whole
 * tree, then the components' fields, then their awakening. Parts, filled by `Build` or `Copy`,
 * carries the components from pass to pass in creation order, a parent's before its children's.
 * Thus the tree is complete before the first field is filled, and the fields have been gone
 * through before the first component awakens. Parts points into the XML or the original, which
 * must outlive the call.
 */
#include "engine/scene/assembly.h"

#include "engine/scene/world.h"

namespace vh {
namespace {

template <class T>
T Attribute(const XmlElement& element, std::string_view name, T value) {
    // A missing or empty attribute leaves the default: an empty scale gives 1, 1, 1.
    if (const XmlAttribute* attribute = element.Find(name); attribute && !attribute->Value.empty()) {
        Guard(attribute->Source.ToString(), [&] { ReadField(value, {attribute->Value}); });
    }
    return value;
}

auto DescribeOf(Component& component) {
    return [&component](Members& members) { component.Describe(members); };
}

}  // namespace

Ref<Object> Assembly::Instantiate(const XmlElement& definition, const Placement& placement) {
    Assembly assembly;
    Object& root = assembly.Build(definition, placement.Parent.Pointer(), nullptr);
    assembly.ReadFields();
    return assembly.Finish(root, placement);
}

void Assembly::Populate(Scene& scene, const XmlElement& definition) {
    Assembly assembly;
    for (const XmlElement& root : definition.Children) assembly.Build(root, nullptr, &scene);
    assembly.ReadFields();
    assembly.Awaken();
}

Ref<Object> Assembly::Clone(const Object& original, const Placement& placement) {
    Assembly assembly;
    // Parented afterwards, since the parent may lie inside the original.
    Object& root = assembly.Copy(original, nullptr);
    root.SetParentKeepingLocal(placement.Parent);
    assembly.CopyFields();
    return assembly.Finish(root, placement);
}

void Assembly::Place(Object& object, const Placement& placement) {
    if (placement.Position) object.SetLocalPosition(*placement.Position);
    if (placement.Rotation) object.SetLocalRotation(*placement.Rotation);
}

Object& Assembly::Build(const XmlElement& definition, Object* parent, Scene* scene) {
    Object& object = World::OfThisRun().NewObject(definition.Value("name"), parent, scene);
    object.SetTag(definition.Value("tag"));
    if (const std::string layer = definition.Value("layer"); !layer.empty()) object.SetLayer(layer);
    object.SetLocalPosition(Attribute(definition, "position", Vec3(0)));
    object.SetLocalAngles(Attribute(definition, "rotation", Vec3(0)));
    object.SetScale(Attribute(definition, "scale", Vec3(1)));
    object.SetActive(Attribute(definition, "active", true));

    for (const XmlElement& child : definition.Children) {
        if (child.Name == "Object") continue;
        const ComponentType* type = ComponentRegistry::OfThisRun().Find(child.Name);
        // An unknown component is reported and skipped, and the rest of the object is still built.
        if (!type) {
            Log::Error("{}: there is no component \"{}\"", child.Source.ToString(), child.Name);
            continue;
        }
        Component& component = World::OfThisRun().NewComponent(object, *type);
        component.Enabled = Attribute(child, "enabled", true);
        Parts.push_back({&component, &child});
    }
    for (const XmlElement& child : definition.Children) {
        if (child.Name == "Object") Build(child, &object, nullptr);
    }
    return object;
}

Object& Assembly::Copy(const Object& original, Object* parent) {
    Object& object = World::OfThisRun().NewObject(original.m_Name, parent, nullptr);
    // Originals are noted beside their copies, here for objects and below for components, because
    // `CopyFields` needs the full map to redirect references.
    Copies[&original] = &object;
    object.SetTag(original.m_Tag);
    object.m_Layer = original.m_Layer;
    object.OwnPosition = original.OwnPosition;
    object.OwnRotation = original.OwnRotation;
    object.AnglesAsSet = original.AnglesAsSet;
    object.OwnScale = original.OwnScale;
    object.SetActive(original.ActiveSelf);

    for (const auto& each : original.Components) {
        Component& component = World::OfThisRun().NewComponent(object, each->Type());
        component.Enabled = each->Enabled;
        Copies[each.get()] = &component;
        Parts.push_back({&component, nullptr, each.get()});
    }
    for (const Object* child : original.ChildObjects) Copy(*child, &object);
    return object;
}

void Assembly::ReadFields() {
    for (const Part& part : Parts) {
        Guard(part.Made,
              [&] { ReadMembers(DescribeOf(*part.Made), *part.Definition, part.Made->TheObject(), {"enabled"}); });
    }
}

void Assembly::CopyFields() {
    for (const Part& part : Parts) {
        const std::vector<Field> from = ListFields(DescribeOf(*part.Original));
        const std::vector<Field> to = ListFields(DescribeOf(*part.Made));
        // Fields are paired by position, so `Describe` must list the same fields in the same order
        // for both components, whatever their values.
        for (std::size_t i = 0; i < to.size(); ++i) {
            to[i].Restore(from[i].Save());
            // A restored value may still refer into the original tree. The map leads from the
            // original's child to the copied child; something outside the tree has no entry in it.
            to[i].RemapReferences(Copies);
        }
    }
}

Ref<Object> Assembly::Finish(Object& root, const Placement& placement) {
    root.SetName(root.Name() + "(Clone)");
    // Placing comes before awakening, so that components find the object where it was asked to be.
    // What the placement leaves out keeps its value from the definition or the original.
    Place(root, placement);
    Awaken();
    return root;
}

void Assembly::Awaken() {
    // If a component instantiates something while awakening, that call works with an Assembly of
    // its own, so this list does not change under the loop.
    for (const Part& part : Parts) part.Made->Awaken();
}

}  // namespace vh
