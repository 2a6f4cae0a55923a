/*
 * Fits a root canvas to the screen before its children are laid out, and enters it in the shared
 * list of roots. A nested canvas merely stretches over its parent.
 */
#include "engine/ui/canvas.h"

#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui.h"

namespace vh {

VH_DESCRIBE(Canvas, UiElement, m_ReferenceSize, m_Order, m_FocusRing, m_ClickSound)

float Canvas::ScaleFactor() const {
    // The smaller ratio wins: 1920 by 1080 over 1280 by 720 gives 1.5, but 1280 by 1080 gives 1.
    // The lower bound of one pixel keeps the scale above zero for a window without area.
    const Vec2 ratio = glm::max(Screen::Size(), 1.0f) / m_ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::PlayClick() const {
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->PlayOnce(m_ClickSound);
}

void Canvas::OnCreate() {
    IsRoot = !Parent() || !Parent()->FindInParents<Canvas>();
    if (!IsRoot) return TheRect()->StretchOverParent();

    // Dead entries must go first, because isHigher reads the order of each one.
    std::erase(*Roots, nullptr);
    const auto isHigher = [&](const Ref<Canvas>& other) { return other->m_Order > m_Order; };
    Roots->insert(std::find_if(Roots->begin(), Roots->end(), isHigher), this);
    Ui::StartDrawing();
    BeforeChildrenLayout();
}

void Canvas::BeforeChildrenLayout() {
    if (!IsRoot) return;
    const float factor = ScaleFactor();
    if (Scale() != Vec3(factor)) SetScale(factor);
    TheRect()->SetSize(Screen::Size() / factor);
    const Vec3 pivot(Screen::Size() * TheRect()->Pivot(), 0);
    if (Position() != pivot) SetPosition(pivot);
}

}  // namespace vh
