#include "world/guild_grounds/guild_outpost.h"

#include "backend/message.h"
#include "core/helpers/utils.h"
#include "engine/engine.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/text/rich_text.h"
#include "engine/text/world_text.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(GuildOutpost, Component, RemovalSpot, Player1InOutpost)
VH_DESCRIBE(OutpostSign, Component, Display_txt)

namespace {

/// The local player, when it is his body that touched the zone: only his object carries the network service.
Ref<PlayerStatsEquips> LocalPlayerOf(const Contact& contact) {
    if (!contact.Other || !contact.Other->Has<NetworkService>()) return nullptr;
    const Ref<PlayerStatsEquips> player = contact.Other->Get<PlayerStatsEquips>();
    return player && player == PlayerStatsEquips::Player1() ? player : nullptr;
}

std::string GuildOf(const PlayerStatsEquips& player) {
    const Ref<PlayerOtherData> social = player.Get<PlayerOtherData>();
    return social ? social->Guild() : std::string();
}

}  // namespace

void GuildOutpost::OnStart() { Engine::PausedDispatcher->Add(this, &GuildOutpost::OnPaused); }

// Also while he stays: his guild may become known, or new, only after he came in.
void GuildOutpost::OnTriggerStay(const Contact& contact) { OnTriggerEnter(contact); }

void GuildOutpost::OnTriggerEnter(const Contact& contact) {
    const Ref<PlayerStatsEquips> player = LocalPlayerOf(contact);
    if (!player || Player1InOutpost || GuildOf(*player).empty()) return;
    // One who comes into the area standing inside is counted once his room is joined.
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->QueueMessage("inOPost", Name());
    Player1InOutpost = true;
}

void GuildOutpost::OnTriggerExit(const Contact& contact) {
    // The room counts him present until he says he left, even if he lost his guild while inside.
    if (!Player1InOutpost || !LocalPlayerOf(contact)) return;
    // Without a room there is nobody to tell: leaving the room takes him out of it.
    if (NetworkService::IsPrimaryConnected()) NetworkService::PrimaryService()->Send("outOPost", Name());
    Player1InOutpost = false;
}

void GuildOutpost::OnPaused() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!Player1InOutpost || !player || !RemovalSpot) return;
    player->SetPosition(RemovalSpot->Position());
    if (const Ref<RigidBody> body = player->Get<RigidBody>()) body->SetVelocity(Vec3(0));
}

bool IsOutpostInfo(const Message& message) {
    if (message.Type() != "postInfo" || message.Count() < 6) return false;
    for (const std::size_t text : {0, 1, 2, 4}) {
        if (!std::holds_alternative<std::string>(message[text])) return false;
    }
    return std::holds_alternative<float>(message[3]) && std::holds_alternative<float>(message[5]);
}

std::string OutpostSign::TextFor(const std::string& outpost, const Message& message) {
    std::string text =
        "<i>" + RichText::Escape(outpost) + "</i>\n<size=120%>" + RichText::Escape(message.GetString(1)) + "</size>";
    if (message.GetString(2).empty()) return text;
    text += "\n" + RichText::Escape(message.GetString(2)) + ": " + Utils::SecondsToTimeString(message.GetFloat(3));
    if (message.GetString(4).empty()) return text;
    return text + "\n" + RichText::Escape(message.GetString(4)) + ": " +
           Utils::SecondsToTimeString(message.GetFloat(5));
}

void OutpostSign::OnStart() { NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &OutpostSign::OnMessage); }

void OutpostSign::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool OutpostSign::OnMessage(const Message& message) {
    const Ref<Object> outpost = TheObject()->Parent();
    if (!outpost || !IsOutpostInfo(message) || message.GetString(0) != outpost->Name()) return false;
    if (Display_txt) Display_txt->SetRichText(TextFor(outpost->Name(), message));
    return true;
}

}  // namespace vh
