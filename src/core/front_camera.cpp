/*
 * Shows an overlay camera in alternate frames, at the main camera's size.
 */
#include "core/front_camera.h"

#include "engine/platform/preferences.h"

namespace vh {

void FrontCamera::OnCreate() {
    ThisCamera = Require<Camera>();
    ThisCamera->IsOverlay = true;
    ThisCamera->Shadows = false;
    if (Preferences::Int("transparency") == 0) SetActive(false);
}

void FrontCamera::OnStart() { MainCamera = Camera::Main(); }

void FrontCamera::OnFrame() {
    // Off at 0, on at 1; the wrap from 255 to 0 keeps the alternation.
    ThisCamera->SetEnabled(Counter++ % 2 == 1);
    if (MainCamera) ThisCamera->Size = MainCamera->Size;
}

}  // namespace vh
