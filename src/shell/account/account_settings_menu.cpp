/*
 * Sends password and e-mail changes through the player's service and shows the outcome in one
 * shared text. Each button is hidden while its request runs and shown again by either answer. A
 * password change also updates what the room's server and the credential store hold, so its
 * success handler belongs to the service rather than to this window.
 */
#include "shell/account/account_settings_menu.h"

#include "core/helpers/crypto_stuff.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(AccountSettingsMenu, Component, ChangePass_btn, ChangeEmail_btn, Error_txt, CurrentPass_txt, NewPass_txt,
            NewEmail_txt, ChangePass, ChangeEmail)

void AccountSettingsMenu::OnStart() {
    // Submitting either password field does the same as the button. The submitted text is ignored,
    // since ChangePass reads both fields itself, which is why the buttons can pass an empty
    // string.
    CurrentPass_txt->SubmittedDispatcher.Add(this, &AccountSettingsMenu::ChangePass);
    NewPass_txt->SubmittedDispatcher.Add(this, &AccountSettingsMenu::ChangePass);
    NewEmail_txt->SubmittedDispatcher.Add(this, &AccountSettingsMenu::ChangeEmail);
    ChangePass_btn->ClickedDispatcher.Add(this, [this] { ChangePass({}); });
    ChangeEmail_btn->ClickedDispatcher.Add(this, [this] { ChangeEmail({}); });
}

void AccountSettingsMenu::OnDestroy() {
    // The fields may have been destroyed before this component, hence the tests.
    if (CurrentPass_txt) CurrentPass_txt->SubmittedDispatcher.Remove(this);
    if (NewPass_txt) NewPass_txt->SubmittedDispatcher.Remove(this);
}

void AccountSettingsMenu::ChangePass(const std::string&) {
    const auto service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    ChangePass_btn->SetActive(false);
    const std::string newPassword = NewPass_txt->Text();
    const Ref<AccountSettingsMenu> self = this;
    // The account changes whether or not the window is still open, so the player's service sees it through.
    const auto changed = [service, self, newPassword] {
        // Empty once the window is gone; the steps after this block must run regardless.
        if (self) {
            self->ChangePass_btn->SetActive(true);
            self->Error_txt->SetText("Successfully changed.");
        }
        // Tested here because Send would log an error for a message dropped without a room.
        if (service->IsConnected()) service->Send("changeForumPass", CryptoStuff::CalculateMD5Hash(newPassword));
        // A preference that was never set counts as 1, so the new password is stored unless the
        // setting holds another value.
        if (Preferences::Int("rememberMe", 1) == 1) CredentialStore::Save("password", newPassword);
    };
    // A refusal concerns only the window, so this callback is owned by it and may use its members
    // directly.
    const auto refused = [this](const std::string& error) {
        ChangePass_btn->SetActive(true);
        Error_txt->SetText(error);
    };
    service->TheClient()->ChangePassword(CurrentPass_txt->Text(), newPassword, {service.Pointer(), changed},
                                         {this, refused});
}

void AccountSettingsMenu::ChangeEmail(const std::string&) {
    const auto service = NetworkService::PrimaryService();
    if (!service) return;
    ChangeEmail_btn->SetActive(false);
    const auto changed = [this] {
        Error_txt->SetText("Email successfully changed.");
        ChangeEmail_btn->SetActive(true);
    };
    const auto refused = [this](const std::string& reason) {
        Error_txt->SetText(reason);
        ChangeEmail_btn->SetActive(true);
    };
    service->ChangeEmail(NewEmail_txt->Text(), {this, changed}, {this, refused});
}

}  // namespace vh
