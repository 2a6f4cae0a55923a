/*
 * Plays small object trees through the frame loop and compares what their components did, in
 * order, with a list of strings. Each Tracer callback appends its object's name and a word to the
 * shared Trace; a test builds objects from markup or in code, runs frames, then takes the trace,
 * which empties it for the next stretch. Other tests look at the resulting objects directly:
 * clones, transforms, loaded scenes, templates and typed look-ups. An expected error is declared
 * before the action that raises it.
 */
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RunLocal<std::vector<std::string>> Trace;

// Leaves an empty list behind, so each call returns what happened since the last one; calling it
// and dropping the result discards the entries made while setting up.
std::vector<std::string> TakeTrace() { return std::exchange(*Trace, {}); }

class Tracer final : public Component {
public:
    void Describe(Members& members) override;
    // Listed in VH_DESCRIBE as well as the fields, so operations written as text can call it by
    // name.
    void Note(std::string what) { Trace->push_back(Name() + " " + what); }

    Ref<Object> Partner;
    int Number = 0;
    // Not listed in VH_DESCRIBE, so a clone starts with the initial 0 and not with the original's
    // value.
    int Unsaved = 0;
    std::function<void()> EachFrame = [] {};

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override {
        // Runs before the note, so when it throws, the trace has no "frame" entry for this object
        // in that frame.
        EachFrame();
        Note("frame");
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

VH_DESCRIBE(Tracer, Component, Partner, Number, Note)

Routine NoteWaits(Ref<Tracer> tracer) {
    tracer->Note("at once");
    // Resumes after the OnStep of all tracers, not right after this one's: "a after step" follows
    // "b step".
    co_await NextStep();
    tracer->Note("after step");
    // Resumes in the following frame, between OnFrame and OnLateFrame.
    co_await NextFrame();
    tracer->Note("after frame");
}

// Look-ups by a base class, by another and by an interface, over one object that carries each.
class Walker : public Component {};
class Swimmer : public Component {};
class Hunter {
public:
    virtual ~Hunter() = default;
};
class Crab final : public Walker, public Hunter {};
class Frog final : public Swimmer {};

class SceneTest : public testing::Test {
protected:
    // Must come before any markup that names a Tracer, since an unknown element is an error.
    SceneTest() { Game.Register<Tracer>(); }

    Ref<Tracer> MakeTracer(const std::string& name) { return Object::Create(name)->Add<Tracer>(); }

    TestGame Game;
};

TEST_F(SceneTest, AFrameRunsInItsOrder) {
    Game.RunFrames();
    const auto a =
        Game.Make(R"(<Object name="a"><Tracer/><Object name="b"><Tracer/></Object></Object>)")->Get<Tracer>();
    // A parent is created and enabled before its child is created. The root still bears the suffix
    // "(Clone)" during these callbacks and has lost it by the next trace, while the child has its
    // plain name throughout.
    EXPECT_THAT(TakeTrace(), ElementsAre("a(Clone) create", "a(Clone) enable", "b create", "b enable"));

    a->Run(NoteWaits(a));
    a->After(0, [=] { a->Note("delayed"); });
    // Destruction waits for the end of the frame: b still starts, steps and draws its frame, and
    // its disable and destroy come after the last late callback.
    a->Child("b")->DestroyObject();
    Game.RunFrames();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("a at once", "a start", "b start", "a step", "b step", "a after step", "a frame", "b frame",
                            "a delayed", "a late", "b late", "b disable", "b destroy"));
    Game.RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("a step", "a frame", "a after frame", "a late"));

    // With the three single frames above this makes 60 frames, in which 50 steps fall. Some frames
    // therefore pass without a step, though both of the traced ones have one.
    Game.RunFrames(57);
    EXPECT_EQ(Time::StepCount(), 50u);
}

TEST_F(SceneTest, StartWaitsUntilEnabledAndActiveButDestructionDoesNot) {
    const auto root =
        Game.Make(R"(<Object name="a" active="false"><Object name="b"><Tracer enabled="false"/></Object></Object>)");
    const auto tracer = root->FindInChildren<Tracer>();
    tracer->SetEnabled(true);
    Game.RunFrames();
    // Creation happens even in an inactive tree, but enabling the component brings neither enable
    // nor start while a parent is inactive. Find passes over inactive objects too.
    EXPECT_THAT(TakeTrace(), ElementsAre("b create"));
    EXPECT_FALSE(Object::Find("b"));

    root->SetActive(true);
    EXPECT_EQ(Object::FindOfType<Tracer>(), tracer);
    tracer->SetEnabled(false);
    root->DestroyObject();
    EXPECT_TRUE(tracer);
    Game.RunFrames();
    // Activating the root enables the tracer at once, without a frame. No frame runs while it is
    // enabled, so there is no start, yet destroy still comes, and no second disable.
    EXPECT_THAT(TakeTrace(), ElementsAre("b enable", "b disable", "b destroy"));
    EXPECT_FALSE(tracer);
}

TEST_F(SceneTest, UsingADestroyedObjectEndsOneCallbackOnly) {
    const Ref<Object> victim = Object::Create("victim");
    MakeTracer("careless")->EachFrame = [=] { victim->Move(Axis::Up); };
    MakeTracer("next");
    victim->DestroyObject();
    // The victim can still be moved during this frame, because it goes at the frame's end; hence
    // no error is expected yet.
    Game.RunFrames();
    // The freed slot is taken again, and the old reference must not see the newcomer.
    Object::Create("newcomer");
    TakeTrace();

    const ExpectedError error("A destroyed Object was used. [careless]");
    Game.RunFrames();
    // The exception costs "careless" its "frame" entry alone: its late callback and the other
    // object's callbacks still run. The message names the object whose callback failed.
    EXPECT_THAT(TakeTrace(), ElementsAre("careless step", "next step", "next frame", "careless late", "next late"));
}

TEST_F(SceneTest, DeactivationEndsRoutinesAndDestructionEndsEverything) {
    const auto tracer = MakeTracer("a");
    Event<> event;
    int heard = 0;
    event.Add(tracer.Pointer(), [&] { ++heard; });
    const Task routine = tracer->Run(NoteWaits(tracer));
    const Task call = tracer->After(1, [] {});

    tracer->SetActive(false);
    event.Raise();
    // Deactivating ends the routine, but a delayed call stays pending and the event is still
    // heard.
    EXPECT_FALSE(routine.IsPending());
    EXPECT_TRUE(call.IsPending());

    tracer->DestroyComponent();
    Game.RunFrames();
    event.Raise();
    EXPECT_FALSE(call.IsPending());
    // The event was raised twice, and the second time its owner was destroyed, so the count stays
    // at one.
    EXPECT_EQ(heard, 1);
}

TEST_F(SceneTest, ACloneHasTheFieldsAndItsOwnInnerReferences) {
    // Has to exist before the markup is read, since a reference to an unknown name is an error.
    const auto outside = Object::Create("outside");
    const auto original = Game.Make(R"(<Object name="a" scale="2"><Tracer Partner="@b" Number="7"/>
        <Object name="b"><Tracer Partner="@outside"/></Object></Object>)");
    original->Get<Tracer>()->Unsaved = 1;

    const auto copy = original->Clone(Vec3(1, 2, 3));
    EXPECT_EQ(copy->Name(), "a(Clone)");
    EXPECT_EQ(copy->Scale(), Vec3(2));
    EXPECT_EQ(copy->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->Get<Tracer>()->Number, 7);
    EXPECT_EQ(copy->Get<Tracer>()->Unsaved, 0);
    // A reference into the cloned tree is turned to the copy's own child, while one that leads
    // outside the tree keeps its target.
    EXPECT_EQ(copy->Get<Tracer>()->Partner, copy->Child("b"));
    EXPECT_EQ(copy->Child("b")->Get<Tracer>()->Partner, outside);
}

TEST_F(SceneTest, TransformsReadBackExactlyAndSurviveReparenting) {
    const auto parent = Object::Create("parent", Vec3(1, 2, 3));
    parent->SetScale({-1, 1, 1});
    parent->SetAngles({0, -180, 0});
    EXPECT_EQ(parent->Scale().x, -1);
    // Compared exactly: -180 is read back as the equal angle 180, and the negative scale is not
    // folded into the rotation.
    EXPECT_EQ(parent->Angles().y, 180);
    parent->SetRotation(FromAngles(30, 180, 270));
    EXPECT_EQ(parent->Angles(), Vec3(30, 180, 270));

    const auto child = Object::Create("child", {Vec3(1, 0, 0), FromAngles(0, 0, 40), parent});
    const Vec3 tip = child->ToWorld({1, 2, 0});
    // Detaching keeps the place in the world. The parent mirrors along x but does not stretch, so
    // the child's mirrored and turned axes can be held as a rotation and a scale without shear.
    child->SetParent(nullptr);
    EXPECT_LT(Distance(child->ToWorld({1, 2, 0}), tip), 1e-5f);
    child->SetParent(parent);
    EXPECT_LT(Distance(child->LocalPosition(), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_NEAR(child->LocalAngles().z, 40, 1e-3f);
    // A parent under its own child would make a loop, so it is refused.
    EXPECT_THROW(parent->SetParent(child), GameError);
}

TEST_F(SceneTest, ALoadedSceneReplacesAllButWhatIsKept) {
    Game.AddContent(R"(<Bundle><Scene name="one"><Object name="a"/></Scene>
        <Scene name="two"><Object name="b"><Tracer Partner="@c"/></Object><Object name="c"/></Scene></Bundle>)");
    Game.LoadScene("one");
    const auto kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::UnloadedDispatcher->Add(TheRun(), [](const std::string& name) { Trace->push_back(name + " unloaded"); });

    Scenes::Load("two").Then(TheRun(), [] { Trace->push_back("loaded"); });
    // Loading waits for a frame; nothing is unloaded or created by the call itself.
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Game.RunFrames();
    // Cuts off the steps and frames that follow the start. A shorter trace would be padded with
    // empty strings and fail the comparison.
    Trace->resize(5);
    EXPECT_THAT(TakeTrace(), ElementsAre("one unloaded", "b create", "b enable", "loaded", "b start"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(Object::Find("a"));

    const auto added = Scenes::Add("one");
    Game.RunFrames();
    Scenes::Unload(Scenes::Active());
    Game.RunFrames();
    // Unloading the active scene makes the remaining one active.
    EXPECT_EQ(Scenes::Active(), added.Result());
    EXPECT_FALSE(Object::Find("b"));

    const ExpectedError error("no Scene with the address \"../three\"");
    const auto missing = Scenes::Load("../three");
    Game.RunFrames();
    // A failed load counts as done, and the scenes already there stay untouched.
    EXPECT_TRUE(missing.IsDone() && !missing.Succeeded());
    EXPECT_TRUE(Object::Find("a"));
}

TEST_F(SceneTest, TemplatesExtendIncludeAndTakeParameters) {
    Game.AddContent(R"(<Bundle>
        <Object name="Leaf"><Parameters n="1"/><Tracer Number="${n}"/></Object>
        <Object name="Base" tag="Enemy"><Parameters size="2"/><Tracer Number="3" Partner="@leaf"/>
          <Object name="branch"><Object name="leaf" extends="Leaf" n="${size}0"/></Object><Object name="unwanted"/>
        </Object></Bundle>)");
    // The Tracer here merges with the one from Base, changing its Number and keeping its Partner.
    // A path such as "branch/leaf" reaches a nested object of the template.
    const auto made = Game.Make(R"(<Object name="Tree" extends="Base" size="5"><Tracer Number="4"/>
        <Object name="branch/leaf" position="1 2 3"/><Object name="unwanted" remove="true"/></Object>)");

    EXPECT_EQ(made->Tag(), "Enemy");
    EXPECT_EQ(made->ChildCount(), 1);
    ASSERT_EQ(made->GetAll<Tracer>().size(), 1u);
    EXPECT_EQ(made->Get<Tracer>()->Number, 4);
    EXPECT_EQ(made->Get<Tracer>()->Partner->Position(), Vec3(1, 2, 3));
    // Parameters are pasted as text: size 5 turns "${size}0" into "50", which replaces the leaf's
    // default n of 1.
    EXPECT_EQ(made->Get<Tracer>()->Partner->Get<Tracer>()->Number, 50);

    OperationCalls calls;
    // A call without a target goes to the object given as context, here the leaf; "@Tree" names
    // another.
    ReadField(calls, {"Note(own); @Tree.Note(root)", made->Child("branch/leaf")});
    TakeTrace();
    calls.Invoke();
    EXPECT_THAT(TakeTrace(), ElementsAre("leaf own", "Tree root"));
}

TEST_F(SceneTest, LookUpsByABaseClassOrAnInterfaceFindEachKindAlone) {
    const Ref<Object> pond = Object::Create("pond");
    const Ref<Frog> frog = pond->Add<Frog>();
    const Ref<Crab> crab = pond->Add<Crab>();
    // Twice, since the second time each class answers from what was learnt about it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(pond->GetAll<Walker>(), ElementsAre(crab));
        EXPECT_THAT(pond->GetAll<Swimmer>(), ElementsAre(frog));
        // Hunter is the second base of Crab and no Component, so its address within the object may
        // differ; static_cast gives the adjusted pointer to compare with.
        EXPECT_EQ(Node::Cast<Hunter>(&*crab), static_cast<Hunter*>(&*crab));
        EXPECT_EQ(Node::Cast<Hunter>(&*frog), nullptr);
        EXPECT_THAT(pond->GetAll<Component>(), ElementsAre(frog, crab));
    }
    EXPECT_FALSE(Object::Create("shore")->Add<Frog>()->Get<Walker>());
}

TEST_F(SceneTest, BadContentNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "there is no component \"Nonsense\""},
        {"<Tracer Numbr='1'/>", "Tracer has no field \"Numbr\""},
        {"<Tracer Number='1.5'/>", "Tracer.Number: expected a value of type int"},
        {"<Tracer Partner='@nobody'/>", "Tracer.Partner: there is no object \"@nobody\""},
        {"<Tracer Number='${x}'/>", "there is no parameter \"x\""},
        {"<Object extends='nothing'/>", "no template \"nothing\""},
        {"<Object postion='1'/>", "there is no attribute or parameter \"postion\""},
        {"<Tracer Number=1/>", "Error parsing element attribute"},
    };
    for (const auto& [line, reason] : cases) {
        const ExpectedError error(fmt::format(".xml:2: {}", reason));
        Guard("", [&, line = line] { Game.Make(fmt::format("<Object name='a'>\n{}</Object>", line)); });
    }
    // A template that extends itself would expand without end, so the loop is reported by name.
    const ExpectedError cycle("\"a\" needs itself");
    Guard("", [&] { Game.Make("<Object name='a' extends='a'/>"); });
}

}  // namespace
}  // namespace vh::test
