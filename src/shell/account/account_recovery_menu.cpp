/*
 * Checks the typed code and password locally, then leaves the request to a routine that waits for
 * the backend's answer. The button is disabled while a request runs and comes back only after a
 * refusal; success closes the window after a short delay.
 */
#include "shell/account/account_recovery_menu.h"

#include <algorithm>

#include "backend/backend.h"
#include "backend/client.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "session/network_service.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

constexpr double CloseDelaySeconds = 2;

// True for empty text as well, so ChangePassword tests for that first.
bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

VH_DESCRIBE(AccountRecoveryMenu, Component, Verify_txt, Code_txt, Password_txt, ChangePass_btn, ChangePassword, CloseMe)

void AccountRecoveryMenu::ChangePassword() {
    const std::string code = Code_txt->Text();
    const std::string newPassword = Password_txt->Text();
    if (code.empty()) return Verify_txt->SetText("Must enter a recovery code.");
    // The code goes out as the digits were typed, so anything else would be a different code.
    if (!IsDigits(code)) return Verify_txt->SetText("The recovery code is made of digits only.");
    // The message below spells out the minimum, so it has to change together with the constant.
    if (CharacterCount(newPassword) < Client::MinPasswordLength) {
        return Verify_txt->SetText("Password must be at least 6 characters.");
    }
    ChangePass_btn->SetInteractable(false);
    Run(Confirm(code, newPassword));
}

// Takes its strings by value because the routine outlives the locals of ChangePassword when it
// suspends.
Routine AccountRecoveryMenu::Confirm(std::string code, std::string newPassword) {
    const Operation<std::string> answer =
        Backend::ConfirmRecoverAccount(Username, NetworkService::APP_CLIENT_ID(), code, newPassword);
    co_await answer.Done();
    // Empty means success: a completed request returns the server's objection, if any, and a
    // failed one gives its error.
    const std::string refusal = answer.Succeeded() ? answer.Result() : answer.Error();
    if (refusal.empty()) {
        Verify_txt->SetText("Password successfully changed.");
        After(CloseDelaySeconds, &AccountRecoveryMenu::CloseMe);
    } else {
        Verify_txt->SetText(refusal);
        ChangePass_btn->SetInteractable(true);
    }
}

void AccountRecoveryMenu::CloseMe() {
    // A window with a GameMenu closes through it; otherwise the object is simply destroyed.
    if (const auto window = Get<GameMenu>()) return window->CloseMenu();
    DestroyObject();
}

}  // namespace vh
