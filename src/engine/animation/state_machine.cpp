/*
 * Builds a state machine from its XML element and the elements it extends. The ancestors are lined
 * up from oldest to newest, their layers and states are gathered by name, and each group is read
 * in that order so that newer values replace older ones. Parameters are read before layers, and a
 * layer's states before its transitions, because the later steps look up indices in what the
 * earlier ones have filled. Unknown names and misplaced elements fail at their source line.
 */
#include "engine/animation/state_machine.h"

#include "engine/base/lists.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

/// The elements that describe one machine, layer or state: the oldest ancestor's first, then those that extend it.
using Lineage = std::vector<const XmlElement*>;
using State = StateMachine::State;
using Layer = StateMachine::Layer;

struct NamedLineage {
    std::string Name;
    Lineage Elements;
};

// Follows `extends` from the front of the list and puts each base before what it extends: C
// extending B extending A gives A, B, C.
Lineage Ancestry(const XmlElement& machine) {
    Lineage lineage{&machine};
    while (const XmlAttribute* extends = lineage.front()->Find("extends")) {
        const AssetEntry* base = Assets::Find(StateMachine::Kind, extends->Value);
        if (!base) extends->Source.Fail(fmt::format("there is no state machine \"{}\"", extends->Value));
        // Without this check a circle of machines would keep the loop going forever.
        if (IsIn(base->Xml, lineage)) extends->Source.Fail("a state machine cannot extend itself");
        lineage.insert(lineage.begin(), base->Xml);
    }
    return lineage;
}

/// The children of one kind, gathered by their names.
std::vector<NamedLineage> Gather(const Lineage& parents, std::string_view kind) {
    // Names keep the order in which they first appear, so a state that a descendant refines stays
    // at its ancestor's position. That matters where no `Start` is given, since the layer then
    // starts in state 0.
    std::vector<NamedLineage> gathered;
    for (const XmlElement* parent : parents) {
        for (const XmlElement& child : parent->Children) {
            if (child.Name != kind) continue;
            const std::string& name = child.Required("name");
            const auto known = IndexOfName(gathered, name);
            (known ? gathered[*known] : gathered.emplace_back(NamedLineage{name, {}})).Elements.push_back(&child);
        }
    }
    return gathered;
}

// The newest element's transitions come first and keep their written order among themselves. As
// they are tried in order, a descendant's transition is preferred to an inherited one that is due
// as well.
Lineage TransitionsNewestFirst(const Lineage& parents) {
    Lineage transitions;
    for (auto parent = parents.rbegin(); parent != parents.rend(); ++parent) {
        for (const XmlElement& child : (*parent)->Children) {
            if (child.Name == "Transition") transitions.push_back(&child);
        }
    }
    return transitions;
}

// The newest attribute replaces the older ones whole, even when its value is empty. Null means
// that no element has it.
const XmlAttribute* Newest(const Lineage& lineage, std::string_view attribute) {
    const XmlAttribute* newest = nullptr;
    for (const XmlElement* element : lineage) {
        if (element->Has(attribute)) newest = element->Find(attribute);
    }
    return newest;
}

void AllowChildren(const XmlElement& element, std::initializer_list<std::string_view> names) {
    for (const XmlElement& child : element.Children) {
        if (!IsIn(std::string_view(child.Name), names)) {
            child.Fail(fmt::format("{} does not belong in {}", child.Name, element.Name));
        }
    }
}

// Gives an index and not a pointer, so transitions stay valid when the layer is moved.
size_t StateNamed(const Layer& layer, std::string_view name, const SourceLine& source) {
    const auto index = IndexOfName(layer.States, name);
    if (!index) source.Fail(fmt::format("there is no state \"{}\"", name));
    return *index;
}

/// Whether an entry of a `From` or `Except` list covers a state.
bool Covers(std::string_view entry, const State& state) {
    return entry == "any" || entry == state.Name || (entry.starts_with('#') && IsIn(entry.substr(1), state.Tags));
}

std::vector<std::string> ReadStateList(const Layer& layer, const std::string& text, const SourceLine& source) {
    std::vector<std::string> entries = SplitList(text);
    for (const std::string& entry : entries) {
        // An entry has to cover at least one state, so a misspelt tag fails just as a misspelt
        // name does.
        if (AnyOf(layer.States, [&](const State& state) { return Covers(entry, state); })) continue;
        source.Fail(fmt::format("there is no state \"{}\"", entry));
    }
    return entries;
}

void ReadMotion(Clip& motion, const XmlElement& state) {
    // An element that names clips or holds clip content replaces the inherited motion; one that
    // does neither goes on from it. The loop flag survives the reset, so a descendant can swap the
    // clip without repeating it.
    if (state.Has("Clip") || AnyOf(state.Children, Clip::IsContent)) {
        const bool loop = motion.Loop;
        motion = {};
        motion.Loop = loop;
    }
    for (const std::string& name : SplitList(state.Value("Clip"))) {
        // Named clips are merged into the state's own copy, which leaves the shared clip asset as
        // it was.
        motion.Merge(*ReadAt(state.Source, [&] { return Assets::Get<Clip>(name); }));
    }
    motion.Read(state);
}

class MachineReader {
public:
    StateMachine Read(const Lineage& lineage) {
        // This pass goes through the whole lineage before any layer is read: conditions need the
        // full parameter list, and transitions without a `Fade` take the machine's final one.
        for (const XmlElement* element : lineage) {
            element->AllowOnly({"name", "labels", "extends", "Start", "Fade"});
            AllowChildren(*element, {"Parameters", "State", "Transition", "Layer"});
            Machine.Fade = ReadAmount(*element, "Fade", Machine.Fade);
            for (const XmlElement& child : element->Children) {
                if (child.Name == "Parameters") ReadAt(child.Source, [&] { ReadParameters(child); });
            }
        }
        // The machine's own elements serve as the base layer's lineage, so states, transitions and
        // `Start` written directly in the machine belong to that layer.
        ReadLayer({"Base", lineage});
        for (const NamedLineage& layer : Gather(lineage, "Layer")) {
            for (const XmlElement* element : layer.Elements) {
                element->AllowOnly({"name", "Start", "Weight"});
                AllowChildren(*element, {"State", "Transition"});
            }
            ReadLayer(layer);
        }
        // The result is moved out, so a reader is good for one machine.
        return std::move(Machine);
    }

private:
    void ReadParameters(const XmlElement& element) {
        element.AllowOnly({"Bool", "Int", "Float", "Trigger"});
        for (const XmlAttribute& list : element.Attributes) {
            for (const std::string& entry : SplitList(list.Value)) {
                Declare(*ParseEnum<AnimatorParameter::Kind>(list.Name), SplitList(entry, '='));
            }
        }
    }

    void Declare(AnimatorParameter::Kind kind, const std::vector<std::string>& nameAndValue) {
        if (nameAndValue.empty()) throw GameError("a parameter has no name");
        // A parameter without a value starts at 0, and true and false become 1 and 0.
        const std::string value = nameAndValue.size() > 1 ? nameAndValue[1] : "0";
        const auto known = IndexOfName(Machine.Parameters, nameAndValue[0]);
        // Declaring a known name again replaces its kind and value but keeps its position, so an
        // extending machine can change a default without adding a second parameter.
        AnimatorParameter& parameter = known ? Machine.Parameters[*known] : Machine.Parameters.emplace_back();
        parameter = {nameAndValue[0], kind, value == "true" ? 1 : value == "false" ? 0 : ReadNumber(value)};
    }

    void ReadLayer(const NamedLineage& lineage) {
        Layer& layer = Machine.Layers.emplace_back();
        layer.Name = lineage.Name;
        for (const XmlElement* element : lineage.Elements) layer.Weight = ReadAmount(*element, "Weight", layer.Weight);

        const std::vector<NamedLineage> states = Gather(lineage.Elements, "State");
        if (states.empty()) lineage.Elements.back()->Fail("there is no state");
        // All states have to be in place before any transition is read, because a transition may
        // lead to a state written after it and stores that state's index.
        for (const NamedLineage& state : states) layer.States.push_back(ReadState(state));
        if (const XmlAttribute* start = Newest(lineage.Elements, "Start")) {
            layer.Start = StateNamed(layer, start->Value, start->Source);
        }

        // Shared transitions go in ahead of the states' own, so a shared one is tried first when
        // both are due.
        for (const XmlElement* transition : TransitionsNewestFirst(lineage.Elements)) ReadShared(layer, *transition);
        // `states` and `layer.States` were filled in the same order, so one index serves both.
        for (size_t i = 0; i < states.size(); ++i) ReadOwnTransitions(layer, layer.States[i], states[i].Elements);
    }

    State ReadState(const NamedLineage& lineage) const {
        State state;
        state.Name = lineage.Name;
        for (const XmlElement* element : lineage.Elements) {
            element->AllowOnly({"name", "Tags", "Clip", "Length", "Loop", "FrameRate", "Speed", "Offset", "Then"});
            ReadMotion(state.Motion, *element);
            state.FrameRate = ReadAmount(*element, "FrameRate", state.FrameRate);
            for (const XmlElement& child : element->Children) {
                // What is neither clip content nor a transition is kept as a behaviour. These add
                // up over the lineage instead of replacing each other, and they point into the
                // XML, which has to outlive the machine.
                if (!Clip::IsContent(child) && child.Name != "Transition") state.Behaviours.push_back(&child);
            }
        }
        if (const XmlAttribute* tags = Newest(lineage.Elements, "Tags")) state.Tags = SplitList(tags->Value);
        if (const XmlAttribute* speed = Newest(lineage.Elements, "Speed")) state.Speed = ReadNumberOrParameter(*speed);
        if (const XmlAttribute* at = Newest(lineage.Elements, "Offset")) state.Offset = ReadNumberOrParameter(*at);
        return state;
    }

    StateMachine::Amount ReadNumberOrParameter(const XmlAttribute& attribute) const {
        // A number is tried first, so a parameter whose name reads as a number could not be
        // reached here.
        if (const auto number = Parse<float>(attribute.Value)) return {*number};
        const auto parameter = IndexOfName(Machine.Parameters, attribute.Value);
        if (!parameter) attribute.Source.Fail(fmt::format("there is no parameter \"{}\"", attribute.Value));
        return {0, parameter};
    }

    void ReadShared(Layer& layer, const XmlElement& element) const {
        element.AllowOnly({"From", "Except", "To", "When", "Exit", "Fade"});
        const StateMachine::Transition transition = ReadTransition(layer, element);
        const std::vector<std::string> from = ReadStateList(layer, element.Required("From"), element.Source);
        const std::vector<std::string> except = ReadStateList(layer, element.Value("Except"), element.Source);
        for (State& state : layer.States) {
            const auto covers = [&](const std::string& entry) { return Covers(entry, state); };
            const bool isTarget = &state == &layer.States[transition.To];
            // A state leads to itself only when `From` gives its name. With `From` "any" and `To`
            // "Jump", each other state gets the transition, but Jump does not restart itself
            // unless it is listed too.
            const bool leadsFromHere = isTarget ? IsIn(state.Name, from) : AnyOf(from, covers);
            // `Except` has the last word, and here "any" and tags count for the target state as
            // well.
            if (leadsFromHere && !AnyOf(except, covers)) state.Transitions.push_back(transition);
        }
    }

    void ReadOwnTransitions(const Layer& layer, State& state, const Lineage& lineage) const {
        for (const XmlElement* element : TransitionsNewestFirst(lineage)) {
            element->AllowOnly({"To", "When", "Exit", "Fade"});
            state.Transitions.push_back(ReadTransition(layer, *element));
        }
        // `Then` comes after all other transitions, as the way out once the clip has played in
        // full (exit share 1). An empty `Then` cancels an inherited one.
        if (const XmlAttribute* then = Newest(lineage, "Then"); then && !then->Value.empty()) {
            state.Transitions.push_back({StateNamed(layer, then->Value, then->Source), {}, 1.0f, Machine.Fade});
        }
    }

    StateMachine::Transition ReadTransition(const Layer& layer, const XmlElement& element) const {
        StateMachine::Transition transition;
        transition.To = StateNamed(layer, element.Required("To"), element.Source);
        transition.When = ReadAt(element.Source, [&] { return Condition(element.Value("When"), Machine.Parameters); });
        // Without `When` or `Exit` the transition waits for the whole clip. With `When` alone it
        // has no exit share to wait for, and with both it has to meet both.
        if (element.Has("Exit") || !element.Has("When")) transition.Exit = ReadAmount(element, "Exit", 1);
        transition.Fade = ReadAmount(element, "Fade", Machine.Fade);
        return transition;
    }

    StateMachine Machine;
};

}  // namespace

Asset<StateMachine> StateMachine::Load(const AssetEntry& entry) {
    return std::make_shared<StateMachine>(MachineReader().Read(Ancestry(*entry.Xml)));
}

}  // namespace vh
