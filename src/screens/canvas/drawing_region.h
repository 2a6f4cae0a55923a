#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

class UiImage;

/// A small pixel canvas on an image of a window: the player paints on it with the pointer, one colour and one square
/// brush at a time. One interface unit of the image is one pixel of the picture, with (0, 0) at its lower left.
class DrawingRegion final : public Component, public PointerListener, public DragListener {
public:
    /// The colour of a canvas that nobody has painted on.
    static constexpr Color Blank{0.905f, 0.905f, 0.905f, 1};

    /// The picture as PNG bytes.
    std::vector<std::uint8_t> DrawnDataAsPNG() const;
    /// Shows a PNG or JPEG picture in place of the canvas, at its own size from the lower left corner. Bytes that do
    /// not decode, or that claim a picture larger than any the game makes, leave the canvas blank.
    void DisplayImage(std::span<const std::uint8_t> pngData);

    std::uint8_t BorderThickness() const { return m_BorderThickness; }
    /// Paints a black frame of that many pixels, which painting then leaves alone.
    void SetBorderThickness(std::uint8_t thickness);
    /// Takes the colour of the palette button that was just clicked.
    void ChangeDrawColor();
    void ChangeBrushSize(std::uint8_t size) { BrushSize = size; }

    /// One square of the brush centred on `point`, unless it would touch the frame or leave the picture.
    void DrawPoint(Vec2 point);
    /// The squares from `from` toward `to`, one per pixel of distance, `to` itself left out.
    void DrawLine(Vec2 from, Vec2 to);

    const Asset<Texture>& Drawing_texture() const { return m_Drawing_texture; }

    Ref<UiImage> TheImage;
    Color DrawColor = Colors::Black;
    std::uint8_t BrushSize = 5;
    bool IsMouseDown = false, IsMouseOver = false;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    // A press on the canvas paints; it never drags the window about.
    void OnDragBegin(const PointerEvent&) override {}

    void StartDrawing();
    void StopDrawing();
    Routine Drawing();
    /// Where the pointer is, in whole pixels of the picture.
    Vec2 PointerPixel() const;
    void ShowPicture(Asset<Texture> picture);
    /// The picture, made blank at the image's size the first time that it is needed.
    Texture& Canvas();
    Asset<Texture> BlankPicture() const;

    Asset<Texture> m_Drawing_texture;
    std::uint8_t m_BorderThickness = 0;
    /// Every running stroke; stopping ends them all.
    std::vector<Task> Strokes;
};

}  // namespace vh
