/*
 * Enters an enabled group in the render world under its object, with a new number each time, and
 * removes it when disabled.
 */
#include "engine/render/sorting_group.h"

#include "engine/render/render_world.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(SortingGroup, Component, Order, ShadowSize)

void SortingGroup::OnEnable() {
    RenderWorld& world = RenderWorld::Get();
    m_Number = ++world.GroupsMade;
    world.Groups[TheObject().Pointer()] = this;
}

void SortingGroup::OnDisable() { RenderWorld::Get().Groups.erase(TheObject().Pointer()); }

}  // namespace vh
