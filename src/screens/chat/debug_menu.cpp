/*
 * Takes typed commands and shows their results in one output label. "showPings" only asks the
 * room; the answer arrives later as a message of its own, which OnServerMessage turns into text
 * and which replaces the waiting notice.
 */
#include "screens/chat/debug_menu.h"

#include "backend/message.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(DebugMenu, Component, Output_txt, Input_txt)

void DebugMenu::OnStart() {
    // Both fields must be set in the template, as neither is checked for null.
    Input_txt->SubmittedDispatcher.Add(this, &DebugMenu::RunCommand);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &DebugMenu::OnServerMessage);
}

void DebugMenu::RunCommand(const std::string& text) {
    if (text == "showPings") {
        Output_txt->SetText("Getting pings...");
        if (NetworkService::IsPrimaryConnected()) NetworkService::PrimaryService()->Send("debugPings");
    } else if (text == "closeMenu") {
        DestroyObject();
    } else {
        Output_txt->SetText("Invalid command.");
    }
    Input_txt->SetText("");
}

bool DebugMenu::OnServerMessage(const Message& message) {
    // Other message types are reported as not handled and leave the output untouched.
    if (message.Type() != "debugPings") return false;
    Output_txt->SetText(AsText(message.GetByteArray(0)));
    return true;
}

}  // namespace vh
