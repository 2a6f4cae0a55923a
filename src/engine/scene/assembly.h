/*
 * Declares the steps that turn an XML definition or an existing object into new objects. The
 * static functions are the way in, while the private steps share the list of components made so
 * far and the map from originals to copies.
 */
#pragma once

#include "engine/base/xml.h"
#include "engine/scene/fields.h"

namespace vh {

/// Builds objects in three passes: all objects and components, then their fields, then their creation callbacks.
class Assembly {
public:
    static Ref<Object> Instantiate(const XmlElement& definition, const Placement& placement);
    static void Populate(Scene& scene, const XmlElement& definition);
    static Ref<Object> Clone(const Object& original, const Placement& placement);
    static void Place(Object& object, const Placement& placement);

private:
    Object& Build(const XmlElement& definition, Object* parent, Scene* scene);
    Object& Copy(const Object& original, Object* parent);
    void ReadFields();
    void CopyFields();
    Ref<Object> Finish(Object& root, const Placement& placement);
    void Awaken();

    struct Part {
        Component* Made;
        const XmlElement* Definition = nullptr;
        Component* Original = nullptr;
    };

    std::vector<Part> Parts;
    // Keyed by Node, so objects and components share one map.
    CloneMap Copies;
};

}  // namespace vh
