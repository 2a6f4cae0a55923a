#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace vh {

class Billboard;
class Button;
class DatabaseObject;
class ColorPicker;
class DrawingRegion;
class Label;

/// Where a player designs a picture for a billboard of the area and rents the board for a week with emeralds. The
/// board opens it; it closes when the board gets another picture meanwhile, since that board is then taken.
class BillboardMenu final : public Component {
public:
    static constexpr const char* RentalItem = "billboard rental";

    /// Right after the board made the window.
    void Init(Ref<Billboard> billboard);

    /// The purchase button: asks to be sure.
    void DisplayConfirm();
    void NoConfirm();
    /// Sends the picture and closes.
    void YesConfirm();

    void OnColorPickerChanged(Color color);
    void OnBillboardTextureChanged();

    Ref<ColorPicker> TheColorPicker;
    Ref<DrawingRegion> DrawingArea;
    Ref<Label> YourEmeralds_txt, RentalCost_txt, Alert_txt;
    Ref<Button> Purchase_btn, Yes_btn, No_btn;
    Ref<Billboard> Board;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowBalance();
    void ShowPrice(std::int32_t balance, const std::optional<DatabaseObject>& row);
    void ShowButtons(bool confirming);
};

}  // namespace vh
