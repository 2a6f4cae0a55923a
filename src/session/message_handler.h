#pragma once

#include "backend/message.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

struct ObjectSnapshot;

/// Reads the room's general traffic on the local player: who comes and goes, where others and shared objects are,
/// what the server spawns, and whom it makes master client.
class MessageHandler final : public Component {
public:
    /// The local player's.
    static Ref<MessageHandler> PrimaryMessageHandler() { return *Primary; }

    bool IsMasterClient() const { return m_IsMasterClient; }

    /// Consumes the types that it knows, even when it ignores one.
    bool OnMessage(const Message& message);

    /// Keeps what concerns the area's objects from now on, for an area that is still loading.
    void HoldUntilReleased() { Holding = true; }
    /// Handles what was kept, in the order in which it came.
    void ReleaseHeldMessages();

    void Describe(Members& members) override;

    /// The others in the area are made from this.
    AssetReference<Template> RemotePlayer_asset;
    /// What lies on the ground: a template with an `ItemDrop`.
    AssetReference<Template> ItemDrop_asset;
    /// The private-message window, opened by the first line that comes.
    Asset<Template> MessagesMenu_template;
    /// Where the templates of the enemy kinds are, each named after its kind in title case.
    static constexpr const char* EnemiesFolder = "Assets/World Prefabs/Enemies/";

private:
    void OnCreate() override;
    void OnStart() override;

    void Chosen();
    void Unchosen();
    void PlayerJoined(const Message& message);
    static void PlayerLeft(const std::string& name);
    static void ApplyPositions(const Message& message);
    void SpawnEnemy(const Message& message);
    void PlaceItem(const Message& message);
    void DropItemFromEnemy(const Message& message);
    /// Named by the server, at `position`; the message's velocity applies when it has one.
    void MakeDrop(const Message& message, const std::string& itemType, std::uint32_t worth,
                  const std::string& createdBy, const std::string& firstDibs, Vec3 position);
    void ApplySnapshot(const Message& message);
    static void Apply(const ObjectSnapshot& entry);

    static inline RunLocal<Ref<MessageHandler>> Primary;

    bool m_IsMasterClient = false;
    bool Holding = false;
    std::vector<Message> HeldMessages;
};

}  // namespace vh
