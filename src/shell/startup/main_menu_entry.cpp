// The main menu's second half: from a signed-in account to the player standing in the first room.
#include "backend/backend.h"
#include "core/helpers/utils.h"
#include "core/stats/all_stats.h"
#include "engine/input/input_maps.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/character/character_creation_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/startup/main_menu.h"
#include "shell/startup/start_up_checks.h"
#include "world/areas/portal.h"
#include "world/camera/camera_follow_object.h"
#include "world/cutscenes/intro_menu.h"

namespace vh {
namespace {

constexpr Vec3 VillageStartPoint{4.7f, 2, 13.4f};
constexpr std::uint32_t VillageArea = 1;

void SetInputEnabled(const Ref<Object>& player, bool enabled) {
    if (const auto input = player->Get<InputMaps>()) input->SetEnabled(enabled);
}

// Searches the roots of the given scene in order and returns the first match, or null. Unlike
// Object::FindOfType it takes a scene, so a component of the same type in another loaded scene is
// not picked up.
template <class T>
Ref<T> FindInScene(const Ref<Scene>& scene) {
    for (const Ref<Object>& root : scene->Roots()) {
        if (const auto found = root->FindInChildren<T>()) return found;
    }
    return nullptr;
}

}  // namespace

// Runs after sign-in and registration alike. The player's row is requested only once the stats are
// loaded; if they already are, the wait is skipped.
void MainMenu::ConnectedP1ToService() {
    if (AllStats::AreAllStatsLoaded()) return LoadPlayerData();
    ErrorText->SetText("Loading stats...");
    AllStats::LoadAllStats().Then(this, &MainMenu::LoadPlayerData);
}

void MainMenu::LoadPlayerData() {
    ErrorText->SetText("Loading player data...");
    P1Service_component->TheClient()->Database.LoadMyPlayerObject(
        {this, &MainMenu::PlayerObjectLoaded},
        {this, [this](const BackendException& error) { ShowError(error.Text()); }});
}

// Called once the player's row has arrived, so a failed attempt does not replace the remembered
// account. Switched on, it deletes "rememberMe", since absence means remember; switched off, it
// removes the name and the password together and stores 0.
void MainMenu::RememberAccount() {
    if (RememberMeToggle->IsOn()) {
        Preferences::Set("username", UsernameInput_txt->Text());
        CredentialStore::Save("password", PasswordInput_txt->Text());
        Preferences::Delete("rememberMe");
    } else {
        Preferences::Delete("username");
        CredentialStore::Delete("password");
        Preferences::Set("rememberMe", 0);
    }
}

void MainMenu::PlayerObjectLoaded(const DatabaseObject& row) {
    RememberAccount();
    const auto sheet = Player1->Get<PlayerStatsEquips>();
    // A row without "items" leaves the sheet untouched.
    if (sheet && row.Contains("items")) sheet->DataLoaded(row);
    ErrorText->SetText("Loading scene...");
    if (ShowIntro) return EnterIntro();
    const TextMap joinData = StartUpChecks::FirstJoinData(PasswordInput_txt->Text());
    // A row without "area" sends the player to area 1, the village.
    EnterArea(row.GetInteger<std::uint32_t>("area", VillageArea), joinData);
}

void MainMenu::EnterIntro() {
    // The menu and its character window go with the scene, so their choices travel with the player's object.
    const CharacterChoices choices = CharCreateMenu ? CharCreateMenu->Choices() : CharacterChoices{};
    // The callbacks hold their own copies and are bound to the player instead of the menu, which
    // may be gone when they run. For the same reason the label is tested before it is written to.
    const Ref<Object> player = Player1;
    const Ref<Label> status = ErrorText;
    Scenes::Load("Assets/Scenes/Opening Cutscene")
        .Then(player.Pointer(), [player, choices](const Ref<Scene>&) { StartIntro(player, choices); })
        .Otherwise(player.Pointer(), [status] {
            if (status) status->SetText("Error loading intro scene.");
        });
}

// Static because it runs after the menu's scene has been replaced; all it needs comes in as
// arguments.
void MainMenu::StartIntro(const Ref<Object>& player, const CharacterChoices& choices) {
    if (const auto intro = Object::FindOfType<IntroMenu>()) {
        intro->SignUpParams = {{"username", player->Name()},
                               {"class", std::to_string(choices.Class)},
                               {"hair", std::to_string(choices.HairStyle)},
                               {"hColor", std::to_string(choices.HairColor)},
                               {"eyes", std::to_string(choices.Eyes)},
                               {"skin", std::to_string(choices.Skin)},
                               {"head", std::to_string(choices.HeadType)},
                               {"beard", std::to_string(choices.BeardStyle)}};
    }
    if (const auto sheet = player->Get<PlayerStatsEquips>()) {
        // The choices are cast straight to the enums, so the numbers used by the character window
        // must match the enum values. The beard goes only into SignUpParams.
        sheet->SetBeginningStuff(
            static_cast<WeaponStat::ClassType>(choices.Class), static_cast<VisualOnlyStat::HairType>(choices.HairStyle),
            static_cast<VisualOnlyStat::HairColorName>(choices.HairColor),
            static_cast<VisualOnlyStat::Eyes>(choices.Eyes), static_cast<VisualOnlyStat::SkinColor>(choices.Skin),
            static_cast<VisualOnlyStat::HeadType>(choices.HeadType));
    }
}

void MainMenu::EnterArea(std::uint32_t area, const TextMap& joinData) {
    // Taken now, while the main camera is still the menu's; once the area is loaded,
    // Camera::Main() could return a different one.
    const Ref<Object> menuCamera = Camera::Main() ? Camera::Main()->TheObject() : nullptr;
    // Captures by value because it may run after this function has returned, when the landscape
    // has finished unloading.
    const auto addArea = [this, area, joinData, menuCamera] {
        Scenes::Add("Assets/Scenes/area" + std::to_string(area))
            .Then(this,
                  [this, area, joinData, menuCamera](const Ref<Scene>& scene) {
                      if (menuCamera) menuCamera->DestroyObject();
                      // The search is limited to the new scene, so the follower that gets Player1
                      // as its target is the area's own.
                      if (const auto follow = FindInScene<CameraFollowObject>(scene)) follow->SetTarget(Player1);
                      Scenes::SetActive(scene);
                      // The village has a fixed starting point, while other areas place the player
                      // at a portal. Either way the figure is in position before the room is
                      // joined.
                      if (Utils::FindArea() == VillageArea) {
                          Player1->SetPosition(VillageStartPoint);
                      } else {
                          Portal::SpawnFromLowestPortal(*Player1);
                      }
                      JoinArea(area, joinData);
                  })
            .Otherwise(this, &MainMenu::ShowError);
    };
    // The landscape is unloaded first and the area added afterwards, so the two are not loaded
    // together. If the landscape is not found, the area is added at once.
    if (const auto landscape = Scenes::Find("Assets/Scenes/MMenu Landscape")) {
        Scenes::Unload(landscape).Then(this, addArea);
    } else {
        addArea();
    }
}

void MainMenu::JoinArea(std::uint32_t area, const TextMap& joinData) {
    ErrorText->SetText("Joining room...");
    // Input stays off until JoinedArea, so the player cannot act in the area before the room has
    // been joined. A failed join leaves it off and shows the error.
    SetInputEnabled(Player1, false);
    P1Service_component->ConnectToArea(area, {this, &MainMenu::JoinedArea},
                                       {this, [this](const BackendException& error) { ShowError(error.Text()); }},
                                       joinData);
}

void MainMenu::JoinedArea() {
    SetInputEnabled(Player1, true);
    // The menu's scene stays loaded until the join has succeeded, because the earlier callbacks
    // are bound to this menu and report failures in its ErrorText.
    if (const auto menuScene = TheScene()) Scenes::Unload(menuScene);
    if (const auto root = MainUI::TheMainUI()) root->SetActive(true);
}

}  // namespace vh
