#pragma once

#include <cstdint>

#include "engine/render/rendering.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class Camera;
class Slider;

/// The options window: quality, zoom, sound and music, the chat panel, private messages, trade requests, the
/// transparency camera, name tags and the pieces of dying enemies. `StoredSettings` lists what it stores.
class OptionsMenu final : public Component {
public:
    /// With the new level from 0 to 4, whenever it really changes, whoever changed it.
    static inline RunLocal<Event<int>>& QualityChangedDispatcher = Rendering::QualityChangedDispatcher;
    static inline RunLocal<Event<>> NameTagsChangedDispatcher;

    /// The camera size last chosen on the slider in this run.
    static float ZoomLevel() { return Zoom->Level; }
    static bool ZoomLevelWasManuallySet() { return Zoom->WasManuallySet; }

    // The operations of the buttons.
    void TurnOnSoundAndMusic();
    void TurnOffSoundAndMusic();
    void TurnOffMusic();
    /// Clamped to 0 .. 4.
    void SetQuality(int level);
    void AccountSettingsClicked();
    void ZoomSliderChanged();
    void ToggleFullScreen();
    void ShowMainChat(bool show);
    /// From 0 (everyone may send private messages) to 2 (nobody may); anything else is a fault of the template.
    void SetBlockFriendsLevel(int level);
    void SetIgnoreTrades(bool ignore);
    void SetTransparency(bool on);
    void SetNameTags(bool on);
    void SetEnemyParts(bool shown);

    void Describe(Members& members) override;

private:
    struct ZoomChoice {
        float Level = 4.5f;
        bool WasManuallySet = false;
    };

    void OnStart() override;
    void RefreshColors();
    void Paint(const Ref<Button>& button, bool selected) const;

    static inline RunLocal<ZoomChoice> Zoom;

    AssetReference<Template> AccountSettings_asset;
    Ref<Button> AudioOn_btn, AudioOff_btn, MusicOff_btn;
    Ref<Button> QualityVeryLow_btn, QualityLow_btn, QualityMedium_btn, QualityHigh_btn, QualityVeryHigh_btn;
    Ref<Button> BlockNone_btn, BlockNonFriends_btn, BlockAll_btn;
    Ref<Button> ChatHide_btn, ChatShow_btn, AccountSettings_btn;
    Ref<Button> IgnoreTradesOn_btn, IgnoreTradesOff_btn, TransparencyOn_btn, TransparencyOff_btn;
    Ref<Button> NameTagsOn_btn, NameTagsOff_btn, EnemyPartsOff_btn, EnemyPartsOn_btn;
    Ref<Slider> Zoom_slider;
    Ref<Camera> Main_cam;
    Color DefaultButton_color;
};

}  // namespace vh
