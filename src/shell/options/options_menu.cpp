/*
 * Applies the player's choices and marks the chosen buttons. Each choice is first written to where
 * it lives, such as the preferences, the audio settings or the main interface, and RefreshColors
 * then reads all of them back and repaints. The menu keeps no copy of its own, so a setter that
 * skips the repaint leaves the old button marked. OnStart must read the default colour before the
 * first repaint.
 */
#include "shell/options/options_menu.h"

#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/options/stored_settings.h"

namespace vh {
namespace {

constexpr Color Selected{1, 0.92156863f, 0.015686275f, 1};
// RefreshColors uses the levels 0 to 4 as indices into its list of five quality buttons, so the
// two must change together.
constexpr int HighestQuality = 4;
constexpr int HighestBlockLevel = 2;

}  // namespace

VH_DESCRIBE(OptionsMenu, Component, AccountSettings_asset, AudioOn_btn, AudioOff_btn, MusicOff_btn, QualityVeryLow_btn,
            QualityLow_btn, QualityMedium_btn, QualityHigh_btn, QualityVeryHigh_btn, BlockNone_btn, BlockNonFriends_btn,
            BlockAll_btn, ChatHide_btn, ChatShow_btn, AccountSettings_btn, IgnoreTradesOn_btn, IgnoreTradesOff_btn,
            TransparencyOn_btn, TransparencyOff_btn, NameTagsOn_btn, NameTagsOff_btn, EnemyPartsOff_btn,
            EnemyPartsOn_btn, Zoom_slider, TurnOnSoundAndMusic, TurnOffSoundAndMusic, TurnOffMusic, SetQuality,
            AccountSettingsClicked, ZoomSliderChanged, ToggleFullScreen, ShowMainChat, SetBlockFriendsLevel)

void OptionsMenu::OnStart() {
    // Read before any painting: once the button is marked as selected, its tint is no longer the
    // default.
    DefaultButton_color = QualityVeryHigh_btn->Require<UiImage>()->Tint;
    Main_cam = Camera::Main();
    if (Main_cam) Zoom_slider->SetValue(Main_cam->Size);
    if (AccountSettings_btn && !Assets::Exists<Template>(AccountSettings_asset.Address)) {
        AccountSettings_btn->SetActive(false);
    }
    RefreshColors();
    // The menu does not outlive a change of the active scene.
    Scenes::ActiveChangedDispatcher->Add(this, [this] { DestroyObject(); });
    // Connects the on/off pairs, with the value each button stands for. The choices not connected
    // here are among the operations named in VH_DESCRIBE.
    const auto bind = [this](const Ref<Button>& button, void (OptionsMenu::*choose)(bool), bool value) {
        button->ClickedDispatcher.Add(this, [this, choose, value] { (this->*choose)(value); });
    };
    bind(IgnoreTradesOn_btn, &OptionsMenu::SetIgnoreTrades, true);
    bind(IgnoreTradesOff_btn, &OptionsMenu::SetIgnoreTrades, false);
    bind(TransparencyOn_btn, &OptionsMenu::SetTransparency, true);
    bind(TransparencyOff_btn, &OptionsMenu::SetTransparency, false);
    bind(NameTagsOn_btn, &OptionsMenu::SetNameTags, true);
    bind(NameTagsOff_btn, &OptionsMenu::SetNameTags, false);
    bind(EnemyPartsOn_btn, &OptionsMenu::SetEnemyParts, true);
    bind(EnemyPartsOff_btn, &OptionsMenu::SetEnemyParts, false);
}

void OptionsMenu::Paint(const Ref<Button>& button, bool selected) const {
    if (button) button->Require<UiImage>()->Tint = selected ? Selected : DefaultButton_color;
}

void OptionsMenu::RefreshColors() {
    // The three audio buttons exclude one another: volume 0 marks off, and volume 1 marks one of
    // the others, depending on the music. A volume in between marks none.
    const bool silent = Audio::Volume() == 0, loud = Audio::Volume() == 1;
    const bool music = StoredSettings::IsMusicOn();
    Paint(AudioOff_btn, silent);
    Paint(AudioOn_btn, loud && music);
    Paint(MusicOff_btn, loud && !music);
    const int quality = Rendering::QualityLevel();
    const Ref<Button> qualities[] = {QualityVeryLow_btn, QualityLow_btn, QualityMedium_btn, QualityHigh_btn,
                                     QualityVeryHigh_btn};
    for (int level = 0; level <= HighestQuality; ++level) Paint(qualities[level], quality == level);
    const int blocked = Preferences::Int(StoredSettings::PMs);
    Paint(BlockNone_btn, blocked == 0);
    Paint(BlockNonFriends_btn, blocked == 1);
    Paint(BlockAll_btn, blocked == 2);
    const Ref<MainUI> ui = MainUI::TheMainUI();
    // Without a main interface the chat counts as hidden.
    const bool chat = ui && ui->ShowChat();
    Paint(ChatHide_btn, !chat);
    Paint(ChatShow_btn, chat);
    Paint(IgnoreTradesOn_btn, Preferences::Int(StoredSettings::IgnoreTrades) == 1);
    // Any value other than 1 counts as off here, while the pairs below compare with both 0 and 1.
    Paint(IgnoreTradesOff_btn, Preferences::Int(StoredSettings::IgnoreTrades) != 1);
    Paint(TransparencyOn_btn, Preferences::Int(StoredSettings::Transparency) == 1);
    Paint(TransparencyOff_btn, Preferences::Int(StoredSettings::Transparency) == 0);
    Paint(NameTagsOn_btn, Preferences::Int(StoredSettings::NameTags) == 1);
    Paint(NameTagsOff_btn, Preferences::Int(StoredSettings::NameTags) == 0);
    // The preference records that the parts are off, so 0 marks the On button.
    Paint(EnemyPartsOn_btn, Preferences::Int(StoredSettings::EnemyPartsOff) == 0);
    Paint(EnemyPartsOff_btn, Preferences::Int(StoredSettings::EnemyPartsOff) == 1);
}

void OptionsMenu::TurnOnSoundAndMusic() {
    StoredSettings::SetAudio(StoredSettings::AudioChoice::All);
    RefreshColors();
}

void OptionsMenu::TurnOffSoundAndMusic() {
    StoredSettings::SetAudio(StoredSettings::AudioChoice::None);
    RefreshColors();
}

void OptionsMenu::TurnOffMusic() {
    StoredSettings::SetAudio(StoredSettings::AudioChoice::SoundOnly);
    RefreshColors();
}

void OptionsMenu::SetQuality(int level) {
    // Out-of-range levels are brought to the nearest end, so 7 becomes 4; a level already in use
    // is not set again.
    level = std::clamp(level, 0, HighestQuality);
    if (level != Rendering::QualityLevel()) Rendering::SetQualityLevel(level);
    RefreshColors();
}

void OptionsMenu::ZoomSliderChanged() {
    const float size = Zoom_slider->Value();
    if (Main_cam) Main_cam->Size = size;
    // The choice is recorded in Zoom even if there is no camera to apply it to.
    Zoom->WasManuallySet = true;
    Zoom->Level = size;
}

// No button shows the screen mode, so there is nothing to repaint.
void OptionsMenu::ToggleFullScreen() { Screen::SetFullScreen(!Screen::IsFullScreen()); }

void OptionsMenu::ShowMainChat(bool show) {
    if (const Ref<MainUI> ui = MainUI::TheMainUI()) ui->SetShowChat(show);
    RefreshColors();
}

void OptionsMenu::SetBlockFriendsLevel(int level) {
    // Checked first, so a bad level is neither sent nor stored. The levels match the buttons in
    // RefreshColors: 0 blocks none, 1 non-friends, 2 all.
    if (level < 0 || level > HighestBlockLevel)
        throw GameError("Invalid block PMs level supplied.  Must be between 0 to 2.");
    // Without a service the level is still stored and marked, but nothing is sent.
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send("PMs", std::int32_t{level});
    Preferences::Set(StoredSettings::PMs, level);
    RefreshColors();
}

void OptionsMenu::SetIgnoreTrades(bool ignore) {
    StoredSettings::SetFlag(StoredSettings::IgnoreTrades, ignore);
    RefreshColors();
}

void OptionsMenu::SetTransparency(bool on) {
    StoredSettings::SetFlag(StoredSettings::Transparency, on);
    // The effect is tied to the camera's first child, so the order of its children matters.
    if (Main_cam && Main_cam->ChildCount() > 0) Main_cam->Child(0)->SetActive(on);
    RefreshColors();
}

void OptionsMenu::SetNameTags(bool on) {
    StoredSettings::SetFlag(StoredSettings::NameTags, on);
    // Raised after the flag is stored, so that a listener reading the preference gets the new
    // value.
    NameTagsChangedDispatcher->Raise();
    RefreshColors();
}

void OptionsMenu::SetEnemyParts(bool shown) {
    // The flag has the opposite sense: showing the parts stores false.
    StoredSettings::SetFlag(StoredSettings::EnemyPartsOff, !shown);
    RefreshColors();
}

void OptionsMenu::AccountSettingsClicked() {
    const Ref<Object> parent = Parent();
    // If the next window cannot be made, this menu stays open; otherwise it is replaced under the
    // same parent.
    if (!parent || !Assets::Exists<Template>(AccountSettings_asset.Address)) return;
    Instantiate(AccountSettings_asset.Address, Placement(parent));
    DestroyObject();
}

}  // namespace vh
