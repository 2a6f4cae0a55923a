#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vh {

class Button;
class InputField;
class Label;

/// The second step of password recovery: the code that was e-mailed, and a new password.
class AccountRecoveryMenu final : public Component {
public:
    void Init(const std::string& username) { Username = username; }

    void ChangePassword();
    void CloseMe();

    void Describe(Members& members) override;

    std::string Username;

private:
    Routine Confirm(std::string code, std::string newPassword);

    Ref<Label> Verify_txt;
    Ref<InputField> Code_txt, Password_txt;
    Ref<Button> ChangePass_btn;
};

}  // namespace vh
