/*
 * Carries out the room's messages in the scene: players joining, leaving and moving, enemies and
 * drops appearing, snapshots, private messages and the master client role. OnMessage dispatches by
 * type. While Holding is set, messages about the area's objects are queued instead, and
 * ReleaseHeldMessages later runs them through the same dispatch. Names tie messages to scene
 * objects, so the handlers look for an existing object before they make, move or remove one.
 */
#include "session/message_handler.h"

#include "backend/message.h"
#include "core/asset_loader_extensions.h"
#include "core/counters.h"
#include "core/helpers/byte_array_helper.h"
#include "core/helpers/utils.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/stats/player_stats_equips.h"
#include "screens/messages/messages_menu.h"
#include "session/master_client.h"
#include "session/network_service.h"
#include "session/object_snapshot.h"
#include "world/drops/item_drop.h"

namespace vh {

namespace {

/// What belongs to the objects of an area, and so must wait while one is loading.
bool ConcernsTheArea(std::string_view type) {
    // The role messages and "pm" are not listed, so they take effect even while an area is
    // loading. A new message type that touches scene objects belongs in this list.
    return IsIn(type, {"pJoin", "pLeft", "e", "newI", "iFromE", "pD", "oD"});
}

/// A shared object of the scene by name; never a player, so that nobody is moved by a name that he chose.
Ref<Object> FindWorldObject(const std::string& name) {
    for (const Ref<Object>& object : Object::FindAllNamed(name)) {
        // Several objects may share a name; the first one that is not a player is taken.
        if (!object->Has<PlayerStatsEquips>() && !object->Has<NetworkService>()) return object;
    }
    return nullptr;
}

/// Whether an enemy of that name may come into the active scene: it must be of that area, and not there yet.
bool EnemyBelongsHere(std::string_view name, std::uint8_t area) {
    return Utils::FindArea() == area && !Utils::FindObjectWithTagByName("Enemy", name);
}

}  // namespace

VH_DESCRIBE(MessageHandler, Component, RemotePlayer_asset, ItemDrop_asset, MessagesMenu_template)

void MessageHandler::OnCreate() {
    // The first handler takes the place, and later ones leave it alone.
    if (!*Primary) *Primary = this;
}

void MessageHandler::OnStart() {
    Require<NetworkService>()->NewMessageDispatcher.Add(this, &MessageHandler::OnMessage);
}

bool MessageHandler::OnMessage(const Message& message) {
    const std::string& type = message.Type();
    if (Holding && ConcernsTheArea(type)) {
        HeldMessages.push_back(message);
        // A held message counts as handled; false is returned only for types that this handler
        // does not know.
        return true;
    }
    if (type == "chosen") {
        Chosen();
    } else if (type == "unchosen") {
        Unchosen();
    } else if (type == "pJoin") {
        PlayerJoined(message);
    } else if (type == "pLeft") {
        PlayerLeft(message.GetString(0));
    } else if (type == "pD") {
        ApplyPositions(message);
    } else if (type == "e") {
        SpawnEnemy(message);
    } else if (type == "newI") {
        PlaceItem(message);
    } else if (type == "iFromE") {
        DropItemFromEnemy(message);
    } else if (type == "oD") {
        ApplySnapshot(message);
    } else if (type == "pm") {
        const std::string& sender = message.GetString(0);
        MessagesMenu::AddConversation(MessagesMenu_template, sender, sender + ": " + message.GetString(1));
    } else {
        return false;
    }
    return true;
}

void MessageHandler::ReleaseHeldMessages() {
    // Must be cleared before the loop, or OnMessage would put each message straight back into the
    // queue.
    Holding = false;
    // The queue is moved to a local list, so a message held anew during the loop cannot disturb
    // the iteration. The messages run in the order in which they arrived.
    const std::vector<Message> held = std::move(HeldMessages);
    HeldMessages.clear();
    for (const Message& message : held) {
        Guard(this, [&] { OnMessage(message); });
    }
}

void MessageHandler::Chosen() {
    m_IsMasterClient = true;
    // A repeated "chosen" must not add a second component, which would send every snapshot twice.
    if (!Has<MasterClient>()) TheObject()->Add<MasterClient>();
}

void MessageHandler::Unchosen() {
    m_IsMasterClient = false;
    if (const Ref<MasterClient> master = Get<MasterClient>()) master->DestroyComponent();
}

void MessageHandler::PlayerJoined(const Message& message) {
    // A player who is already present is not made again, so a repeated join changes nothing.
    if (PlayerStatsEquips::FindPlayer(message.GetString(0)) || !RemotePlayer_asset) return;
    Instantiate(RemotePlayer_asset.Address)->Require<PlayerStatsEquips>()->MessageDataLoaded(message);
}

void MessageHandler::PlayerLeft(const std::string& name) {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::FindPlayer(name);
    // The local player is never removed by this message, even if it carries his name.
    if (player && !player->IsLocal()) player->DestroyObject();
}

// The array is a run of entries, each a length byte, the name and three shorts in hundredths of a
// unit: 1250 stands for 12.5. The whole entry is read before the player is looked up, so an
// unknown name does not throw off the entries after it.
void MessageHandler::ApplyPositions(const Message& message) {
    ByteReader reader(message.GetByteArray(0));
    while (!reader.AtEnd()) {
        const auto length = reader.Read<std::uint8_t>();
        const std::string name = ByteArrayHelper::ReadString(reader, length);
        Vec3 position{0};
        for (int axis = 0; axis < 3; ++axis) position[axis] = ByteArrayHelper::ReadShort(reader) / 100.0f;
        const Ref<PlayerStatsEquips> player = PlayerStatsEquips::FindPlayer(name);
        // The local player's own entry is ignored, so the room's report does not pull him back.
        if (player && !player->IsLocal()) player->SetPosition(position);
    }
}

void MessageHandler::SpawnEnemy(const Message& message) {
    const std::string& name = message.GetString(0);
    const std::string address = EnemiesFolder + ToTitleCase(message.GetString(1));
    const Vec3 position = message.GetVec3(2), velocity = message.GetVec3(5);
    const std::int32_t counter = message.GetInt(8), health = message.GetInt(9);
    const std::uint8_t area = message.GetByte(10);
    if (!EnemyBelongsHere(name, area)) return;
    // The kinds are content; one that the content lacks has nothing to show.
    if (!Assets::Exists<Template>(address)) return Log::Info("There is no enemy template \"{}\".", address);
    // Runs after the template has loaded, so it captures copies of the values and does not touch
    // the message, which may be gone by then.
    const auto made = [=](const Ref<Object>& enemy) {
        // Another spawn of that name, or a change of area, may have come while the template was loading.
        if (!EnemyBelongsHere(name, area)) return enemy->DestroyObject();
        // The message carries 32 bits, and the value is brought into 16 before it is stored. This
        // part and the ones below are optional, and a template that lacks one skips that step.
        if (const Ref<BasicCounter> ticks = enemy->Get<BasicCounter>()) ticks->Counter = Wrap<std::int16_t>(counter);
        if (const Ref<EnemyInfo> info = enemy->Get<EnemyInfo>()) info->SetCurrentHP(health);
        if (const Ref<Enemy> kind = enemy->Get<Enemy>()) kind->Init(name);
        if (const Ref<RigidBody> body = enemy->Get<RigidBody>()) body->SetVelocity(velocity);
    };
    InstantiateAsync(this, AssetReference<Template>(address), Placement(position, NoRotation), made);
}

void MessageHandler::PlaceItem(const Message& message) {
    // A vector takes three places in the message: the position fills 2 to 4, so the area is at 5
    // and the worth at 6, and the velocity fills 7 to 9 ahead of the creator's name at 10.
    const Vec3 position = message.GetVec3(2);
    if (Utils::FindArea() != message.GetByte(5)) return;
    MakeDrop(message, message.GetString(1), message.GetUInt(6, 0), message.GetString(10, ""), "", position);
}

void MessageHandler::DropItemFromEnemy(const Message& message) {
    // This message names the enemy instead of giving a position, so the drop appears where that
    // enemy is known to be on this client.
    const Vec3 position = Enemy::GetSceneEnemyPosition(message.GetString(2));
    // The enemy was never seen here.
    if (position == Vec3(0)) return;
    MakeDrop(message, message.GetString(1), message.GetUInt(3, 0), "", message.GetString(4, ""), position);
}

void MessageHandler::MakeDrop(const Message& message, const std::string& itemType, std::uint32_t worth,
                              const std::string& createdBy, const std::string& firstDibs, Vec3 position) {
    if (!ItemDrop_asset) return;
    const Ref<Object> made = Instantiate(ItemDrop_asset.Address, Placement(position));
    const Ref<ItemDrop> drop = made->Require<ItemDrop>();
    drop->Init(itemType, worth, createdBy, firstDibs);
    // Takes the name from the message, by which later snapshots find this drop.
    made->SetName(message.GetString(0));
    if (drop->ItemType() == "arrow") made->SetAngles({0, 0, Random::Range(0, 360)});
    // Only longer messages bring a velocity. A drop from an enemy that ends with the name at place
    // 4 has a count of 5, so its velocity is left alone.
    if (message.Count() > 7) {
        if (const Ref<RigidBody> body = made->Get<RigidBody>()) body->SetVelocity(message.GetVec3(7));
    }
}

void MessageHandler::ApplySnapshot(const Message& message) {
    // The sender's flags decide how the bytes are read, so they must be taken before the entries.
    const bool withRotation = message.GetBoolean(0);
    const bool withCounter = message.GetBoolean(1);
    for (const ObjectSnapshot& entry : ObjectSnapshot::ReadAll(message.GetByteArray(2), withRotation, withCounter)) {
        Apply(entry);
    }
}

void MessageHandler::Apply(const ObjectSnapshot& entry) {
    const Ref<Object> object = FindWorldObject(entry.Name);
    // A position or velocity that is not finite discards the whole entry before anything is
    // changed. Bad angles or a bad angular velocity are merely left out, and the rest still
    // applies.
    if (!object || !IsFinite(entry.Position) || !IsFinite(entry.Velocity)) return;
    object->SetPosition(entry.Position);
    if (entry.Angles && IsFinite(*entry.Angles)) object->SetAngles(*entry.Angles);
    // Present only if the sender included counters, as it does for riderless mounts; it brings
    // this client's count level with the master client's.
    if (entry.Counter) {
        if (const Ref<BasicCounter> counter = object->Get<BasicCounter>()) counter->Counter = *entry.Counter;
    }
    if (const Ref<RigidBody> body = object->Get<RigidBody>()) {
        body->SetVelocity(entry.Velocity);
        if (entry.AngularVelocity && IsFinite(*entry.AngularVelocity)) body->SetAngularVelocity(*entry.AngularVelocity);
    }
}

}  // namespace vh
