/*
 * Passes a notice to the listeners, who may suppress it during the call, and otherwise loads the
 * Disconnected scene and writes the reason into its label.
 */
#include "session/disconnected_notice.h"

#include "engine/scene/scenes.h"
#include "engine/ui/label.h"

namespace vh {

void DisconnectedNotice::Show(const std::string& reason) {
    DisconnectedNotice notice;
    AboutToShowDispatcher->Raise(&notice);
    if (notice.IsSuppressed) return;
    Scenes::Load("Assets/Scenes/Disconnected").Then(TheRun(), [reason] {
        if (const auto label = Object::Find("reason text")) label->Require<Label>()->SetText("reason: " + reason);
    });
}

}  // namespace vh
