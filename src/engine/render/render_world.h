#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace vh {

class Camera;
class Light;
class SortingGroup;

/// The run's enabled renderers, cameras, lights and groups, each oldest first. Only the engine uses it.
class RenderWorld {
public:
    static RenderWorld& Get();

    void Add(Renderer& renderer);
    void UpdateVisibility();
    /// The outermost group around it, or null.
    const SortingGroup* GroupOf(const Renderer& renderer) const;

    /// May also hold those that were disabled or destroyed since visibility was last settled.
    std::vector<Ref<Renderer>> Renderers;
    std::vector<Ref<Camera>> Cameras;
    std::vector<Ref<Light>> Lights;
    std::unordered_map<const Object*, const SortingGroup*> Groups;
    std::uint32_t GroupsMade = 0;

private:
    struct Watcher {
        const Camera* Source;
        View Sight;
    };

    void FindWatchers();
    bool IsSeen(const Renderer& renderer) const;
    void Announce(const Renderer& changed);

    std::vector<Watcher> m_Watchers;
    std::vector<Ref<Renderer>> m_Changed;
};

}  // namespace vh
