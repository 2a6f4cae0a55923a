/*
 * Sends the state of shared objects at a fixed interval in three messages: items, riderless mounts
 * and objects tagged for syncing. TakeSnapshot picks the objects and the fields for each group,
 * SnapshotOf reads one object, and SendSnapshot packs a group into a single byte array.
 */
#include "session/master_client.h"

#include "backend/message.h"
#include "core/counters.h"
#include "enemies/mounts/rideable_enemy.h"
#include "engine/physics/rigid_body.h"
#include "session/network_service.h"
#include "session/object_snapshot.h"

namespace vh {

void MasterClient::OnStart() {
    TheService = Get<NetworkService>();
    Every(SnapshotSeconds, SnapshotSeconds, &MasterClient::TakeSnapshot);
}

// An object without a rigid body keeps the entry's default velocity. Angles and counter are filled
// in only on request, and the same flags must be given to Write so that the bytes match them.
ObjectSnapshot MasterClient::SnapshotOf(const Object& object, bool withRotation, bool withCounter) {
    ObjectSnapshot entry{.Name = object.Name(), .Position = object.Position()};
    const Ref<RigidBody> body = object.Get<RigidBody>();
    if (body) entry.Velocity = body->Velocity();
    if (withRotation) {
        entry.Angles = object.Angles();
        if (body) entry.AngularVelocity = body->AngularVelocity();
    }
    if (withCounter) {
        if (const Ref<BasicCounter> counter = object.Get<BasicCounter>()) entry.Counter = counter->Counter;
    }
    return entry;
}

void MasterClient::TakeSnapshot() {
    // Without a connection this round is skipped and the timer carries on, so snapshots resume by
    // themselves.
    if (!NetworkService::IsPrimaryConnected()) return;
    SendSnapshot(Object::FindAllWithTag("Item"), false, false, false);
    // Only mounts that nobody rides drift apart between clients; the enemies' own behaviour keeps the rest in step.
    std::vector<Ref<Object>> idleMounts;
    for (const Ref<Object>& enemy : Object::FindAllWithTag("Enemy")) {
        const Ref<RideableEnemy> mount = enemy->Get<RideableEnemy>();
        if (mount && !mount->PlayerRidingMe()) idleMounts.push_back(enemy);
    }
    SendSnapshot(idleMounts, false, true, false);
    // The only group sent with rotation and with the last flag set.
    SendSnapshot(Object::FindAllWithTag("SyncedPositionObject"), true, false, true);
}

void MasterClient::SendSnapshot(const std::vector<Ref<Object>>& objects, bool withRotation, bool withCounter,
                                bool clientSynced) {
    Bytes entries;
    for (const Ref<Object>& object : objects) {
        // The length goes in one byte.
        if (object->Name().size() > 255) continue;
        SnapshotOf(*object, withRotation, withCounter).Write(entries, withRotation, withCounter);
    }
    // A group over the limit is dropped whole and not split; the next round tries again with the
    // objects as they then stand.
    if (entries.size() > Message::MaxByteArrayLength) {
        Log::Warning("The snapshot of {} objects is too long to send.", objects.size());
        return;
    }
    // Both flags travel with the bytes, since the receiver needs them to know which fields each
    // entry holds.
    NetworkService::PrimaryService()->Send("oD", withRotation, withCounter, entries, clientSynced);
}

}  // namespace vh
