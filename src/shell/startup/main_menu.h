#pragma once

#include <cstdint>
#include <string>

#include "backend/database/database_object.h"
#include "backend/web_load_operation.h"
#include "core/asset_loader_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace vh {

class AccountRecoveryMenu;
class Button;
class CharacterCreationMenu;
struct CharacterChoices;
class Client;
class InputField;
class Label;
class NetworkService;
class Scene;
class Toggle;
class UiImage;

/// The main menu: it shows the servers' state, waits for the assets that all scenes need, makes the local player, and
/// takes the player through sign-in or sign-up into the first room.
class MainMenu final : public Component {
public:
    /// Error reports sent in this run.
    static inline RunLocal<std::uint32_t> NumErrorsWritten;

    void TryLogIn();
    /// The first press of the create-account button: shows the registration form.
    void SetUpAccount();
    /// The second press: registers.
    void CreateAccount();
    void BackClicked();
    void RecoverPassword();
    void ClickedCredits();
    void ClickedFullScreen();
    /// Return in any of the three fields.
    void ReturnPressed(const std::string& text);

    /// Hands the engine's warnings and errors to the makers' error log while signed in.
    static void OnConsoleMessage(const std::string& text, const std::string& stackTrace, LogLevel kind);

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void FillFromStoredSettings();
    Routine WaitForAssets();
    void MakePlayer();
    void PlayerMade(const Ref<Object>& player);
    void StartServerQueries();
    void CheckVersion(const std::string& serverVersion);

    bool ValidateFields();
    void BindCreateAccountButton(void (MainMenu::*press)());
    void ShowSignInButtons(bool shown);
    Routine MoveCamera(float targetSize);

    void ConnectServiceError(const std::string& text);
    void ConnectedP1ToService();
    void LoadPlayerData();
    void PlayerObjectLoaded(const DatabaseObject& row);
    void RememberAccount();
    void EnterIntro();
    static void StartIntro(const Ref<Object>& player, const CharacterChoices& choices);
    void EnterArea(std::uint32_t area, const TextMap& joinData);
    void JoinArea(std::uint32_t area, const TextMap& joinData);
    void JoinedArea();
    void ShowError(const std::string& text);

    AssetReference<Template> LocalPlayer_asset, CreditsMenu_asset;
    TemplateReference<CharacterCreationMenu> CharCreationMenu_asset;
    TemplateReference<AccountRecoveryMenu> RecoveryMenu_asset;
    Ref<InputField> UsernameInput_txt, PasswordInput_txt, EmailInput_txt;
    Ref<Label> ErrorText, Version_txt, PlayersOnline_txt, Terms_txt, LoadingText_txt;
    Ref<Button> CreateAccount_btn, Back_btn, LogIn_btn, ForgotPass_btn;
    Ref<Toggle> RememberMeToggle;
    Ref<Object> ConnectionAlertMenu, MainLogo;
    Ref<UiImage> LowQualityDarknessOverlay;

    Ref<Object> Player1;
    Ref<NetworkService> P1Service_component;
    bool ShowIntro = false;
    Ref<CharacterCreationMenu> CharCreateMenu;
    float CameraOriginalSize = 0;
    Task CameraMove;
    WebLoadOperationDateTime ServerTimeLoad_operation;
    WebLoadOperationUInt OnlineTotal_operation;
    WebLoadOperationString ServerVersion_operation;
};

}  // namespace vh
