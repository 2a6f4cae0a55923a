#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/object.h"

namespace vh {

/// An object and its children as content describes them; see docs/content.md.
class Template {
public:
    static constexpr std::string_view Kind = "Object";
    static Asset<Template> Load(const AssetEntry& entry);

    const std::string& Name() const { return Definition().Required("name"); }
    /// Whether its root carries a component of exactly this class.
    bool Carries(std::string_view componentType) const { return Definition().FirstChild(componentType) != nullptr; }

    /// With everything that it extends or includes merged in, and its parameters filled.
    const XmlElement& Definition() const { return Filled; }

private:
    friend class TemplateMerger;

    /// With its parameters still open, for those that extend it.
    XmlElement Merged;
    XmlElement Filled;
};

/// A scene as content describes it: its root objects.
struct SceneTemplate {
    static constexpr std::string_view Kind = "Scene";
    static Asset<SceneTemplate> Load(const AssetEntry& entry);

    XmlElement Definition;
};

/// Makes a copy named "X(Clone)" at once. A fault in the content is logged, and the rest is still made.
Ref<Object> Instantiate(const Asset<Template>& original, const Placement& placement = {});
Ref<Object> Instantiate(std::string_view address, const Placement& placement = {});

}  // namespace vh
