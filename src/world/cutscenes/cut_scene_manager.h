#pragma once

#include <string>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/scene/object.h"

namespace vh {

class NetworkService;
class UiImage;

/// Plays a story scene away from the area: the player leaves the room for it and comes back to where he stood.
class CutSceneManager {
public:
    /// Throws while another plays.
    static void PlayCutScene(const std::string& sceneName);
    /// Called by the cutscene's last signal.
    static void EndCutscene();

    static bool CutsceneInProgress() { return State->CutsceneInProgress; }
    /// The dialogue that follows a cutscene; 0 for none.
    static std::uint32_t FollowUpDialogue(std::string_view cutsceneName);

private:
    struct Progress {
        std::string LastGameScene, LastPlayedCutsceneName;
        std::vector<Ref<NetworkService>> LocalPlayers;
        bool CutsceneInProgress = false;
        /// From the end signal until the area is back.
        bool Ending = false;
        Ref<UiImage> BlackFade_image;
    };

    static void SetInterfaceShown(bool shown);
    static void BackInTheArea();
    /// Until it succeeds, telling the player of each failure.
    static void Rejoin(Ref<NetworkService> service, std::uint32_t area);

    static inline RunLocal<Progress> State;
};

}  // namespace vh
