#include "engine/scene/component.h"
#include "screens/chat/chat_handler.h"
#include "screens/chat/debug_menu.h"

namespace vh {

void RegisterScreensComponents(ComponentRegistry& registry) {
    registry.Add<ChatHandler>();
    registry.Add<DebugMenu>();
    registry.Add<TalkBubble>();
}

}  // namespace vh
