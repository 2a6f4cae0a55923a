#pragma once

#include "engine/scene/component.h"

namespace vh {

class NetworkService;
struct ObjectSnapshot;

/// Present on the local player while the server has made this client the master client. Every two seconds it tells
/// the others where the objects are that physics moves, so that all clients see them in the same place.
class MasterClient final : public Component {
public:
    static constexpr double SnapshotSeconds = 2;

    /// The entry of one object as it stands.
    static ObjectSnapshot SnapshotOf(const Object& object, bool withRotation, bool withCounter);

private:
    void OnStart() override;
    void TakeSnapshot();
    void SendSnapshot(const std::vector<Ref<Object>>& objects, bool withRotation, bool withCounter, bool clientSynced);

    Ref<NetworkService> TheService;
};

}  // namespace vh
