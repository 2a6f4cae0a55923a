/*
 * Reads the market's offers from the database, shows the lowest cost on the sign, and reads them
 * again after each "emVendChange" message. Of that message only the flag that picks the sound is
 * used; the price comes from a fresh read. A read waits for the sign-in while there is no primary
 * service, and is otherwise queued until the service is connected.
 */
#include "world/shared_objects/emerald_vendor.h"

#include <algorithm>
#include <limits>

#include "backend/client.h"
#include "backend/message.h"
#include "core/helpers/easing.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/text/world_text.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr std::uint32_t OfferLimit = 1000;
constexpr double BounceSeconds = 0.5;

}  // namespace

VH_DESCRIBE(EmeraldVendor, Component, EmeraldSold_sound, EmeraldAdded_sound, LowestCost_txt)

void EmeraldVendor::OnStart() {
    ReloadAndUpdate();
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &EmeraldVendor::OnMessage);
}

void EmeraldVendor::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

void EmeraldVendor::ReloadAndUpdate() {
    const auto load = [this] {
        const Ref<NetworkService> service = NetworkService::PrimaryService();
        const Ref<Client> client = service ? service->TheClient() : nullptr;
        if (!client) return;
        client->Database.LoadRange("VendedEmeralds", {}, {"cost", "amt"}, OfferLimit,
                                   {this, &EmeraldVendor::ShowLowest});
    };
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        return service->QueueOnConnectedAction({this, load});
    }
    // A scene that is up before the local player waits for the player's sign-in.
    NetworkService::PrimaryConnectedToServiceDispatcher->Add(this, [this] {
        // The wait is over with the first sign-in; later reads find the service and do not come
        // this way.
        NetworkService::PrimaryConnectedToServiceDispatcher->Remove(this);
        ReloadAndUpdate();
    });
}

void EmeraldVendor::ShowLowest(const std::vector<DatabaseObject>& offers) {
    // The largest 32-bit value stands for no price. An offer without a cost takes it too and so
    // never beats a real one: costs of 40, 25 and a missing one show 25, while an empty list shows
    // NoOffers.
    constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t lowest = None;
    for (const DatabaseObject& offer : offers) lowest = std::min(lowest, offer.GetInteger<std::uint32_t>("cost", None));
    if (LowestCost_txt) LowestCost_txt->SetText(lowest == None ? NoOffers : std::to_string(lowest));
}

bool EmeraldVendor::OnMessage(const Message& message) {
    if (message.Type() != "emVendChange") return false;
    if (const Ref<AudioSource> audio = Get<AudioSource>()) {
        audio->PlayOnce(message.GetBoolean(0, false) ? EmeraldAdded_sound : EmeraldSold_sound);
    }
    // Ends a bounce that is still running, so that two of them do not set the scale in turns when
    // changes follow closely.
    StopRoutines();
    Run(Bounce());
    ReloadAndUpdate();
    return true;
}

Routine EmeraldVendor::Bounce() {
    for (double elapsed = 0; elapsed < BounceSeconds; elapsed += Time::Delta()) {
        const float t = static_cast<float>(elapsed / BounceSeconds);
        // The sign starts at 1.2 in x and y and at 0.7 in z, and all three bounce towards 1. The
        // scale is set outright, not multiplied, so a bounce that was cut short does not distort
        // the next.
        const float wide = Easing::EaseOutBounce(1.2f, 1, t);
        SetScale({wide, wide, Easing::EaseOutBounce(0.7f, 1, t)});
        co_await NextFrame();
    }
}

}  // namespace vh
