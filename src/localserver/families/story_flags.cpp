#include "core/stats/event_flags.h"
#include "localserver/families/families.h"
#include "localserver/records/other_data.h"
#include "localserver/world/player.h"

namespace vh::server {

void AddStoryFlags(World& world) {
    world.On("evTrig", [](Player& player, const Message& message) {
        const std::uint32_t flag = message.GetUInt(0);
        Require(flag <= static_cast<std::uint32_t>(EventFlags::Flags::EndCutscene), "there is no such flag");
        player.Own<OtherData>().SetFlag(flag);
    });
}

}  // namespace vh::server
