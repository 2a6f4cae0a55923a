#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Message;

/// The local player's side of the trade request handshake: the requests that come in, and the answers to those that
/// it sent.
class PlayerTradeController final : public Component {
public:
    /// The players asked since the last scene was unloaded.
    const std::vector<std::string>& PendingTradeRequests() const { return m_PendingTradeRequests; }
    /// The character window asked this player.
    void AddPendingTradeRequest(const std::string& name);
    /// Listens again after a forced disconnect.
    void OnConnectedToNewRoom();

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Listen();
    void StopListening();
    bool OnMessage(const Message& message);
    void TradeRequested(const std::string& name);
    bool IsPending(const std::string& name) const;

    Asset<Template> TradeRequest_template, TradeMenu_template;
    std::vector<std::string> m_PendingTradeRequests;
};

}  // namespace vh
