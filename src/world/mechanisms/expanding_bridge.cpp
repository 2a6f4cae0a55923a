/*
 * Lengthens a bridge by whole sprite widths and keeps its length in step between clients. OnStart
 * reads the full length from the renderer before it shrinks the bridge to one plank; in the other
 * order the full length would be lost. Extend adds planks on a timer, CheckSendInfo broadcasts the
 * length and the growing state from the master client, and OnServerMessage applies both where they
 * arrive.
 */
#include "world/mechanisms/expanding_bridge.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "backend/message.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "session/master_client.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(ExpandingBridge, Component, ExtensionSound, ExtensionTime, StartExpanding, CheckSendInfo)

namespace {

/// Sums of plank widths carry rounding; a plank that fits to this much still fits.
constexpr float FitSlack = 1e-4f;

}  // namespace

void ExpandingBridge::OnStart() {
    if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) {
        FullLength = renderer->Size().x;
        // Converts pixels to scene units: a sprite 64 pixels wide gives a plank of 0.64.
        if (renderer->Sprite) SingleWidth = renderer->Sprite->PixelSize().x / 100;
    }
    SetLength(SingleWidth);
    Every(SendSeconds, SendSeconds, &ExpandingBridge::CheckSendInfo);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &ExpandingBridge::OnServerMessage);
}

void ExpandingBridge::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

float ExpandingBridge::Length() const {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    return renderer ? renderer->Size().x : 0;
}

void ExpandingBridge::SetLength(float length) {
    if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) renderer->SetSize({length, renderer->Size().y});
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
        box->SetSize({length, box->Size().y, box->Size().z});
        // The centre moves by half the length so that the box's left edge stays at local zero: a
        // length of 3 covers 0 to 3.
        box->SetCenter({length * 0.5f, box->Center().y, box->Center().z});
    }
}

void ExpandingBridge::StartExpanding() {
    StopRoutines();
    Run(Extend());
}

Routine ExpandingBridge::Extend() {
    m_IsExpanding = true;
    // A plank width of zero would never reach the end, so it must not enter the loop. With planks
    // of 0.5 and a full length of 2, the bridge grows from 0.5 to 1, 1.5 and 2, then stops because
    // 2.5 does not fit.
    while (SingleWidth > 0 && Length() + SingleWidth <= FullLength + FitSlack) {
        SetLength(Length() + SingleWidth);
        if (ExtensionSound) {
            if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->PlayOnce(ExtensionSound);
        }
        co_await Seconds(ExtensionTime);
    }
    m_IsExpanding = false;
}

void ExpandingBridge::CheckSendInfo() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->Has<MasterClient>() || !service->IsConnected()) return;
    service->BounceToClients("exBridge", Name(), m_IsExpanding, Length());
}

bool ExpandingBridge::OnServerMessage(const Message& message) {
    if (message.Type() != "exBridge" || message.Count() < 3) return false;
    if (!std::holds_alternative<std::string>(message[0]) || message.GetString(0) != Name()) return false;
    // The message is for this bridge, so it counts as handled even when its fields have the wrong
    // types and nothing changes.
    if (!std::holds_alternative<bool>(message[1]) || !std::holds_alternative<float>(message[2])) return true;
    // A peer's length: one that is no number changes nothing, and any other stays within the bridge.
    const float length = message.GetFloat(2);
    if (!std::isfinite(length)) return true;
    // With a full length of 4 and planks of 0.5, a received 9 becomes 4 and a received -1 becomes
    // 0.5. The inner minimum keeps the lower bound from exceeding the full length when a single
    // plank is wider than the bridge.
    SetLength(std::max(std::min(length, FullLength), std::min(SingleWidth, FullLength)));
    if (message.GetBoolean(1)) StartExpanding();
    return true;
}

}  // namespace vh
