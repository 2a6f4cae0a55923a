/*
 * Turns template and scene XML into complete element trees that `Assembly` can build objects from.
 * `Resolve` copies the merged tree of the template named by `extends` and lays the element's own
 * changes over it. `FillParameters` then replaces each `${name}` with a value from the nearest
 * enclosing object that declares it. Merging comes first, so that an extending element can still
 * change a parameter before its value is used.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/scene/assembly.h"

namespace vh {
namespace {

constexpr std::string_view ObjectTag = "Object";
constexpr std::string_view ParametersTag = "Parameters";

bool IsObjectAttribute(std::string_view name) {
    return IsIn(name, {"name", "tag", "layer", "position", "rotation", "scale", "active"});
}

// `skip` counts down on children with this tag only, so 1 finds the second of them. The pointer is
// good until the parent's children change.
XmlElement* FindChild(XmlElement& parent, std::string_view tag, int skip = 0) {
    return FindIf(parent.Children, [&](const XmlElement& child) { return child.Name == tag && skip-- == 0; });
}

XmlElement* FindObject(XmlElement& parent, std::string_view name) {
    return FindIf(parent.Children,
                  [&](const XmlElement& child) { return child.Name == ObjectTag && child.Value("name") == name; });
}

// `child` must point into this parent's own list, since its index is worked out from the address.
void Erase(XmlElement& parent, const XmlElement* child) {
    parent.Children.erase(parent.Children.begin() + (child - parent.Children.data()));
}

bool AsksRemoval(const XmlElement& element) { return element.Value("remove") == "true"; }

/// The parameters in force at one object.
struct Scope {
    // Points at an element local to a running `FillParameters` call, so a scope must not outlive
    // that call.
    const XmlElement* Parameters;
    const Scope* Outer;
};

std::string Fill(std::string_view text, const Scope* scope, const SourceLine& source) {
    std::string result;
    for (std::size_t open; (open = text.find("${")) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) source.Fail("\"${\" is not closed");
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const Scope* holder = scope;
        while (holder && !holder->Parameters->Has(name)) holder = holder->Outer;
        if (!holder) source.Fail(fmt::format("there is no parameter \"{}\"", name));
        // The value is itself filled, but from the scope outside its holder. So x="${x}" takes the
        // outer x instead of referring to itself, and the recursion ends at the outermost scope.
        // With x = 1, "a${x}b" becomes "a1b".
        result.append(text.substr(0, open)).append(Fill(holder->Parameters->Value(name), holder->Outer, source));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// An object's own attributes can use the parameters it declares. The declaration is taken out of
// the tree first, so its values are filled at the point of use and it does not remain as a
// component.
void FillParameters(XmlElement& element, const Scope* outer) {
    XmlElement parameters;
    if (XmlElement* declared = FindChild(element, ParametersTag)) {
        parameters = std::move(*declared);
        Erase(element, declared);
    }
    const Scope scope{&parameters, outer};
    for (XmlAttribute& attribute : element.Attributes)
        attribute.Value = Fill(attribute.Value, &scope, attribute.Source);
    element.Text = Fill(element.Text, &scope, element.Source);
    for (XmlElement& child : element.Children) FillParameters(child, &scope);
}

}  // namespace

/// Lays an element over what it extends.
class TemplateMerger {
public:
    static XmlElement Resolve(const XmlElement& element) {
        XmlElement result;
        if (const XmlAttribute* base = element.Find("extends")) {
            if (!Assets::Exists<Template>(base->Value)) element.Fail(fmt::format("no template \"{}\"", base->Value));
            // Takes `Merged`, where the placeholders are still open, so that parameters set here
            // reach the text inherited from the base.
            result = Assets::Get<Template>(base->Value)->Merged;
        }
        result.Name = element.Name;
        result.Source = element.Source;
        // Set here because `Overlay` passes over the name. Without one, the base's name stays.
        if (const XmlAttribute* name = element.Find("name")) result.Set(*name);
        Overlay(result, element);
        return result;
    }

    static Asset<Template> Load(const AssetEntry& entry) {
        auto loaded = std::make_shared<Template>();
        loaded->Merged = Resolve(*entry.Xml);
        // Otherwise a template that extends another would carry the base's name. A file
        // "enemy.xml" gives "enemy".
        if (!entry.Xml->Has("name")) loaded->Merged.Set({"name", entry.File.stem().string(), entry.Source});
        loaded->Filled = loaded->Merged;
        FillParameters(loaded->Filled, nullptr);
        return loaded;
    }

private:
    // Children go before attributes, so a parameter that the changes declare is already there when
    // an attribute sets it.
    static void Overlay(XmlElement& object, const XmlElement& changes) {
        const std::size_t inherited = object.Children.size();
        std::map<std::string_view, int> seen;
        for (const XmlElement& change : changes.Children) {
            if (change.Name == ObjectTag) {
                OverlayChild(object, change, inherited);
            } else if (OverlayComponent(object, change, seen[change.Name])) {
                // A removed component is not counted, because those after it move up. With two
                // inherited of one class, removing the first leaves the second at index 0 for the
                // next change.
                ++seen[change.Name];
            }
        }
        for (const XmlAttribute& attribute : changes.Attributes) {
            // These describe the element itself or are handled in `Resolve`; further down they
            // would be refused as unknown parameters.
            if (IsIn(attribute.Name, {"name", "extends", "address", "labels"})) continue;
            if (IsObjectAttribute(attribute.Name)) {
                object.Set(attribute);
                continue;
            }
            XmlElement* parameters = FindChild(object, ParametersTag);
            if (!parameters || !parameters->Has(attribute.Name)) {
                attribute.Source.Fail(fmt::format("there is no attribute or parameter \"{}\"", attribute.Name));
            }
            // What is left must name a declared parameter, so a misspelt attribute is reported.
            // The new value goes into the declaration and is filled in later.
            parameters->Set(attribute);
        }
    }

    // The n-th component of a class changes the n-th inherited one. Tells whether the component stays.
    static bool OverlayComponent(XmlElement& object, const XmlElement& change, int index) {
        // `Parameters` elements come this way too, so an object can add to an inherited
        // declaration.
        XmlElement* component = FindChild(object, change.Name, index);
        if (AsksRemoval(change)) {
            if (!component) change.Fail(fmt::format("there is no {} to remove", change.Name));
            Erase(object, component);
            return false;
        }
        if (!component) {
            object.Children.push_back(change);
            return true;
        }
        for (const XmlAttribute& attribute : change.Attributes) component->Set(attribute);
        // Nested elements are replaced by tag, not one by one: three inherited items and a change
        // with one item leave one.
        std::erase_if(component->Children, [&](const XmlElement& old) { return change.FirstChild(old.Name); });
        component->Children.insert(component->Children.end(), change.Children.begin(), change.Children.end());
        return true;
    }

    static void OverlayChild(XmlElement& object, const XmlElement& change, std::size_t inherited) {
        const std::vector<std::string> path = Split(change.Value("name"), '/');
        XmlElement* parent = &object;
        // For "arm/hand" this steps into "arm" and leaves "hand" for the look-up below. The steps
        // on the way must exist; the last part may be new.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            parent = FindObject(*parent, path[i]);
            if (!parent) change.Fail(fmt::format("there is no object \"{}\"", path[i]));
        }
        // Siblings written side by side may share a name; only an inherited one is changed.
        XmlElement* child = FindObject(*parent, path.back());
        if (child && parent == &object && child >= object.Children.data() + inherited) child = nullptr;

        if (AsksRemoval(change)) {
            if (!child) change.Fail("there is no such object to remove");
            Erase(*parent, child);
        } else if (child && !change.Has("extends")) {
            Overlay(*child, change);
        } else {
            XmlElement made = Resolve(change);
            // `Resolve` copied the full path as the name, so "arm/hand" is cut to "hand".
            if (change.Has("name")) made.Set({"name", path.back(), change.Source});
            (child ? *child : parent->Children.emplace_back()) = std::move(made);
        }
    }
};

Asset<Template> Template::Load(const AssetEntry& entry) { return TemplateMerger::Load(entry); }

Asset<SceneTemplate> SceneTemplate::Load(const AssetEntry& entry) {
    auto loaded = std::make_shared<SceneTemplate>(SceneTemplate{TemplateMerger::Resolve(*entry.Xml)});
    FillParameters(loaded->Definition, nullptr);
    // Checked after filling, which has removed the scene's own `Parameters`, so a scene may
    // declare some.
    for (const XmlElement& child : loaded->Definition.Children) {
        if (child.Name != ObjectTag) child.Fail("a scene holds only objects");
    }
    return loaded;
}

Ref<Object> Instantiate(const Asset<Template>& original, const Placement& placement) {
    if (!original) throw GameError("The template to instantiate is not set.");
    return Assembly::Instantiate(original->Definition(), placement);
}

Ref<Object> Instantiate(std::string_view address, const Placement& placement) {
    return Instantiate(Assets::Get<Template>(address), placement);
}

}  // namespace vh
