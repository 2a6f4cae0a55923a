/*
 * Turns the text of content into field values, object references and operation calls. A class
 * walks its members through Describe, and the small Members visitors here pick out one field, list
 * them all or trigger one operation. ReadMembers drives this for an XML element: each attribute or
 * child goes through ReadNamed to the ReadField overload of the field's type. References are
 * resolved while reading, so the objects and components they name must already exist.
 */
#include "engine/scene/fields.h"

#include "engine/base/lists.h"
#include "engine/scene/scenes.h"

namespace vh {
namespace {

// The last field with the wanted name wins. VH_DESCRIBE walks the base class first, so a derived
// field takes the place of a base field with the same name.
struct FieldFinder final : Members {
    explicit FieldFinder(std::string_view name) : Wanted(name) {}
    void OnField(std::string_view name, const Field& field) override {
        if (name == Wanted) Found = field;
    }

    std::string_view Wanted;
    Field Found;
};

struct FieldLister final : Members {
    void OnField(std::string_view, const Field& field) override { All.push_back(field); }

    std::vector<Field> All;
};

// Returning the argument makes Members::Add perform the operation during the walk. With a null
// argument the walk only sets Found and calls nothing. Found also makes sure that a name described
// twice is performed once.
struct OperationFinder final : Members {
    OperationFinder(std::string_view name, const FieldSource* argument) : Wanted(name), Argument(argument) {}
    const FieldSource* OnOperation(std::string_view name) override {
        return name == Wanted && !std::exchange(Found, true) ? Argument : nullptr;
    }

    std::string_view Wanted;
    const FieldSource* Argument;
    bool Found = false;
};

// One number stands for all of them.
template <class Vector>
void ReadVector(Vector& value, const FieldSource& source) {
    const std::vector<std::string> parts = SplitList(source.Text, ' ');
    const auto size = static_cast<std::size_t>(Vector::length());
    if (parts.size() != 1 && parts.size() != size) source.Reject(fmt::format("{} numbers", size));
    for (std::size_t i = 0; i < size; ++i) {
        // The remainder repeats a lone number: for a Vec3, "2" reads part 0 three times, while "1
        // 2 3" reads parts 0, 1 and 2.
        ReadField(value[static_cast<int>(i)], source.WithText(parts[i % parts.size()]));
    }
}

// Widens the search step by step: everything below the start, then below each ancestor, and at the
// top below every root of the scene. The match in the smallest of these circles wins, so equal
// names elsewhere do not disturb a local reference.
Ref<Object> FindNear(Ref<Object> start, std::string_view name) {
    for (Ref<Object> at = start; at; at = at->Parent()) {
        if (const Ref<Object> found = at->FindDeepChild(name)) return found;
        if (at->Parent()) continue;
        // Within a scene, an object may refer to the other roots and what is below them.
        for (const Ref<Object>& root : at->TheScene()->Roots()) {
            if (const Ref<Object> found = root->FindDeepChild(name)) return found;
        }
    }
    return nullptr;
}

// Takes the first component that has the operation on the nearest object, going upwards from the
// start. A null start finds nothing and throws too.
Ref<Component> FindOperationTarget(Ref<Object> start, std::string_view operation) {
    for (Ref<Object> at = start; at; at = at->Parent()) {
        for (int i = 0; i < at->ComponentCount(); ++i) {
            if (at->ComponentAt(i).HasOperation(operation)) return at->ComponentAt(i);
        }
    }
    throw GameError("no component has the operation \"{}\"", operation);
}

// Splits "@Door.Open(2)" into the argument "2", the operation "Open" and the reference "@Door".
// The argument is cut off first, so that a dot inside it, as in "Open(0.5)", is not taken for the
// one before the operation.
OperationCalls::Call ReadCall(std::string_view text, const FieldSource& source) {
    OperationCalls::Call call;
    if (const std::size_t open = text.find('('); open != text.npos) {
        if (!text.ends_with(')')) source.Reject("a closing parenthesis");
        call.Argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    const std::size_t dot = text.rfind('.');
    // Without a dot, npos + 1 wraps to 0 and the whole text is the operation, looked up from the
    // holder.
    call.Operation = text.substr(dot + 1);
    const Ref<Object> start =
        dot == text.npos ? source.Holder : source.WithText(text.substr(0, dot)).ReferencedObject();
    call.Target = FindOperationTarget(start, call.Operation);
    return call;
}

void ReadNamed(const std::function<void(Members&)>& describe, std::string_view owner, std::string_view name,
               const FieldSource& source, const SourceLine& line) {
    FieldFinder finder(name);
    describe(finder);
    if (!finder.Found) line.Fail(fmt::format("{} has no field \"{}\"", owner, name));
    try {
        finder.Found.Read(source);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        line.Fail(fmt::format("{}.{}: {}", owner, name, error.what()));
    }
}

}  // namespace

void FieldSource::Reject(std::string_view expected) const {
    throw GameError("expected {}, not \"{}\"", expected, Text);
}

// Walks a path such as "@Door/Hinge". The first step searches outwards through FindNear, later
// names only below the object reached so far. After "..", the search is no longer the first, so
// "@../Lamp" looks only inside the parent. Once a step finds nothing, the rest are skipped and the
// whole text is reported.
Ref<Object> FieldSource::ReferencedObject() const {
    if (Text.empty()) return nullptr;
    if (!Text.starts_with('@')) Reject("a reference such as \"@name\"");
    Ref<Object> at = Holder;
    bool first = true;
    for (const std::string& step : Split(Text.substr(1), '/')) {
        if (at && step == "..") {
            at = at->Parent();
        } else if (at && step != ".") {
            at = first ? FindNear(at, step) : at->FindDeepChild(step);
        }
        first = false;
    }
    if (!at) throw GameError("there is no object \"{}\"", Text);
    return at;
}

void ReadField(bool& value, const FieldSource& source) {
    if (source.Text != "true" && source.Text != "false") source.Reject("true or false");
    value = source.Text == "true";
}

void ReadField(std::string& value, const FieldSource& source) { value = source.Text; }
void ReadField(Vec2& value, const FieldSource& source) { ReadVector(value, source); }
void ReadField(Vec3& value, const FieldSource& source) { ReadVector(value, source); }
void ReadField(Vec4& value, const FieldSource& source) { ReadVector(value, source); }

void ReadField(Color& value, const FieldSource& source) {
    if (const std::optional<Color> named = ParseColor(source.Text)) {
        value = *named;
        return;
    }
    const std::vector<std::string> parts = SplitList(source.Text, ' ');
    if (parts.size() != 3 && parts.size() != 4) source.Reject("a colour");
    // Alpha keeps this value when only three numbers are given: "1 0.5 0" is opaque.
    value.a = 1;
    float* const channels[] = {&value.r, &value.g, &value.b, &value.a};
    for (std::size_t i = 0; i < parts.size(); ++i) ReadField(*channels[i], source.WithText(parts[i]));
}

void ReadField(LayerMask& value, const FieldSource& source) {
    constexpr std::string_view AllBut = "all but ";
    value = LayerMask::All();
    if (source.Text == "all") return;
    const bool inverted = source.Text.starts_with(AllBut);
    std::uint32_t bits = 0;
    for (const std::string& name : SplitList(source.Text.substr(inverted ? AllBut.size() : 0))) {
        // Collects the named layers, which are inverted below for "all but". With Items on layer 1
        // and Water on layer 2, "all but Items, Water" collects 6 and ends as 0xFFFFFFF9. A name
        // not seen before in this run is given a layer of its own here.
        bits |= LayerMask::Of({name}).Bits;
    }
    value.Bits = inverted ? ~bits : bits;
}

void ReadField(OperationCalls& value, const FieldSource& source) {
    value.Calls.clear();
    for (const std::string& text : SplitList(source.Text, ';')) value.Calls.push_back(ReadCall(text, source));
}

void ReadMembers(const std::function<void(Members&)>& describe, const XmlElement& element, Ref<Object> holder,
                 std::initializer_list<std::string_view> ignored) {
    // Attributes come before children because a list attribute clears the list, whereas each child
    // element appends to it. The other order would drop the children's entries.
    for (const XmlAttribute& attribute : element.Attributes) {
        if (IsIn(attribute.Name, ignored)) continue;
        ReadNamed(describe, element.Name, attribute.Name, {attribute.Value, holder}, attribute.Source);
    }
    for (const XmlElement& child : element.Children) {
        ReadNamed(describe, element.Name, child.Name, {Trim(child.Text), holder, &child}, child.Source);
    }
}

std::vector<Field> ListFields(const std::function<void(Members&)>& describe) {
    FieldLister lister;
    describe(lister);
    return std::move(lister.All);
}

void RemapMembers(const std::function<void(Members&)>& describe, const CloneMap& copies) {
    for (const Field& field : ListFields(describe)) field.RemapReferences(copies);
}

void detail::Remap(OperationCalls& value, const CloneMap& copies) {
    // Targets that were not cloned are absent from the map and stay as they are.
    for (OperationCalls::Call& call : value.Calls) Remap(call.Target, copies);
}

void OperationCalls::Invoke() const {
    // Loops over a copy, since an operation may change this very list. Each call has its own
    // Guard, so one that throws does not stop those after it.
    for (const Call& call : std::vector(Calls)) {
        if (call.Target) Guard(call.Target, [&] { call.Target->CallOperation(call.Operation, call.Argument); });
    }
}

Field Component::FindField(std::string_view name) {
    FieldFinder finder(name);
    Describe(finder);
    return finder.Found;
}

bool Component::HasOperation(std::string_view name) {
    OperationFinder finder(name, nullptr);
    Describe(finder);
    return finder.Found;
}

// Looks up any "@name" in the argument from this component's object. The operation runs inside
// Describe, and a bad argument throws out of this call.
bool Component::CallOperation(std::string_view name, std::string_view argument) {
    const FieldSource source{argument, TheObject()};
    OperationFinder finder(name, &source);
    Describe(finder);
    return finder.Found;
}

}  // namespace vh
