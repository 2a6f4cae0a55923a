/*
 * Runs the sign-in screen up to the request that connects the account. While the form is filled
 * from the stored settings, the player's object waits for the required assets, and three server
 * queries run on their own. One form serves both sign-in and registration: SetUpAccount and
 * BackClicked switch it by rebinding the same button and showing or hiding the e-mail field, whose
 * state ReturnPressed then reads. Both ways in need Player1, lock the form and hand over to
 * ConnectToBackend; ConnectServiceError opens it again.
 */
#include "shell/startup/main_menu.h"

#include "backend/backend.h"
#include "core/main.h"
#include "core/version.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/input/input_maps.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "session/network_service.h"
#include "shell/account/account_recovery_menu.h"
#include "shell/character/character_creation_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/startup/start_up_checks.h"
#include "world/areas/time_and_light.h"
#include "world/sound/carry_over_music_loop.h"

namespace vh {
namespace {

constexpr Vec3 PlayerStartPosition{2, 1.5f, 14};
constexpr float RegistrationCameraSize = 3.5f;
constexpr double CameraMoveSeconds = 1;
// With 19 reports counted in NumErrorsWritten, the twentieth still goes out; from 20 on
// OnConsoleMessage drops them.
constexpr std::uint32_t MaxErrorReports = 20;
constexpr const char* UpdateNotice =
    "\n\nYou must update the Vorunhale app using the Google Play Store.\n\nHOWEVER NOTE!  If an update was just newly "
    "released then you may have to wait a few hours or so for the app to update on the Google Play Store.";
constexpr const char* WrongClockNotice =
    "Your device time is incorrect.  Please set your device to the correct time or you may have issues loading your "
    "skills and various other things.";

// Lets OnCreate add the log hook once per run. The hook belongs to TheRun() and not to the menu,
// so a second menu in the same run would otherwise have each message reported twice.
RunLocal<bool> IsLogHookRegistered;

}  // namespace

VH_DESCRIBE(MainMenu, Component, LocalPlayer_asset, CharCreationMenu_asset, CreditsMenu_asset, RecoveryMenu_asset,
            UsernameInput_txt, PasswordInput_txt, EmailInput_txt, ErrorText, CreateAccount_btn, Back_btn, LogIn_btn,
            ForgotPass_btn, Version_txt, PlayersOnline_txt, Terms_txt, RememberMeToggle, ConnectionAlertMenu,
            LoadingText_txt, MainLogo, LowQualityDarknessOverlay, TryLogIn, SetUpAccount, CreateAccount, BackClicked,
            RecoverPassword, ClickedCredits, ClickedFullScreen)

void MainMenu::OnCreate() {
    const SystemFacts& device = SystemInfo::Facts();
    // Only the page knows whether it was served securely; elsewhere the deployment settings decide.
    if (device.IsBrowser) Settings().UseSecureApiRequests = device.PageAddress.starts_with("https");
    Version_txt->SetText(GameVersion);
    Terms_txt->SetActive(false);
    EmailInput_txt->SetActive(false);
    FillFromStoredSettings();
    // The default of 1 makes an absent key mean "remember", so a first start leaves the toggle as
    // the scene has it.
    if (Preferences::Int("rememberMe", 1) == 0) RememberMeToggle->SetOn(false);
    for (const auto& field : {UsernameInput_txt, PasswordInput_txt, EmailInput_txt}) {
        field->SubmittedDispatcher.Add(this, &MainMenu::ReturnPressed);
    }
    if (!std::exchange(*IsLogHookRegistered, true)) {
        Engine::LoggedDispatcher->Add(TheRun(),
                                      [](const LogEntry& entry) { OnConsoleMessage(entry.Text, {}, entry.Level); });
    }
}

void MainMenu::FillFromStoredSettings() {
    UsernameInput_txt->SetText(Preferences::Text("username"));
    PasswordInput_txt->SetText("");
    // Without a remembered name the credential store is not asked at all. With one, the password
    // arrives later through the callback.
    if (!Preferences::Has("username")) return;
    CredentialStore::Load("password").Then(this, [this](const std::string& password) {
        // The player may have started typing meanwhile.
        if (PasswordInput_txt->Text().empty()) PasswordInput_txt->SetText(password);
    });
}

void MainMenu::OnStart() {
    // Taken before SetUpAccount can change the size, so that BackClicked has a value to return to.
    CameraOriginalSize = Camera::Main() ? Camera::Main()->Size : 0;
    Back_btn->SetActive(false);
    BindCreateAccountButton(&MainMenu::SetUpAccount);
    const int audio = Preferences::Int("audio", 0);
    if (audio == 2) {
        Audio::SetVolume(0);
    } else if (audio == 1) {
        // For sound only, the source on the camera's object is stopped and CarryOverMusicLoop is
        // told separately; the volume is left alone so that other sounds stay audible.
        if (const auto music = Camera::Main() ? Camera::Main()->Get<AudioSource>() : nullptr) music->Stop();
        CarryOverMusicLoop::SetMusicOn(false);
    }
    Run(WaitForAssets());
    StartServerQueries();
    const SystemFacts& device = SystemInfo::Facts();
    // Picks a low starting quality for browsers on older systems, but only while no name is
    // stored, so a remembered player's level is not overwritten at each start. A system text with
    // "Windows 8.1" also matches the second test and gets level 1.
    if (device.IsBrowser && !Preferences::Has("username")) {
        if (Contains(device.OperatingSystem, "Windows 7")) {
            Rendering::SetQualityLevel(0);
        } else if (Contains(device.OperatingSystem, "Windows 8")) {
            Rendering::SetQualityLevel(1);
        }
    }
}

// The three queries end with the menu because their callbacks write to its labels.
void MainMenu::OnDestroy() {
    SetActive(false);
    ServerTimeLoad_operation.Abort();
    OnlineTotal_operation.Abort();
    ServerVersion_operation.Abort();
}

Routine MainMenu::WaitForAssets() {
    // The first screen began loading them. The figure is made as soon as they are in, before the frame is drawn, so
    // that the form takes a name and a click in the first frame without the loading plate.
    if (Main::RequiredAssetsLoaded()) {
        MakePlayer();
        co_return;
    }
    // The handler makes the player, while the loop below only updates the percentage. The loop
    // tests the assets before each write, so it ends once they are in and leaves alone the label
    // that PlayerMade destroys. Rounding down keeps 99.9 at "99%", so "100%" does not show early.
    Main::RequiredAssetsLoadedDispatcher->Add(this, &MainMenu::MakePlayer);
    while (!Main::RequiredAssetsLoaded()) {
        LoadingText_txt->SetText(fmt::format("{}%", Floor(Main::RequiredAssetsLoadPercent() * 100.0)));
        co_await NextFrame();
    }
}

void MainMenu::MakePlayer() { PlayerMade(Instantiate(LocalPlayer_asset.Address, Placement(PlayerStartPosition))); }

void MainMenu::PlayerMade(const Ref<Object>& player) {
    Player1 = player;
    player->SetName("");
    // Keeps the figure from reacting to input while the form is in use; JoinedArea switches it on
    // again.
    if (const auto input = player->Get<InputMaps>()) input->SetEnabled(false);
    P1Service_component = player->Require<NetworkService>();
    // Destroying waits for the end of the frame, and the plate must not be drawn in this one.
    LoadingText_txt->Parent()->SetActive(false);
    LoadingText_txt->Parent()->DestroyObject();
    // The shaders and the overlay are set in the callback, once the landscape has been added.
    // EnterArea unloads this scene again before it adds the first area.
    Scenes::Add("Assets/Scenes/MMenu Landscape").Then(this, [this] {
        if (const auto root = MainUI::TheMainUI()) root->ForceUpdateQualityShaders();
        if (const auto sun = Object::FindOfType<TimeAndLight>()) sun->SetOverlay(LowQualityDarknessOverlay);
    });
}

void MainMenu::StartServerQueries() {
    // Read before the request leaves and copied into the callback. The time the answer takes is
    // therefore part of the difference that IsDeviceClockWrong is given.
    const UtcTime deviceTime = Time::Utc();
    ServerTimeLoad_operation = Backend::GetServerTime();
    ServerTimeLoad_operation.Then({this,
                                   [this, deviceTime](UtcTime serverTime) {
                                       if (StartUpChecks::IsDeviceClockWrong(deviceTime, serverTime)) {
                                           ErrorText->SetText(WrongClockNotice);
                                       }
                                   }},
                                  {this, [] {}});
    OnlineTotal_operation = Backend::GetTotalOnline();
    // A failed count is shown as "error", whereas a failed clock or version query changes nothing
    // on the screen.
    OnlineTotal_operation.Then(
        {this, [this](std::uint32_t count) { PlayersOnline_txt->SetText(std::to_string(count)); }},
        {this, [this] { PlayersOnline_txt->SetText("error"); }});
    ServerVersion_operation = Backend::GetServerGameVersion();
    ServerVersion_operation.Then({this, &MainMenu::CheckVersion}, {this, [] {}});
}

void MainMenu::CheckVersion(const std::string& serverVersion) {
    if (!StartUpChecks::NeedsUpdate(GameVersion, serverVersion)) return;
    ConnectionAlertMenu->SetActive(true);
    // The notice is appended to the text the alert already has, which is why it begins with two
    // line breaks.
    if (const auto text = ConnectionAlertMenu->FindInChildren<Label>()) text->SetText(text->Text() + UpdateNotice);
}

// Returns true when FieldProblem has nothing to report; otherwise its text is on the screen and
// the caller just returns. The e-mail text is not part of this check.
bool MainMenu::ValidateFields() {
    const auto problem = StartUpChecks::FieldProblem(UsernameInput_txt->Text(), PasswordInput_txt->Text());
    if (problem) ErrorText->SetText(*problem);
    return !problem;
}

// Removing before adding leaves the menu with one handler on the button, so a press runs either
// SetUpAccount or CreateAccount and not both.
void MainMenu::BindCreateAccountButton(void (MainMenu::*press)()) {
    CreateAccount_btn->ClickedDispatcher.Remove(this);
    CreateAccount_btn->ClickedDispatcher.Add(this, press);
}

void MainMenu::ShowSignInButtons(bool shown) {
    LogIn_btn->SetActive(shown);
    ForgotPass_btn->SetActive(shown);
}

void MainMenu::ReturnPressed(const std::string&) { EmailInput_txt->IsActive() ? CreateAccount() : TryLogIn(); }

void MainMenu::TryLogIn() {
    // PlayerMade sets Player1 and P1Service_component in the same call, so this one test also
    // covers the service used below.
    if (!Player1) return ErrorText->SetText("Loading required assets, try again.");
    if (!ValidateFields()) return;
    UsernameInput_txt->SetInteractable(false);
    PasswordInput_txt->SetInteractable(false);
    ShowSignInButtons(false);
    CreateAccount_btn->SetActive(false);
    RememberMeToggle->SetActive(false);
    ErrorText->SetText("Logging in...");
    Player1->SetName(UsernameInput_txt->Text());
    // The password travels in the service's field and not as an argument, so it is set before
    // ConnectToBackend is called. The last argument there tells sign-in (false) from registration
    // (true).
    P1Service_component->Password = PasswordInput_txt->Text();
    P1Service_component->ConnectToBackend({this, &MainMenu::ConnectedP1ToService},
                                          {this, &MainMenu::ConnectServiceError}, "", false);
}

void MainMenu::SetUpAccount() {
    // From now on the same button registers, until BackClicked binds it back.
    BindCreateAccountButton(&MainMenu::CreateAccount);
    EmailInput_txt->SetActive(true);
    RememberMeToggle->SetActive(true);
    ShowSignInButtons(false);
    Terms_txt->SetActive(true);
    UsernameInput_txt->SetText("");
    PasswordInput_txt->SetText("");
    // Without the cancel, two routines would write the camera's size in the same frames. The new
    // move starts from whatever size the old one had reached.
    CameraMove.Cancel();
    CameraMove = Run(MoveCamera(RegistrationCameraSize));
    MainLogo->SetActive(false);
    InstantiateAsync(this, CharCreationMenu_asset, Placement(TheObject()), [this](Ref<CharacterCreationMenu> menu) {
        CharCreateMenu = menu;
        menu->Init(false);
        // Back appears only after the character window has arrived and CharCreateMenu is set, so
        // BackClicked cannot run while the window is still loading and leave it behind.
        Back_btn->SetActive(true);
    });
}

void MainMenu::BackClicked() {
    BindCreateAccountButton(&MainMenu::SetUpAccount);
    ErrorText->SetText("");
    Back_btn->SetActive(false);
    EmailInput_txt->SetActive(false);
    Terms_txt->SetActive(false);
    ShowSignInButtons(true);
    CameraMove.Cancel();
    CameraMove = Run(MoveCamera(CameraOriginalSize));
    MainLogo->SetActive(true);
    if (CharCreateMenu) CharCreateMenu->DestroyObject();
    // SetUpAccount overwrote the name and the password, so the remembered ones are put back.
    FillFromStoredSettings();
}

Routine MainMenu::MoveCamera(float targetSize) {
    const Ref<Camera> camera = Camera::Main();
    // The camera is tested here and again after each wait, because it can be destroyed while the
    // routine is suspended, as EnterArea does.
    if (!camera) co_return;
    const float startSize = camera->Size;
    for (double elapsed = 0; elapsed < CameraMoveSeconds; elapsed += Time::Delta()) {
        const float t = std::clamp(static_cast<float>(elapsed / CameraMoveSeconds), 0.0f, 1.0f);
        // Eases in and out: t = 0.25 gives s = 0.15625 and t = 0.5 gives 0.5. Going from size 5 to
        // 3.5, a quarter of the way through the size is 0.15625 * 3.5 + 0.84375 * 5, about 4.77.
        const float s = 3 * t * t - 2 * t * t * t;
        if (camera) camera->Size = s * targetSize + (1 - s) * startSize;
        co_await NextFrame();
    }
    // Inside the loop t stays below 1, so this line is what lands on the exact target.
    if (camera) camera->Size = targetSize;
}

void MainMenu::CreateAccount() {
    if (!Player1) return ErrorText->SetText("Loading required assets, try again.");
    if (!ValidateFields()) return;
    UsernameInput_txt->SetInteractable(false);
    RememberMeToggle->SetInteractable(false);
    EmailInput_txt->SetInteractable(false);
    PasswordInput_txt->SetInteractable(false);
    Back_btn->SetActive(false);
    CreateAccount_btn->SetActive(false);
    Player1->SetName(UsernameInput_txt->Text());
    P1Service_component->Password = PasswordInput_txt->Text();
    ErrorText->SetText("Registering...");
    // Sends PlayerObjectLoaded to the intro instead of an area. ConnectServiceError clears it, so
    // that a sign-in after a failed registration does not end up there.
    ShowIntro = true;
    P1Service_component->ConnectToBackend({this, &MainMenu::ConnectedP1ToService},
                                          {this, &MainMenu::ConnectServiceError}, EmailInput_txt->Text(), true);
}

void MainMenu::ConnectServiceError(const std::string& text) {
    ErrorText->SetText(text);
    ShowIntro = false;
    CreateAccount_btn->SetActive(true);
    if (CharCreateMenu) EmailInput_txt->SetInteractable(true);
    // The e-mail field tells which form is open: after a failed registration the sign-in buttons
    // stay hidden.
    ShowSignInButtons(!EmailInput_txt->IsActive());
    UsernameInput_txt->SetInteractable(true);
    PasswordInput_txt->SetInteractable(true);
    RememberMeToggle->SetInteractable(true);
    RememberMeToggle->SetActive(true);
}

void MainMenu::RecoverPassword() {
    const std::string username = UsernameInput_txt->Text();
    if (username.empty()) return ErrorText->SetText("Please enter a username to recover.");
    // The name is copied into both callbacks, so the recovery window gets the one the request was
    // made for even if the field is edited meanwhile.
    Backend::RecoverAccount(username, NetworkService::APP_CLIENT_ID())
        .Then(this, [this, username](const std::string& notice) {
            ErrorText->SetText(notice);
            InstantiateAsync(this, RecoveryMenu_asset, Placement(TheObject()),
                             [username](Ref<AccountRecoveryMenu> menu) { menu->Init(username); });
        });
}

void MainMenu::ClickedCredits() { InstantiateAsync(this, CreditsMenu_asset, Placement(TheObject())); }

void MainMenu::ClickedFullScreen() { Screen::SetFullScreen(true); }

void MainMenu::OnConsoleMessage(const std::string& text, const std::string& stackTrace, LogLevel kind) {
    // Dropping Info also stops the Log::Info line below from causing another report, should it
    // come back through the hook.
    if (Settings().DevelopmentServer || kind == LogLevel::Info) return;
    const auto service = NetworkService::PrimaryService();
    // A report needs a signed-in client, both to send it and to name the user, so earlier messages
    // are not kept for later.
    if (!service || !service->TheClient() || *NumErrorsWritten >= MaxErrorReports) return;
    Log::Info("{}", text);
    const std::string details =
        "Client username: " + service->TheClient()->ConnectUserId + ", scene: " + Scenes::Active()->Name();
    service->TheClient()->ErrorLog.WriteError(text, details, stackTrace);
    ++*NumErrorsWritten;
}

void MainMenu::ShowError(const std::string& text) { ErrorText->SetText(text); }

}  // namespace vh
