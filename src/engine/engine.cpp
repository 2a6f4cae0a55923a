/*
 * Builds a run, advances it frame by frame and takes it down. `Frame` counts the frame first, then
 * passes through input, physics, logic, animation, sound, layout and drawing in a fixed order,
 * with as many physics steps as the clock finds due. Nearly all state belongs to the current run,
 * so `Frame` and the destructor make their own run current before they touch it.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/mailbox.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/components.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/memory.h"
#include "engine/render/rendering.h"
#include "engine/render/shapes/moving_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace vh {
namespace {

RunLocal<bool> Quitting;

}  // namespace

Engine::Engine(const EngineOptions& options) {
    KeepFreedMemoryReturned();
    // Takes entries from this run and from threads without a run, and leaves those of other runs
    // alone. The mailbox is fetched now because such a thread has no run to ask for it.
    Forwarder = std::make_unique<LogSink>([this, mailbox = Mailbox::OfThisRun()](const LogEntry& entry) {
        if (Storage.IsCurrent() || !RunStorage::Exists()) mailbox->Post([entry] { LoggedDispatcher->Raise(entry); });
    });
    Random::Seed(options.Seed);
    RegisterEngineComponents(ComponentRegistry::OfThisRun());
    if (options.RegisterComponents) options.RegisterComponents(ComponentRegistry::OfThisRun());
    for (const auto& folder : options.ContentFolders) Assets::AddFolder(folder);
}

Engine::~Engine() {
    MakeCurrent();
    // Set before the event is raised, so that its handlers and the objects being destroyed already
    // see `IsQuitting`.
    Quit();
    QuittingDispatcher->Raise();
    World::OfThisRun().DestroyEverything();
    Scheduler::Clear();
    Mailbox::OfThisRun()->Close();
}

void Engine::Frame(bool draw) {
    MakeCurrent();
    World& world = World::OfThisRun();
    ++Time::State->Frames;

    // Loads and replies, then input.
    Mailbox::OfThisRun()->Deliver();
    Input::Update();
    Ui::HandleInput();
    // Repeated after each phase that may create components, so that new ones have started before
    // the next phase begins.
    world.StartComponents();

    // Physics.
    while (Time::IsStepDue()) Step();
    Physics::Interpolate();

    // Logic.
    world.RunFrameCallbacks();
    Scheduler::RunFrame();
    world.StartComponents();

    // State machines and timelines.
    Animator::AdvanceAll();
    TimelinePlayer::AdvanceAll();

    world.RunLateCallbacks();
    world.StartComponents();

    // Particles and sound.
    MovingRenderer::AdvanceAll();
    Audio::RunFrame();

    // Layout.
    Ui::LayOutAll();

    // Visibility and drawing.
    Rendering::UpdateVisibility();
    if (draw) Rendering::DrawFrame();

    world.DestroyDoomed();
}

void Engine::Step() {
    ++Time::State->Steps;
    // Makes `Time::Delta` return the step's length to all callbacks until the flag is cleared
    // below.
    Time::State->InStep = true;
    Physics::BeginStep();
    World::OfThisRun().RunStepCallbacks();

    // Simulation, trigger and contact callbacks.
    Physics::Simulate();

    Scheduler::RunStep();
    Time::State->InStep = false;
}

// Only sets a flag: the current frame runs to its end, and whoever calls `Frame` has to ask
// `IsQuitting`.
void Engine::Quit() { *Quitting = true; }

bool Engine::IsQuitting() { return *Quitting; }

}  // namespace vh
