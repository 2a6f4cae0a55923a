/*
 * Loads the main menu and rewrites the label with the percentage each frame until the load is done
 * or fails.
 */
#include "shell/startup/start_up_scene.h"

#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace vh {

VH_DESCRIBE(StartUpScene, Component, Progress_txt)

void StartUpScene::OnStart() {
    SceneLoad = Scenes::Load("Assets/Scenes/MainMenu");
    SceneLoad.Otherwise(this, &StartUpScene::ShowFailure);
}

void StartUpScene::OnFrame() {
    if (SceneLoad.IsDone()) return;
    Progress_txt->SetText(fmt::format("Loading Main Menu: {}%", Floor(SceneLoad.Progress() * 100.0)));
}

void StartUpScene::ShowFailure(const std::string& error) {
    Progress_txt->SetText("Error loading Main Menu: " + error);
    // Once disabled, the component no longer writes a percentage over the error.
    SetEnabled(false);
}

}  // namespace vh
