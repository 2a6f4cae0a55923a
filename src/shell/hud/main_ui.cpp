/*
 * Runs the single root of the in-game interface. OnCreate claims the shared instance and hooks up
 * quality, scene and disconnection events; OnStart adds admin messages and then tells those
 * waiting that the root exists. Tooltips, colour overlays, dialogue boxes and admin texts are all
 * made as children of the root's object. The fades are routines run on the overlay itself,
 * stepping its alpha once a frame.
 */
#include "shell/hud/main_ui.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/stats/player_stats_equips.h"
#include "session/disconnected_notice.h"
#include "session/network_service.h"
#include "shell/options/options_menu.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh {
namespace {

constexpr std::string_view MainMenuScene = "MainMenu";
constexpr int LowestHighShaderLevel = 2;
constexpr float FadeInStep = 0.008333f;
constexpr double AdminTextSeconds = 22;
constexpr float ToolTipPadding = 10;
constexpr std::string_view AreaChangeScreen = "LoadMenu";

// Accepts the bare name or a path ending in it: "Scenes/MainMenu" matches, "OldMainMenu" does not.
bool IsMainMenu(std::string_view scene) {
    return scene == MainMenuScene || scene.ends_with(fmt::format("/{}", MainMenuScene));
}

// Starts from alpha 0 whatever alpha the colour came with. The step is per frame, so opacity takes
// 121 frames, about two seconds at 60 frames a second; the last step is capped at exactly 1.
Routine FadeIn(Ref<UiImage> overlay, Callback<> onFadeComplete) {
    overlay->Tint.a = 0;
    while (overlay->Tint.a < 1) {
        co_await NextFrame();
        overlay->Tint.a = std::min(overlay->Tint.a + FadeInStep, 1.0f);
    }
    onFadeComplete();
}

Routine FadeOut(Ref<UiImage> overlay, float fadeOutTime) {
    // Reckons with 60 frames a second: alpha 1 over 0.5 seconds loses 1/30 a frame and is gone in
    // about 30 frames, or twice the time at 30 frames a second. The lower bound keeps a time of 0
    // from dividing by zero.
    const float step = overlay->Tint.a / 60 / std::max(fadeOutTime, 1e-3f);
    while (overlay->Tint.a > 0) {
        co_await NextFrame();
        overlay->Tint.a -= step;
    }
    overlay->DestroyObject();
}

}  // namespace

VH_DESCRIBE(MainUI, Component, ToolTip_template, AdminText_template, ChatPanel, ForceUpdateQualityShaders)

void MainUI::OnCreate() {
    if (*Instance && Instance->Pointer() != this)
        throw GameError("There should only ever be one instance of the MainUI created.");
    *Instance = this;
    OptionsMenu::QualityChangedDispatcher->Add(this, &MainUI::OnQualityChanged);
    Scenes::ActiveChangedDispatcher->Add(this, &MainUI::OnActiveSceneChanged);
    DisconnectedNotice::AboutToShowDispatcher->Add(this, &MainUI::OnDisconnected);
    // The event reports later changes only, so the present level is applied once by hand.
    ForceUpdateQualityShaders();
}

void MainUI::OnDisconnected() {
    // An area-change loading screen tells of the loss itself, and needs the root to stay.
    if (!TheObject()->Child(AreaChangeScreen)) DestroyObject();
}

void MainUI::OnStart() {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->NewMessageDispatcher.Add(this, &MainUI::OnAdminMessage);
    }
    if (IsMainMenu(Scenes::Active()->Name())) SetActive(false);
    // The listeners are moved out and the dispatcher emptied before the call, so one added while
    // the event runs lands in the fresh dispatcher and not in the one being raised.
    const Event<> created = std::move(*CreatedDispatcher);
    *CreatedDispatcher = {};
    created.Raise();
}

Ref<AudioSource> MainUI::Speaker() const { return Require<AudioSource>(); }

// Levels 0 and 1 get the low shader, 2 and above the high one.
void MainUI::OnQualityChanged(int level) {
    Rendering::SetShader(level < LowestHighShaderLevel ? ShaderQuality::Low : ShaderQuality::High);
}

void MainUI::OnActiveSceneChanged() {
    if (Rendering::QualityLevel() < LowestHighShaderLevel) Rendering::SetShader(ShaderQuality::Low);
}

void MainUI::ForceUpdateQualityShaders() { OnQualityChanged(Rendering::QualityLevel()); }

// The old tooltip goes even when there is no template for a new one.
void MainUI::ShowToolTip(std::string_view words, float x, float y) {
    RemoveToolTip();
    if (!ToolTip_template) return;
    ToolTip = Instantiate(ToolTip_template, Placement(TheObject()));
    ToolTip->SetPosition(x, y, 0);
    const Ref<Label> text = ToolTip->FindInChildren<Label>();
    text->SetText(words);
    // The words are set and laid out before the label is measured, so that the box takes its size
    // from the new text.
    Ui::LayOut(*ToolTip);
    ToolTip->Require<UiRect>()->SetSize(text->UnwrappedSize() + ToolTipPadding);
}

void MainUI::RemoveToolTip() {
    if (ToolTip) ToolTip->DestroyObject();
    ToolTip = nullptr;
}

Ref<UiImage> MainUI::CreateScreenColor(Color colour, bool fadeIn, Callback<> onFadeComplete) {
    const Ref<UiImage> overlay = UiImage::Create("screen flash", TheObject());
    overlay->Tint = colour;
    overlay->TheRect()->StretchOverParent();
    if (fadeIn) overlay->Run(FadeIn(overlay, std::move(onFadeComplete)));
    return overlay;
}

void MainUI::FlashScreenColor(Color colour, float fadeOutTime) {
    const Ref<UiImage> overlay = CreateScreenColor(colour, false);
    // Otherwise the overlay, stretched over the whole screen, could take clicks until it has
    // faded.
    overlay->CatchesPointer = false;
    overlay->Run(FadeOut(overlay, fadeOutTime));
}

void MainUI::CreateNPCChatMenu(std::string_view headerText, std::uint32_t dialogueId) {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<NPCChatBox> box = Instantiate("NPCChatMenu", Placement(TheObject()))->Require<NPCChatBox>();
    // The local player is the PlayerStatsEquips beside the primary NetworkService; without a
    // service the box gets none.
    box->Init(service ? service->Get<PlayerStatsEquips>() : nullptr, headerText);
    box->SetDialogueID(dialogueId);
}

bool MainUI::ShowChat() const { return ChatPanel && ChatPanel->IsActiveSelf(); }

void MainUI::SetShowChat(bool show) {
    if (ChatPanel) ChatPanel->SetActive(show);
}

// An admin message counts as handled even when no template is set to show it.
bool MainUI::OnAdminMessage(const Message& message) {
    if (message.Type() != "adminMsg") return false;
    if (AdminText_template) {
        const Ref<Object> text = Instantiate(AdminText_template, Placement(TheObject()));
        text->FindInChildren<Label>()->SetText(message.GetString(0, ""));
        text->DestroyObject(AdminTextSeconds);
    }
    return true;
}

}  // namespace vh
