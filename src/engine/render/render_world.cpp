/*
 * Settles which renderers a camera sees and tells their objects when that changes. Renderers enter
 * through Add; UpdateVisibility then takes a snapshot of the watching cameras, tests the whole
 * list against it, drops what is gone or disabled, and only afterwards flips the flags and calls
 * the components.
 */
#include "engine/render/render_world.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace vh {
namespace {

RunLocal<RenderWorld> TheWorld;

}  // namespace

RenderWorld& RenderWorld::Get() { return *TheWorld; }

void RenderWorld::Add(Renderer& renderer) {
    // The flag outlives a disabling until the next update, so a renderer switched off and on
    // within a frame is not listed twice.
    if (!std::exchange(renderer.m_Listed, true)) Renderers.emplace_back(renderer);
}

const SortingGroup* RenderWorld::GroupOf(const Renderer& renderer) const {
    if (Groups.empty()) return nullptr;
    const SortingGroup* outermost = nullptr;
    for (Ref<Object> object = renderer.TheObject(); object; object = object->Parent()) {
        // Overwritten on the way to the root, so the last hit wins.
        if (const auto found = Groups.find(object.Pointer()); found != Groups.end()) outermost = found->second;
    }
    return outermost;
}

void RenderWorld::FindWatchers() {
    m_Watchers.clear();
    const Ref<Camera> main = Camera::Main();
    for (const Ref<Camera>& camera : Cameras) {
        if (camera != main && !camera->IsOverlay) continue;
        m_Watchers.push_back({camera.Pointer(), camera->ViewFor(Screen::Aspect())});
    }
}

bool RenderWorld::IsSeen(const Renderer& renderer) const {
    if (m_Watchers.empty() || !renderer.IsEnabledAndActive()) return false;
    Bounds bounds;
    // A false from Guard counts as unseen.
    return Guard(renderer.Name(), [&] { bounds = renderer.WorldBounds(); }) &&
           std::any_of(m_Watchers.begin(), m_Watchers.end(), [&](const Watcher& watcher) {
               return watcher.Source->Draws(renderer) && watcher.Sight.Sees(bounds);
           });
}

void RenderWorld::UpdateVisibility() {
    FindWatchers();
    std::erase_if(Renderers, [&](const Ref<Renderer>& renderer) {
        if (!renderer) return true;
        // A disabled renderer counts as unseen, so one that was visible is queued here before it
        // leaves the list.
        if (IsSeen(*renderer) != renderer->m_Visible) m_Changed.push_back(renderer);
        renderer->m_Listed = renderer->IsEnabledAndActive();
        return !renderer->m_Listed;
    });
    // Only now, since those who hear of it may add renderers and cameras. Arrivals go first, so that an object
    // that swaps one renderer for another is never out of sight.
    std::partition(m_Changed.begin(), m_Changed.end(), [](auto& r) { return !r->m_Visible; });
    for (const Ref<Renderer>& renderer : m_Changed) {
        // An earlier announcement in this loop may have destroyed it.
        if (!renderer) continue;
        renderer->m_Visible = !renderer->m_Visible;
        Announce(*renderer);
    }
    m_Changed.clear();
}

// An object hears once, however many renderers it carries.
void RenderWorld::Announce(const Renderer& changed) {
    Object& object = *changed.TheObject();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        // When two renderers of an object appear together, the first announces and the second
        // finds it visible and stays silent. When both vanish, the second one announces.
        const auto* other = dynamic_cast<const Renderer*>(&object.ComponentAt(i));
        if (other && other != &changed && other->m_Visible) return;
    }
    const bool visible = changed.m_Visible;
    object.Notify([=](Component& component) { visible ? component.OnBecameVisible() : component.OnBecameInvisible(); });
}

}  // namespace vh
