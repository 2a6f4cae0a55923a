/*
 * Enters the camera, light, sorting group and drawable component types in the registry that the
 * caller passes in, with one call for each type.
 */
#include "engine/components.h"

#include "engine/render/camera.h"
#include "engine/render/ground_patch.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/cloth.h"
#include "engine/render/shapes/line_renderer.h"
#include "engine/render/shapes/spline_sprite.h"
#include "engine/render/shapes/trail_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/water_surface.h"

namespace vh {

// The type is all that Add is given, so a further component takes one line here and its header
// above. The calls follow the alphabet.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera>();
    registry.Add<Cloth>();
    registry.Add<GroundPatch>();
    registry.Add<Light>();
    registry.Add<LineRenderer>();
    registry.Add<MeshRenderer>();
    registry.Add<SortingGroup>();
    registry.Add<SplineSprite>();
    registry.Add<SpriteRenderer>();
    registry.Add<TrailRenderer>();
    registry.Add<WaterSurface>();
}

}  // namespace vh
