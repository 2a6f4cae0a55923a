#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace vh {

class AudioSource;
class Message;
class Scene;
class UiImage;

/// The root of the in-game interface, made once in a run with the local player and kept across scenes. Windows, the
/// heads-up display, the tooltip and the screen's colour overlays hang under it; "adminMsg" is shown here. When the
/// room connection is lost it destroys itself, unless it holds the area-change loading screen, named "LoadMenu".
class MainUI final : public Component {
public:
    /// Empty before the local player has made it, and after it is destroyed.
    static Ref<MainUI> TheMainUI() { return *Instance; }
    /// Raised once, when the root starts; anyone who comes later finds `TheMainUI` set.
    static inline RunLocal<Event<>> CreatedDispatcher;

    /// Where windows and notices play their sounds.
    Ref<AudioSource> Speaker() const;

    /// One tooltip at a time: a new one replaces the old. `x` and `y` are screen pixels.
    void ShowToolTip(std::string_view words, float x, float y);
    void RemoveToolTip();

    /// A full-screen colour that fades away by itself over `fadeOutTime` seconds, and lets clicks through.
    void FlashScreenColor(Color colour, float fadeOutTime);
    /// A full-screen colour that stays until its caller destroys it. Fading in, it calls `onFadeComplete` once opaque.
    Ref<UiImage> CreateScreenColor(Color colour, bool fadeIn, Callback<> onFadeComplete = {});

    /// Opens the dialogue box on one dialogue of a character, for the local player.
    void CreateNPCChatMenu(std::string_view headerText, std::uint32_t dialogueId);

    /// Whether the area chat panel is shown.
    bool ShowChat() const;
    void SetShowChat(bool show);

    /// Applies the sprite shader that the quality level calls for.
    void ForceUpdateQualityShaders();

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnQualityChanged(int level);
    void OnActiveSceneChanged();
    void OnDisconnected();
    bool OnAdminMessage(const Message& message);

    static inline RunLocal<Ref<MainUI>> Instance;

    Asset<Template> ToolTip_template;
    Asset<Template> AdminText_template;
    Ref<Object> ChatPanel;
    Ref<Object> ToolTip;
};

}  // namespace vh
