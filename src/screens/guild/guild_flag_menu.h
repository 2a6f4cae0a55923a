#pragma once

#include "backend/web_load_operation.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class ColorPicker;
class DrawingRegion;

/// Where a chief paints the guild's flag: the present flag is loaded onto the canvas, and done uploads the picture.
class GuildFlagMenu final : public Component {
public:
    void DoneEditing();
    void OnColorPickerChanged(Color colour);

    Ref<ColorPicker> TheColorPicker;
    Ref<DrawingRegion> DrawingArea;
    Ref<Button> Done_btn;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine LoadFlag();

    WebLoadOperationBytes FlagLoad_operation;
};

}  // namespace vh
