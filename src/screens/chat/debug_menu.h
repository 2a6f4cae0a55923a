#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vh {

class InputField;
class Label;
class Message;

/// A small console, opened by sending "showDebug" in the chat; it can ask the room server how everyone's ping is.
class DebugMenu final : public Component {
public:
    void RunCommand(const std::string& text);
    bool OnServerMessage(const Message& message);

    Ref<Label> Output_txt;
    Ref<InputField> Input_txt;

private:
    void Describe(Members& members) override;
    void OnStart() override;
};

}  // namespace vh
