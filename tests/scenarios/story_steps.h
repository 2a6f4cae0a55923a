#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "session/network_service.h"
#include "support/test_game.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh::test {

/// Whether the local player is in the room of the area, with its scene loaded.
inline bool InArea(int area) {
    const auto service = NetworkService::PrimaryService();
    return service && service->IsConnected() && service->RoomID() == std::to_string(area) && Scenes::Active() &&
           Scenes::Active()->Name() == "Assets/Scenes/area" + std::to_string(area);
}

/// Reads every page of the open dialogue box, pressing "Next" as a player would.
inline void ReadToTheEnd(TestGame& game) {
    for (int page = 0; page < 8 && NPCChatBox::FindOpen(); ++page) {
        game.RunSeconds(1.5);
        if (NPCChatBox::FindOpen()) game.Click("Next");
    }
}

/// Answers the open box once all its words are shown: a click while they still come shows them at once instead.
inline void Answer(TestGame& game, std::string_view response) {
    const auto words = [] {
        const Ref<NPCChatBox> box = NPCChatBox::FindOpen();
        return box ? box->TheObject()->FindDeepChild("words")->FindDeepChild("text")->Require<Label>()->Text()
                   : std::string();
    };
    std::string shown = words();
    for (int wait = 0; wait < 40; ++wait) {
        game.RunSeconds(0.25);
        if (words() == shown) break;
        shown = words();
    }
    game.Click(response);
}

}  // namespace vh::test
