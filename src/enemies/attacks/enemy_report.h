#pragma once

#include <optional>

#include "backend/message.h"
#include "engine/scene/node.h"

namespace vh {

class Collider;
class NetworkService;

/// How an enemy, or what it made, tells the room that it hit the player of this client. Only the local player's object
/// carries a network service, so every hit is told once, by the victim's own client.
namespace EnemyReport {

/// The local player's service when `touched` is the local player's collider (tagged "Player"), else none; `alive`
/// also asks for health above 0.
Ref<NetworkService> LocalPlayerService(const Ref<Collider>& touched, bool alive);
/// The velocity of the collider's body as it is now, zero without one.
Vec3 VelocityOf(const Ref<Collider>& touched);
/// "dmgP" with the head every enemy report shares: who hit, whether it knocks down, the velocity and the hitter's tag.
Message DamageHead(const Node& attacker, bool knocksDown, Vec3 velocity);

/// Everything an enemy tells the room goes through here. Enemies go on fighting in the scene after the room connection
/// has ended (a player who left the room keeps the scene), and what they report then has nobody to hear it: it is
/// dropped quietly rather than logged as a failed send.
void Send(NetworkService& service, const Message& message);
template <MessageValue... Values>
void Send(NetworkService& service, std::string_view type, const Values&... values) {
    Send(service, Message(type, values...));
}

}  // namespace EnemyReport

}  // namespace vh
