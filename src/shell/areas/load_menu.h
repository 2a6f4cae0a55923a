#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace vh {

class Label;

/// The loading screen of an area change. It lives under the main interface, so it outlasts the scene that it replaces,
/// places the player by the portal back to the area left, and moves the room connection along.
class LoadMenu final : public Component {
public:
    /// Once per screen. `uniquePortalIdentifier` names the pair of portals; empty with `spawnFromLowestPortal`.
    void LoadNewArea(std::uint32_t areaTo, bool spawnFromLowestPortal, const std::string& uniquePortalIdentifier);

    /// 0 until an area change has started.
    std::uint32_t AreaTo() const { return m_AreaTo; }

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SceneChanged();
    void PlacePlayer(const Ref<Object>& player) const;
    void Changed();
    void ForcedDisconnect();
    void StopListeningForDisconnects();

    Ref<Label> LoadingInfo_txt;

    std::uint32_t m_AreaTo = 0;
    std::optional<std::uint32_t> AreaLeft;
    bool SpawnFromLowestPortal = false;
    std::string UniquePortalIdentifier;
};

}  // namespace vh
