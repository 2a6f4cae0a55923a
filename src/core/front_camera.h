#pragma once

#include "engine/render/camera.h"

namespace vh {

/// With the "transparency" option on, draws the front layer over the scene in every second frame, so that what stands
/// behind a wall shows through it.
class FrontCamera final : public Component {
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> ThisCamera, MainCamera;
    std::uint8_t Counter = 0;
};

}  // namespace vh
