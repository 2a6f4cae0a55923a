/*
 * Keeps a picture in a texture and paints squares into it while the pointer is pressed over the
 * image. The pointer events maintain two flags, pressed and over, and a stroke starts when an
 * event finds both set. The stroke is a coroutine that joins the last pointer position to the
 * present one in each frame, through DrawLine and DrawPoint. DrawPoint is where the brush is kept
 * off the frame and inside the picture. The texture is made on first need, and ShowPicture is the
 * one place that swaps it for another.
 */
#include "screens/canvas/drawing_region.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace vh {

VH_DESCRIBE(DrawingRegion, Component, TheImage, DrawColor, BrushSize, ChangeDrawColor, ChangeBrushSize)

void DrawingRegion::OnStart() { Canvas(); }

// The strokes end first: one that ran on would call Canvas(), which makes a new texture as soon as
// the old one is gone.
void DrawingRegion::OnDestroy() {
    StopDrawing();
    if (TheImage) TheImage->SetTexture(nullptr);
    m_Drawing_texture.reset();
}

// The reference holds only until ShowPicture puts another texture in place, so fetch it anew for
// each operation and do not store it.
Texture& DrawingRegion::Canvas() {
    if (!m_Drawing_texture) ShowPicture(BlankPicture());
    return *m_Drawing_texture;
}

// The size is cut to whole pixels and kept at one or more: an image 0.6 units wide would otherwise
// give a width of 0. Without an image the picture is 1 by 1.
Asset<Texture> DrawingRegion::BlankPicture() const {
    const Vec2 size = TheImage ? TheImage->TheRect()->Size() : Vec2(1);
    return Texture::Create(std::max(1, Truncate<int>(size.x)), std::max(1, Truncate<int>(size.y)), Blank);
}

void DrawingRegion::ShowPicture(Asset<Texture> picture) {
    m_Drawing_texture = std::move(picture);
    if (TheImage) TheImage->SetTexture(m_Drawing_texture);
}

std::vector<std::uint8_t> DrawingRegion::DrawnDataAsPNG() const {
    return m_Drawing_texture ? m_Drawing_texture->EncodePng() : std::vector<std::uint8_t>{};
}

void DrawingRegion::DisplayImage(std::span<const std::uint8_t> pngData) {
    // The canvas keeps its size and the picture its own, so what is shown is what the brush paints on.
    Asset<Texture> canvas = BlankPicture();
    // Only the part that both have in common is copied: a picture of 300 by 100 on a canvas of 200
    // by 150 fills 200 by 100, and the rest stays blank. Alpha is forced to 255, so transparent
    // pixels show their bare colour and the canvas stays opaque.
    if (const std::optional<Image> picture = Image::Decode(pngData)) {
        Image& pixels = canvas->Edit();
        for (int y = 0; y < std::min(picture->Height(), canvas->Height()); ++y) {
            for (int x = 0; x < std::min(picture->Width(), canvas->Width()); ++x) {
                Pixel pixel = picture->At(x, y);
                pixel.A = 255;
                pixels.Set(x, y, pixel);
            }
        }
    }
    ShowPicture(std::move(canvas));
}

void DrawingRegion::SetBorderThickness(std::uint8_t thickness) {
    Texture& canvas = Canvas();
    const int width = canvas.Width(), height = canvas.Height();
    Image& pixels = canvas.Edit();
    const Pixel black = Pixel::From(Colors::Black);
    // Two strips run the full width, and the side strips fit between them. At 100 by 80 with a
    // thickness of 2, the sides start at y = 2 and are 76 high.
    pixels.Fill({0, 0, width, thickness}, black);
    pixels.Fill({0, height - thickness, width, thickness}, black);
    pixels.Fill({0, thickness, thickness, height - 2 * thickness}, black);
    pixels.Fill({width - thickness, thickness, thickness, height - 2 * thickness}, black);
    // DrawPoint reads this to keep the brush off the frame.
    m_BorderThickness = thickness;
}

// Relies on the click having given the palette button the focus. If nothing has the focus, or the
// focused widget has no image, the colour stays as it was.
void DrawingRegion::ChangeDrawColor() {
    const Ref<Widget> swatch = Ui::Focused();
    if (const Ref<UiImage> image = swatch ? swatch->Get<UiImage>() : nullptr) DrawColor = image->Tint;
}

// A square that does not fit is dropped whole, not clipped. With a brush of 4, no frame and a
// width of 100, x may run from 2 to 98, which paints columns 0 to 3 at one end and 96 to 99 at the
// other.
void DrawingRegion::DrawPoint(Vec2 point) {
    Texture& canvas = Canvas();
    const float half = static_cast<float>(BrushSize) * 0.5f;
    const int roundedHalf = RoundToEven(half);
    const float border = m_BorderThickness;
    if (point.x - static_cast<float>(roundedHalf) < border ||
        half + point.x > static_cast<float>(canvas.Width()) - border ||
        point.y - static_cast<float>(roundedHalf) < border ||
        half + point.y > static_cast<float>(canvas.Height()) - border) {
        return;
    }
    const int x = Truncate<int>(point.x) - BrushSize / 2, y = Truncate<int>(point.y) - BrushSize / 2;
    canvas.Fill({x, y, BrushSize, BrushSize}, DrawColor);
}

// From (10, 10) to (13, 14) the distance is 5, so five squares are painted, at (10, 10), (11, 11),
// (11, 12), (12, 12) and (12, 13). Points less than one pixel apart give no steps, so the division
// by `steps` is never reached with 0.
void DrawingRegion::DrawLine(Vec2 from, Vec2 to) {
    const int steps = Truncate<int>(Distance(from, to));
    for (int i = 0; i < steps; ++i) {
        const Vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        DrawPoint(Vec2(RoundToEven(at.x), RoundToEven(at.y)));
    }
}

Vec2 DrawingRegion::PointerPixel() const {
    const Vec2 local = TheImage ? TheImage->TheRect()->FromScreen(Input::PointerPosition()) : Vec2(0);
    return Vec2(RoundToEven(local.x), RoundToEven(local.y));
}

// Coming back with the button still held resumes painting. It is a new stroke without a previous
// point, so no line joins the place of leaving to the place of return.
void DrawingRegion::OnPointerEnter(const PointerEvent&) {
    IsMouseOver = true;
    if (IsMouseDown) StartDrawing();
}

void DrawingRegion::OnPointerExit(const PointerEvent&) {
    IsMouseOver = false;
    StopDrawing();
}

void DrawingRegion::OnPointerDown(const PointerEvent&) {
    IsMouseDown = true;
    if (IsMouseOver) StartDrawing();
}

void DrawingRegion::OnPointerUp(const PointerEvent&) {
    IsMouseDown = false;
    StopDrawing();
}

// Strokes that have ended are dropped first, so the list does not grow with each press.
void DrawingRegion::StartDrawing() {
    std::erase_if(Strokes, [](const Task& stroke) { return !stroke.IsPending(); });
    Strokes.push_back(Run(Drawing()));
}

void DrawingRegion::StopDrawing() {
    for (const Task& stroke : Strokes) stroke.Cancel();
    Strokes.clear();
}

// Never ends by itself; StopDrawing must cancel it. DrawLine leaves out its end point, so
// DrawPoint adds it, and this also makes a click without movement leave one square.
Routine DrawingRegion::Drawing() {
    // (0, 0) stands for no point yet, so a stroke through the corner begins anew there.
    Vec2 previous(0);
    while (true) {
        const Vec2 point = PointerPixel();
        if (previous != Vec2(0)) DrawLine(previous, point);
        DrawPoint(point);
        previous = point;
        co_await NextFrame();
    }
}

}  // namespace vh
