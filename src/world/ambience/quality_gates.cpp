/*
 * Cuts objects, components or shader quality down to what the device and quality level allow.
 * QualityDisabler applies the current level on creation and again at each change, either
 * destroying its targets for good or switching them on and off. The other two check once.
 */
#include "world/ambience/quality_gates.h"

#include "engine/base/error.h"
#include "engine/platform/system_info.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(QualityDisabler, Component, MinQuality, UnActivateOnly, DestroyComponentsOnly)

void QualityDisabler::OnCreate() {
    // It must hear the level even on an object that it has switched off, which never starts.
    Rendering::QualityChangedDispatcher->Add(this, &QualityDisabler::OnQualityChanged);
    OnQualityChanged(Rendering::QualityLevel());
}

void QualityDisabler::OnQualityChanged(int quality) {
    const bool atOrBelow = quality <= static_cast<int>(MinQuality);
    if (!UnActivateOnly) {
        // Destruction is one-way: a higher level later brings nothing back.
        if (!atOrBelow) return;
        if (DestroyComponentsOnly.empty()) {
            DestroyObject();
            return;
        }
        for (const Ref<Component>& each : DestroyComponentsOnly) {
            // Entries that are empty or sit on another object are passed over.
            if (each && each->TheObject() == TheObject()) each->DestroyComponent();
        }
        DestroyComponent();
        return;
    }
    // MinQuality itself counts as too low: if it is 2, level 2 switches off and level 3 on.
    Switch(!atOrBelow);
}

void QualityDisabler::Switch(bool on) {
    if (DestroyComponentsOnly.empty()) {
        if (on != IsActiveSelf()) SetActive(on);
        return;
    }
    for (const Ref<Component>& each : DestroyComponentsOnly) {
        // Unlike the destroying path, switching does not accept an empty entry.
        if (!each) throw GameError("Basic Components cannot be enabled or disabled while UnActivateOnly is true.");
        each->SetEnabled(on);
    }
}

void AutoAdjustShaderQuality::OnStart() {
    if (Rendering::QualityLevel() < LowestHighShaderLevel) Rendering::SetShader(ShaderQuality::Low);
}

void DestroyOnMobile::OnCreate() {
    if (SystemInfo::IsMobile()) DestroyObject();
}

}  // namespace vh
