#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vh {

class Button;
class InputField;
class Label;

/// Changes the signed-in account's password and e-mail address.
class AccountSettingsMenu final : public Component {
public:
    /// The argument is the field that was submitted; the fields themselves are read.
    void ChangePass(const std::string& text);
    void ChangeEmail(const std::string& text);

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Button> ChangePass_btn, ChangeEmail_btn;
    Ref<Label> Error_txt;
    Ref<InputField> CurrentPass_txt, NewPass_txt, NewEmail_txt;
};

}  // namespace vh
