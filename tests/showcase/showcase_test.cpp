/*
 * Builds a small content folder, plays its scene with the two components defined here and checks
 * what can be seen and heard. Holding D walks the figure towards the prize; touching the prize
 * hides it, starts particles and a sound, and a second later shows a window. One test presses the
 * keys itself and runs off the screen, the other runs in real time until the window has appeared.
 */
#include "content/content_build.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/real_time_loop.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "support/heard_sounds.h"
#include "support/pixels.h"
#include "support/test_game.h"

// One small scene in which all parts of the engine work together. Its pictures are left in the build folder.
namespace vh::test {
namespace {

/// Walks right while D is held, up to the prize, and jumps with the space bar.
class ShowcaseFigure final : public Component {
public:
    void Describe(Members& members) override;

private:
    static constexpr float WalkSpeed = 2.5f, JumpSpeed = 5, FootReach = 0.8f;

    void OnFrame() override {
        const bool onGround = Physics::Raycast({Position(), Axis::Down}, FootReach).has_value();
        // At x = 0 this turns false even with D still held, so the figure stops at the prize by
        // itself.
        const bool moving = Input::IsDown(Control::D) && Position().x < 0;
        const Ref<RigidBody> body = Require<RigidBody>();
        // Except at the start of a jump the present vertical speed is kept, so that setting the
        // velocity does not cancel falling.
        const float rise = onGround && Input::IsDown(Control::Space) ? JumpSpeed : body->Velocity().y;
        body->SetVelocity({moving ? WalkSpeed : 0, rise, 0});
        Require<Animator>()->SetBool("moving", moving);
        Require<Animator>()->SetBool("onGround", onGround);
    }
    void Step(const Asset<Sound>& sound) { Require<AudioSource>()->PlayOnce(sound); }
};
VH_DESCRIBE(ShowcaseFigure, Component, Step)

/// Bursts when it is touched, and opens a window a moment later.
class ShowcasePrize final : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnTriggerEnter(const Contact& contact) override {
        // The trigger is switched off first, so that a second contact cannot set off the burst
        // again.
        contact.Own->SetEnabled(false);
        // Only the picture is hidden. The prize itself stays active, since its particles, sound
        // and timer still have to run.
        Picture->SetActive(false);
        Require<ParticleSystem>()->Play();
        Require<AudioSource>()->Play();
        After(1, [this] { Window->SetActive(true); });
    }

    Ref<Object> Picture, Window;
};
VH_DESCRIBE(ShowcasePrize, Component, Picture, Window)

struct Showcase : testing::Test {
    EngineOptions Options() const {
        const std::filesystem::path source = Folder.Path() / "source", built = Folder.Path() / "built";
        // This copy also creates the source folder, which has to exist before the art folder can
        // be made inside it.
        copy(SourceFolder() / "tests/showcase/content", source);
        create_directory(source / "art");
        copy(SourceFolder() / "content/art/style.svg", source / "art");
        BuildContent(source, built, Cache(Folder.Path() / "cache"));

        EngineOptions options = TestGame::DefaultOptions();
        options.ContentFolders.push_back(built);
        // The game's theme dresses the showcase's window, so the game's components come too.
        options.RegisterComponents = [game = options.RegisterComponents](ComponentRegistry& registry) {
            // The earlier callback was captured before the assignment replaced it, so this call
            // does not come back here.
            game(registry);
            registry.Add<ShowcaseFigure>();
            registry.Add<ShowcasePrize>();
        };
        return options;
    }

    TemporaryFolder Folder;
};

TEST_F(Showcase, PlaysOffTheScreen) {
    TestGame game(Options());
    const HeardSounds heard;
    game.LoadScene("Showcase");
    const Ref<Animator> figure = Object::Find("figure")->Get<Animator>();
    game.RunSeconds(0.5);
    EXPECT_TRUE(figure->IsInState("Standing"));
    EXPECT_GT(PixelOf(game.Picture(), {-2.2f, 0, 0}).R, PixelOf(game.Picture(), {3, 0, -2}).R)
        << "the fire gives light";

    game.Press(Control::D);
    game.RunSeconds(0.75);
    EXPECT_TRUE(figure->IsInState("Walking"));
    EXPECT_GT(heard.Count("step grass"), 0);
    game.Screenshot(BuildFolder() / "showcase_walking.png");

    ASSERT_TRUE(game.RunUntil([&] { return figure->Position().x > -0.8f; }));
    EXPECT_EQ(heard.Count("coins"), 0);
    game.Tap(Control::Space);
    ASSERT_TRUE(game.RunUntil([&] { return heard.Count("coins") == 1; }));
    game.RunSeconds(0.2);
    EXPECT_TRUE(figure->IsInState("Jumping"));
    EXPECT_EQ(Object::Find("prize")->Get<ParticleSystem>()->ParticleCount(), 40);
    game.Screenshot(BuildFolder() / "showcase_jumping.png");

    // With the 0.2 seconds above this makes about 1.7 since the touch, past the one second after
    // which the window opens.
    game.RunSeconds(1.5);
    EXPECT_TRUE(figure->IsInState("Standing"));
    EXPECT_TRUE(Object::Find("controls"));
    game.Screenshot(BuildFolder() / "showcase_controls.png");
}

// The script beside this file provides the display and presses the keys.
TEST_F(Showcase, DISABLED_PlaysInAWindow) {
    Engine engine(Options());
    Window& window = Window::Open({.Title = "Showcase", .Size = Resolution{1280, 720}});
    const HeardSounds heard;
    Scenes::Load("Showcase");
    // Looks again and again for the controls window and quits a second after finding it; this is
    // what lets RunInRealTime return.
    TheRun()->Every(0, 1, [] {
        if (Object::Find("controls")) TheRun()->After(1, &Engine::Quit);
    });
    RunInRealTime(engine, window);
    EXPECT_TRUE(Object::Find("controls"));
    EXPECT_GT(heard.Count("step grass"), 0);
    EXPECT_EQ(heard.Count("coins"), 1);
    EXPECT_GT(Rendering::DrawCalls(), 0);
}

}  // namespace
}  // namespace vh::test
