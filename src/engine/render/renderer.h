#pragma once

#include <optional>

#include "engine/render/batch.h"
#include "engine/render/shape.h"
#include "engine/scene/component.h"

namespace vh {

/// A picture is built in this order. Only solids and water hide things by their true depth.
enum class DrawStage { Solid, Ground, Water, Upright };

/// Base of everything that cameras draw. A subclass gives its bounds and its triangles.
/// One that overrides OnEnable must call this class's too.
class Renderer : public Component {
public:
    /// In world space. Asked every frame, also when nothing is drawn, so keep it cheap.
    virtual Bounds WorldBounds() const = 0;
    /// Called only while a picture is made, perhaps several times for one.
    virtual void Draw(Batch& batch) const = 0;
    virtual DrawStage Stage() const { return DrawStage::Upright; }
    /// Where a shadow falling from this point meets it; asked of solids only.
    virtual std::optional<Footing> FootingBelow(Vec3) const { return std::nullopt; }
    /// Stretches a picture over it in place of its own. Throws for kinds that cannot.
    virtual void ShowPicture(Asset<Texture> picture);

    /// Whether a camera saw the bounds at the end of the last frame.
    bool IsVisible() const { return m_Visible; }

    void Describe(Members& members) override;

    Color Tint = Colors::White;
    /// A shift round the colour wheel, as a share of a full turn.
    float Hue = 0;
    /// While set, the whole shape is drawn in this one colour, unlit.
    std::optional<Color> Flash;
    /// Adds light to what is behind, in place of covering it.
    bool Additive = false;
    /// Unlit things keep their colours at night.
    bool Lit = true;
    /// Decides before depth does: a higher order covers a lower one. Inside a SortingGroup it counts only there.
    int Order = 0;
    bool CastShadows = false;
    bool ReceiveShadows = true;

protected:
    void OnEnable() override;

private:
    friend class RenderWorld;

    bool m_Visible = false;
    bool m_Listed = false;
};

/// Whether the first renderer on the object or below it is visible; false when there is none.
bool IsOnScreen(const Node& node);

}  // namespace vh
