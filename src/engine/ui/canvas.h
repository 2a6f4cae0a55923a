#pragma once

#include "engine/audio/sound.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_element.h"

namespace vh {

/// The root of an interface. It covers the screen and is scaled so that at least its reference size fits, which makes
/// the world positions of everything below it screen pixels. Switched off, it is neither drawn nor hit.
class Canvas final : public UiElement {
public:
    /// Screen pixels to one of its units.
    float ScaleFactor() const;
    /// Drawn around the widget that keys or a gamepad have reached.
    const Asset<Sprite>& FocusRing() const { return m_FocusRing; }
    /// On the audio source of its object, if there is one.
    void PlayClick() const;

    /// Those that are not inside another, lowest first; some may be dead or switched off.
    static const std::vector<Ref<Canvas>>& All() { return *Roots; }

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void BeforeChildrenLayout() override;

    static inline RunLocal<std::vector<Ref<Canvas>>> Roots;

    Vec2 m_ReferenceSize{1280, 720};
    /// Higher is drawn later; of equals, the newer.
    int m_Order = 0;
    Asset<Sprite> m_FocusRing;
    Asset<Sound> m_ClickSound;
    bool IsRoot = false;
};

}  // namespace vh
