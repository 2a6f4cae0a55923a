/*
 * Opens and removes scenes in the world's list, and reports through operations and events. A load
 * waits for the template asset before `Open` touches the world, while an unload is posted to the
 * run's mailbox. Both paths keep at least one scene in the list and move the active scene on
 * before the old one is erased.
 */
#include "engine/scene/scenes.h"

#include "engine/base/lists.h"
#include "engine/base/mailbox.h"
#include "engine/base/time.h"
#include "engine/scene/assembly.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace vh {

Operation<Ref<Scene>> Scenes::Load(std::string address) { return Request(std::move(address), true); }

Operation<Ref<Scene>> Scenes::Add(std::string address) { return Request(std::move(address), false); }

Operation<Ref<Scene>> Scenes::Request(std::string address, bool alone) {
    auto operation = Operation<Ref<Scene>>::Begin();
    const Operation<Asset<SceneTemplate>> loading = Assets::Load<SceneTemplate>(address);
    // A failed load does not reach `Open`, so the scenes in place are left as they are.
    loading.Then(TheRun(), [=, address = std::move(address)] { operation.Succeed(Open(address, alone)); })
        .Otherwise(TheRun(), [=](const std::string& error) { operation.Fail(error); });
    return operation;
}

Ref<Scene> Scenes::Open(const std::string& address, bool alone) {
    World& world = World::OfThisRun();
    std::vector<std::string> unloaded;
    // Runs before the new scene joins the list, so that it empties the old ones only. The names
    // are kept for the events, which are raised once those scenes are gone.
    if (alone) unloaded = world.EmptyAllScenes();
    const Ref<Scene> scene = *world.LoadedScenes.emplace_back(std::make_unique<Scene>(address));
    if (alone) {
        world.ActiveScene = scene;
        // The new scene is last: from A, B, New this erases A and B.
        world.LoadedScenes.erase(world.LoadedScenes.begin(), world.LoadedScenes.end() - 1);
        Time::State->SceneLoadedAt = Time::Now();
    }
    // Raised before `Populate`, so listeners run before the new scene has its objects.
    for (const std::string& name : unloaded) UnloadedDispatcher->Raise(name);
    Assembly::Populate(*scene, Assets::Get<SceneTemplate>(address)->Definition);
    if (alone) ActiveChangedDispatcher->Raise(scene);
    LoadedDispatcher->Raise(scene);
    return scene;
}

Operation<> Scenes::Unload(Ref<Scene> scene) {
    auto operation = Operation<>::Begin();
    Mailbox::OfThisRun()->Post([=] {
        // Checked when the posted call runs, as the scene may have gone since the request. That
        // counts as success.
        if (!scene) return operation.Succeed();
        World& world = World::OfThisRun();
        auto& loaded = world.LoadedScenes;
        const std::string name = scene->Name();
        if (loaded.size() == 1) loaded.push_back(std::make_unique<Scene>(""));
        // Picks the newest other scene. With A and B loaded, unloading B takes index 2 - 2 = 0, A;
        // unloading A takes index 2 - 1 = 1, B.
        if (Active() == scene) SetActive(*loaded[loaded.size() - (loaded.back().get() == scene.Pointer() ? 2 : 1)]);
        world.EmptyScene(*scene);
        std::erase_if(loaded, [gone = scene.Pointer()](const auto& each) { return each.get() == gone; });
        UnloadedDispatcher->Raise(name);
        operation.Succeed();
    });
    return operation;
}

Ref<Scene> Scenes::Active() { return World::OfThisRun().ActiveScene; }

void Scenes::SetActive(Ref<Scene> scene) {
    if (!scene || scene == Active()) return;
    World::OfThisRun().ActiveScene = scene;
    ActiveChangedDispatcher->Raise(scene);
}

Ref<Scene> Scenes::Find(std::string_view name) {
    const auto* found = FindIf(World::OfThisRun().LoadedScenes, [&](const auto& each) { return each->Name() == name; });
    return found ? found->get() : nullptr;
}

bool Scenes::IsUnloading() { return World::OfThisRun().Unloading; }

}  // namespace vh
