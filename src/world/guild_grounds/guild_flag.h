#pragma once

#include <cstdint>
#include <string>

#include "backend/database/database.h"
#include "backend/web_load_operation.h"
#include "engine/scene/component.h"

namespace vh {

class GuildOutpost;
class Message;
class PlayerOtherData;
class URLToMaterial;

/// The picture of a guild's flag, on the object whose parent is the flag that a player sees; that parent is switched
/// off while there is no guild to show. The picture comes from the game's web service through the object's
/// `URLToMaterial`.
class GuildFlag final : public Component {
public:
    enum class DisplayType {
        /// The guild set on the scene object.
        Name = 0,
        /// The guild at `TopRank` of the guild ranking.
        Top = 1,
        /// The guild of the player whom the flag is carried by, if he owns the wallet item that shows it.
        PlayerObject = 2,
        /// The guild that holds the outpost above the flag.
        Outpost = 3,
    };

    /// The wallet item that lets a player carry his guild's flag.
    static constexpr const char* FlagItem = "guild flag";

    const std::string& Guild() const { return m_Guild; }
    /// Shows the guild's flag as the mode says; an empty guild takes the flag down.
    void SetGuild(std::string guild);
    /// The web service's address of a guild's flag picture.
    static std::string FlagAddress(std::string_view guild);

    void Describe(Members& members) override;

    DisplayType Display = DisplayType::Name;
    std::uint16_t TopRank = 1;
    DatabaseOperation WalletFlagLoad_operation;
    WebLoadOperationString TopGuildLoad_operation;
    Ref<GuildOutpost> Outpost;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    bool OnMessage(const Message& message);
    void LoadTopGuild();
    void ReadWallet();
    void ShowFlag(const std::string& guild);
    void SetRaised(bool raised);

    std::string m_Guild;
    Ref<PlayerOtherData> Carrier;
};

}  // namespace vh
