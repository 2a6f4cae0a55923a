/*
 * Reads maps of input actions from a parsed XML asset into one flat list, in which each action
 * carries the name of its map. `Load` walks the maps and `ReadAction` the bindings of each action.
 * A wrong element, attribute, control or range throws with its place in the file, so a faulty file
 * gives no asset at all.
 */
#include "engine/input/action_file.h"

#include "engine/base/numbers.h"

namespace vh {
namespace {

void Expect(const XmlElement& element, std::string_view name, std::initializer_list<std::string_view> attributes) {
    if (element.Name != name) element.Fail(fmt::format("Expected <{}>, not <{}>.", name, element.Name));
    element.AllowOnly(attributes);
}

Control ReadControl(const XmlElement& element, std::string_view path) {
    const std::optional<Control> control = FindControl(path);
    if (!control) element.Fail(fmt::format("There is no control \"{}\".", path));
    return *control;
}

DirectionsBinding ReadDirections(const XmlElement& element) {
    Expect(element, "Directions", {"up", "down", "left", "right", "normalized"});
    const auto read = [&](std::string_view direction) { return ReadControl(element, element.Required(direction)); };
    // Only the exact text "true" turns normalizing on; anything else counts as off.
    return {read("up"), read("down"), read("left"), read("right"), element.Value("normalized") == "true"};
}

// Does not check the element's name, since `ReadAction` comes here only for "Stick".
StickBinding ReadStick(const XmlElement& element) {
    element.AllowOnly({"path", "deadZone"});
    const std::optional<Stick> stick = FindStick(element.Required("path"));
    if (!stick) element.Fail(fmt::format("There is no stick \"{}\".", element.Value("path")));
    StickBinding binding{*stick};
    // A number that cannot be read becomes -1, so "abc" fails the range check below just as a
    // negative zone does.
    if (element.Has("deadZone")) binding.DeadZone = Parse<float>(element.Value("deadZone")).value_or(-1);
    if (binding.DeadZone < 0 || binding.DeadZone >= binding.FullTilt) element.Fail("The dead zone is out of range.");
    return binding;
}

ActionFile::Action ReadAction(const XmlElement& element, const std::string& map) {
    Expect(element, "Action", {"name", "buttons"});
    ActionFile::Action action{map, element.Required("name")};
    // Without "buttons" the list is empty, which is allowed: an action may have only sticks or
    // directions.
    for (const std::string& path : SplitList(element.Value("buttons"))) {
        action.Buttons.push_back(ReadControl(element, path));
    }
    for (const XmlElement& binding : element.Children) {
        if (binding.Name == "Stick") {
            action.Sticks.push_back(ReadStick(binding));
        } else {
            // Every other name lands here, and `Expect` in `ReadDirections` rejects all but
            // "Directions".
            action.Directions.push_back(ReadDirections(binding));
        }
    }
    return action;
}

}  // namespace

Asset<ActionFile> ActionFile::Load(const AssetEntry& entry) {
    auto file = std::make_shared<ActionFile>();
    for (const XmlElement& map : entry.Xml->Children) {
        Expect(map, "Map", {"name"});
        for (const XmlElement& action : map.Children) file->Actions.push_back(ReadAction(action, map.Required("name")));
    }
    return file;
}

}  // namespace vh
