#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vh {

class Message;
class WorldText;

/// A place that guilds hold by standing in it. The room server decides who holds it; the client only says when the
/// local player, while in a guild, comes in or goes out. The object's name is the outpost's name.
class GuildOutpost final : public Component {
public:
    void Describe(Members& members) override;

    /// Outside the zone; the local player is put here when the game goes to the background while he stands inside.
    Ref<Object> RemovalSpot;
    bool Player1InOutpost = false;

private:
    void OnStart() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerStay(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    void OnPaused();
};

/// The board of an outpost, a child of it: who holds the outpost, and how far the guilds in it have come.
class OutpostSign final : public Component {
public:
    /// The board's text for one "postInfo"; names are shown as written.
    static std::string TextFor(const std::string& outpost, const Message& message);

    void Describe(Members& members) override;

    Ref<WorldText> Display_txt;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool OnMessage(const Message& message);
};

/// Whether a "postInfo" is whole: three names and the two times between them. Older fields may be absent.
bool IsOutpostInfo(const Message& message);

}  // namespace vh
