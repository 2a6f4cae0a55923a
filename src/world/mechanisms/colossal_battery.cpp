/*
 * Switches a battery off when the server reports it drained and on again after OffSeconds. The
 * message names the battery, so each one compares that name with its own.
 */
#include "world/mechanisms/colossal_battery.h"

#include "backend/message.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(ColossalBattery, Component, ReEnable)

void ColossalBattery::OnStart() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &ColossalBattery::OnServerMessage);
}

void ColossalBattery::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool ColossalBattery::OnServerMessage(const Message& message) {
    if (message.Type() != "colBatt") return false;
    // Every drain is this kind's, whichever battery it names.
    if (message.Count() >= 1 && std::holds_alternative<std::string>(message[0]) && message.GetString(0) == Name()) {
        TheObject()->SetActive(false);
        After(OffSeconds, &ColossalBattery::ReEnable);
    }
    return true;
}

void ColossalBattery::ReEnable() { TheObject()->SetActive(true); }

}  // namespace vh
