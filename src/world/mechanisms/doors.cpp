/*
 * Moves three kinds of door in small steps, each away from a rest position recorded in OnStart and
 * back to it. The boss door polls the enemy list each frame, the gate waits for gateSync messages
 * from the network dispatcher, and the lab door follows the first-enter and last-exit events of a
 * recorder on its own object. The rest position has to be recorded before anything moves, since
 * both the raised target and the way back are measured from it.
 */
#include "world/mechanisms/doors.h"

#include <variant>

#include "backend/message.h"
#include "enemies/enemy.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/text/world_text.h"
#include "session/network_service.h"
#include "world/switches/presence_recorders.h"

namespace vh {

VH_DESCRIBE(FacilityBossDoor, Component, Boss_portal, RaiseHeight)
VH_DESCRIBE(GateTimedOpen, Component, TimeRemaining_txt)
VH_DESCRIBE(LabDoor, Component, RaiseHeight, OpeningSound, ClosingSound, OnFirstObjectInTrigger, OnLastObjectInTrigger)

namespace {

void SetHeight(Node& node, float y) { node.SetPosition({node.Position().x, y, node.Position().z}); }

}  // namespace

void FacilityBossDoor::OnStart() {
    OriginalY = Position().y;
    if (Boss_portal) Boss_portal->SetEnabled(false);
}

void FacilityBossDoor::OnFrame() {
    const bool present = !Enemy::AllEnemies().empty();
    // Only the change from some enemies to none starts the door. The flag begins as false, so an
    // area that is empty from the start leaves it shut.
    if (!present && WasBossPresentLastFrame) {
        // If the area is cleared again during a cycle, the old routine ends first, so that two of
        // them do not push the door at once.
        Opening.Cancel();
        Opening = Run(OpenAndClose());
    }
    WasBossPresentLastFrame = present;
}

Routine FacilityBossDoor::OpenAndClose() {
    // The limit is measured from OriginalY, not from the present height, so a restarted rise does
    // not go higher. With the default height of 2, steps of 0.1 take about 20 physics steps.
    while (Position().y < OriginalY + RaiseHeight) {
        Move({0, StepDistance, 0});
        co_await NextStep();
    }
    if (Boss_portal) Boss_portal->SetEnabled(true);
    co_await Seconds(PortalSeconds);
    if (Boss_portal) Boss_portal->SetEnabled(false);
    while (Position().y > OriginalY) {
        Move({0, -StepDistance, 0});
        co_await NextStep();
    }
    // The last step down may end a little below the start; snapping back keeps that error from
    // adding up over the cycles.
    SetHeight(*this, OriginalY);
}

void GateTimedOpen::OnStart() {
    OriginalPos = LocalPosition();
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &GateTimedOpen::OnServerMessage);
}

void GateTimedOpen::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool GateTimedOpen::OnServerMessage(const Message& message) {
    if (message.Type() != "gateSync" || message.Count() < 2) return false;
    // The type is checked before the value is read, and a message that names another gate is
    // declined with false.
    if (!std::holds_alternative<std::string>(message[0]) || message.GetString(0) != Name()) return false;
    if (!std::holds_alternative<std::uint16_t>(message[1])) return false;
    const std::uint16_t seconds = message.GetUShort(1);
    if (TimeRemaining_txt) TimeRemaining_txt->SetText(std::to_string(seconds));
    if (seconds == 0) {
        // Ends a wait or a lowering that is still running, so that the gate opens from where it
        // stands without being pulled both ways.
        StopRoutines();
        Run(Open());
    }
    return true;
}

Routine GateTimedOpen::Open() {
    const Ref<BoxCollider> box = Get<BoxCollider>();
    // The gate travels its own collider's height along its own up axis, so a tilted gate slides
    // along its tilt. Without a box the target is OriginalPos itself.
    const Vec3 open = OriginalPos + LocalRotation() * Vec3(0, box ? box->Size().y : 0, 0);
    // The exact comparison relies on MoveTowards landing on the target in its last step instead of
    // passing it.
    while (LocalPosition() != open) {
        SetLocalPosition(MoveTowards(LocalPosition(), open, GateStep));
        co_await NextFrame();
    }
    co_await Seconds(OpenSeconds);
    Run(Lower());
}

Routine GateTimedOpen::Lower() {
    while (LocalPosition() != OriginalPos) {
        SetLocalPosition(MoveTowards(LocalPosition(), OriginalPos, GateStep));
        co_await NextFrame();
    }
}

void LabDoor::OnStart() {
    OriginalY = Position().y;
    InMeRecorder = Get<ObjectsInMeTriggerRecorder>();
    if (!InMeRecorder) return;
    InMeRecorder->OnFirstTriggerEnter.Add(this, &LabDoor::OnFirstObjectInTrigger);
    InMeRecorder->OnLastTriggerExit.Add(this, &LabDoor::OnLastObjectInTrigger);
}

void LabDoor::OnFirstObjectInTrigger() {
    // Drops a closing that is under way; the opening then goes on from the present height.
    StopRoutines();
    Run(Open());
    PlayOnce(OpeningSound);
}

void LabDoor::OnLastObjectInTrigger() {
    StopRoutines();
    Run(Close());
    PlayOnce(ClosingSound);
}

Routine LabDoor::Open() {
    while (Position().y < OriginalY + RaiseHeight) {
        Move({0, StepDistance, 0});
        co_await NextStep();
    }
}

Routine LabDoor::Close() {
    while (Position().y > OriginalY) {
        Move({0, -StepDistance, 0});
        co_await NextStep();
    }
    SetHeight(*this, OriginalY);
}

void LabDoor::PlayOnce(const Asset<Sound>& clip) {
    if (!clip) return;
    if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->PlayOnce(clip);
}

}  // namespace vh
