/*
 * Adds the session's component types to the registry that the caller passes in; a new session
 * component needs its own line here.
 */
#include "session/direct_start.h"
#include "session/input_server_reporter.h"
#include "session/message_handler.h"
#include "session/network_service.h"
#include "session/position_sender.h"

namespace vh {

void RegisterSessionComponents(ComponentRegistry& registry) {
    registry.Add<DirectStart>();
    registry.Add<InputServerReporter>();
    registry.Add<MessageHandler>();
    registry.Add<NetworkService>();
    registry.Add<PositionSender>();
    registry.Add<PVPHandler>();
}

}  // namespace vh
