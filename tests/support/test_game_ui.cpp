/*
 * Drives the interface as a player would: a name is resolved to shown objects, these to a screen
 * point, and the point to injected mouse, touch or key events. PointAt is the gate for clicks,
 * hovers and drags; it runs frames until the target can be hit and has stopped moving, or throws
 * with the last reason. The lookups are repeated each frame, so a target may appear while it
 * waits.
 */
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

constexpr int DragSteps = 5;

// Tells whether the node is live under an enabled canvas, not whether it lies within the screen's
// edges.
bool IsOnScreen(const Node& node) {
    const Ref<Canvas> canvas = node.FindInParents<Canvas>();
    return canvas && canvas->IsEnabled() && node.IsActive() && !node.IsBeingDestroyed();
}

std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

std::vector<Ref<Object>> FindNamed(std::string_view name) {
    std::vector<Ref<Object>> found = Object::FindAllNamed(name);
    if (const std::vector<std::string> path = Split(name, '/'); found.empty()) {
        found = Object::FindAllNamed(path[0]);
        // For "TradeMenu/accept", every object named TradeMenu is a start, and "accept" may lie at
        // any depth below it. A start without such a child becomes null and is erased below.
        for (Ref<Object>& at : found) {
            for (std::size_t i = 1; i < path.size() && at; ++i) at = at->FindDeepChild(path[i]);
        }
    }
    std::erase_if(found, [](const Ref<Object>& object) { return !object || !IsOnScreen(*object); });
    if (!found.empty()) return found;

    // Text counts only when no shown object has the name, and it must match in full.
    for (const Ref<Label>& label : Object::FindAllOfType<Label>()) {
        if (!IsOnScreen(*label) || label->ShownText() != name) continue;
        const Ref<Widget> widget = label->FindInParents<Widget>();
        // The target is the widget around the label, such as a button. A scroll area is left out,
        // as it merely holds the text.
        if (widget && !widget.As<ScrollArea>()) found.push_back(widget->TheObject());
        if (label->CatchesPointer) found.push_back(label->TheObject());
    }
    return found;
}

/// The middle if that is free, else any spot that is.
std::optional<Vec2> FreeSpotOf(const UiRect& rect) {
    const Rect area = rect.ScreenRect();
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.9f), Vec2(0.1f, 0.1f), Vec2(0.9f, 0.1f)}) {
        const Vec2 point = area.Min + area.Size() * share;
        // In an area from (100, 50) with size (200, 40), the middle is (200, 70) and the next try
        // is (120, 86). A hit on something inside the target will do.
        if (const Ref<Object> hit = Ui::ObjectAt(point); hit && hit->IsInside(rect)) return point;
    }
    return std::nullopt;
}

void ScrollIntoView(const UiRect& rect) {
    // Starts at the parent, so that a target which is a scroll area is itself sought in the list
    // around it.
    const Ref<ScrollArea> list = rect.Parent()->FindInParents<ScrollArea>();
    if (list && !list->Shows(rect)) list->Reveal(rect);
}

}  // namespace

Vec2 TestGame::PointAt(const std::function<std::vector<Ref<Object>>()>& find, std::string_view name) {
    MakeCurrent();
    std::string reason;
    std::optional<Vec2> lastSpot;
    for (int frame = 0; frame < Time::FramesPerSecond; ++frame, RunFrames()) {
        reason = "nothing of that name is shown";
        std::optional<Vec2> spot;
        for (const Ref<Object>& object : find()) {
            const UiRect& rect = *object->Require<UiRect>();
            ScrollIntoView(rect);
            const Ref<Object> cover = Ui::ObjectAt(rect.ScreenRect().Center());
            // Describes the center only, although another spot may still be free; with several
            // candidates, the last one tried is reported.
            reason =
                cover ? "the pointer would hit " + PathOf(*cover) : "it is off screen or does not catch the pointer";
            if ((spot = FreeSpotOf(rect))) break;
        }
        // A spot must be the same in two rounds running, with a frame between. Spots at y = 70, 75
        // and 75 are accepted in the third round; a round without a spot starts the comparison
        // again.
        if (spot && spot == lastSpot) return *spot;
        if ((lastSpot = spot)) reason = "it keeps moving";
    }
    throw GameError("Cannot reach \"{}\": {}.", name, reason);
}

Vec2 TestGame::PointAt(std::string_view name) {
    return PointAt([&] { return FindNamed(name); }, name);
}

void TestGame::Click(std::string_view name) { ClickAt(PointAt(name)); }

void TestGame::Click(const Node& target) {
    const Ref<Object> object = target.TheObject();
    // Gives one entry while the object is shown and none otherwise, so a hidden target is waited
    // for like a missing name.
    ClickAt(PointAt([&] { return std::vector(object && IsOnScreen(*object) ? 1 : 0, object); },
                    std::string(target.Name())));
}

void TestGame::Hover(std::string_view name) { MoveMouse(PointAt(name)); }

void TestGame::TypeInto(std::string_view name, std::string text) {
    Click(name);
    const Ref<InputField> field = Ui::Focused().As<InputField>();
    if (!field || !field->IsEditing()) throw GameError("\"{}\" does not take text.", name);
    if (!field->Text().empty()) {
        // Ctrl has to stay down while A is tapped, to select the whole text that Backspace then
        // removes.
        Press(Control::LeftCtrl);
        Tap(Control::A);
        Release(Control::LeftCtrl);
        Tap(Control::Backspace);
    }
    Type(std::move(text));
}

void TestGame::Drag(std::string_view name, Vec2 distance) {
    const Vec2 start = PointAt(name);
    const bool byMouse = Input::HasMouse();
    if (byMouse) MoveMouse(start);
    byMouse ? Press(Control::MouseLeft) : TouchDown(start);
    for (int step = 1; step <= DragSteps; ++step) {
        // A distance of (50, 0) is covered in moves of 10 pixels, each with its own frame, so the
        // game sees a movement and not a jump.
        const Vec2 point = Lerp(start, start + distance, static_cast<float>(step) / DragSteps);
        byMouse ? MoveMouse(point) : TouchMove(point);
    }
    byMouse ? Release(Control::MouseLeft) : TouchUp(start + distance);
}

void TestGame::Choose(std::string_view name, std::string_view option) {
    Click(name);
    // The list opens through the click above; PointAt waits until the option is there and at rest.
    Click(fmt::format("drop-down list/{}", option));
}

testing::AssertionResult TestGame::SeesText(std::string_view part) {
    MakeCurrent();
    std::vector<std::string> shown;
    const auto collect = [&](const auto& all) {
        for (const auto& each : all) {
            if (each->IsEnabled() && IsOnScreen(*each)) shown.push_back(each->ShownText());
        }
    };
    collect(Object::FindAllOfType<Label>());
    collect(Object::FindAllOfType<InputField>());
    for (const std::string& text : shown) {
        // The text is given on success too, for a test that expects not to see it.
        if (Contains(text, part)) return testing::AssertionSuccess() << "\"" << text << "\" is shown";
    }
    return testing::AssertionFailure() << "the screen shows: " << Join(shown, " | ");
}

}  // namespace vh::test
