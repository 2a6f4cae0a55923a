/*
 * Places a shape in the world by Size and Center and leaves its drawing and footing to the shared
 * shape functions. Both go through ShapeToWorld with the object's DrawMatrix, so footing is found
 * on the shape as it is drawn.
 */
#include "engine/render/mesh_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/fields.h"

namespace vh {
namespace {

// A shape of no thickness has no normals.
constexpr float Thinnest = 0.001f;

}  // namespace

VH_DESCRIBE(MeshRenderer, Renderer, Shape, Size, Center, Top, Side, TileSize, Rim, Outline)

Mat4 MeshRenderer::ShapeToWorld(const Mat4& objectToWorld) const {
    // A Size of 0 along an axis is scaled by 0.001 instead, which keeps the matrix invertible on
    // that account.
    return glm::scale(glm::translate(objectToWorld, Center), glm::max(Size, Thinnest));
}

Bounds MeshRenderer::WorldBounds() const {
    // A plane is flat whatever Size.y says.
    const Vec3 size(Size.x, Shape == vh::Shape::Plane ? 0 : Size.y, Size.z);
    return Bounds{Center, size * 0.5f}.Transformed(WorldMatrix());
}

// Anything see-through or additive leaves the solid stage.
DrawStage MeshRenderer::Stage() const { return Tint.a < 1 || Additive ? DrawStage::Upright : DrawStage::Solid; }

void MeshRenderer::Draw(Batch& batch) const {
    const Skin skin{(Top ? Top : Side).get(), (Side ? Side : Top).get(), TileSize, Rim, Outline};
    DrawShape(batch, Shape, ShapeToWorld(TheObject()->DrawMatrix()), skin);
}

std::optional<Footing> MeshRenderer::FootingBelow(Vec3 point) const {
    return FindFooting(Shape, ShapeToWorld(TheObject()->DrawMatrix()), point);
}

void MeshRenderer::ShowPicture(Asset<Texture> picture) {
    Top = Side = std::move(picture);
    TileSize = 0;
}

}  // namespace vh
