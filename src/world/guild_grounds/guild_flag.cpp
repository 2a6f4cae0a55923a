/*
 * Finds out which guild a flag stands for, raises or lowers the flag, and has the guild's picture
 * loaded from the web service. OnStart picks the source by display mode: the scene's own value,
 * the ranking, the player above the flag, or the room's messages about the outpost. The sources
 * all end in SetGuild, which stores the name and decides what must follow. A carried flag takes a
 * further step, since ReadWallet raises it only after the database shows the item. The two loads
 * are kept as members so that a newer request or the end of the flag can abort them.
 */
#include "world/guild_grounds/guild_flag.h"

#include "backend/client.h"
#include "backend/message.h"
#include "backend/multiplayer.h"
#include "backend/settings.h"
#include "engine/base/text.h"
#include "engine/net/encoding.h"
#include "engine/scene/fields.h"
#include "player/social/player_other_data.h"
#include "session/network_service.h"
#include "world/effects/url_to_material.h"
#include "world/guild_grounds/guild_outpost.h"

namespace vh {

VH_DESCRIBE(GuildFlag, Component, Display, m_Guild, TopRank, Outpost)

std::string GuildFlag::FlagAddress(std::string_view guild) {
    // The guild's name is encoded because it may hold characters such as & or spaces, which would
    // otherwise break the query.
    return Multiplayer::ServerEnvBaseURL() + "/GuildFlag?g=" + UrlEncode(guild);
}

void GuildFlag::OnCreate() {
    // A guild without a picture has no flag to show, and not the last guild's.
    if (const Ref<URLToMaterial> picture = Get<URLToMaterial>()) picture->EmptyMeansNone = true;
}

void GuildFlag::OnStart() {
    switch (Display) {
        case DisplayType::Name: SetGuild(m_Guild); break;
        case DisplayType::Top:
            if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
                service->QueueOnRoomAction({this, &GuildFlag::LoadTopGuild});
            } else {
                // A scene that is up before the local player waits for the player's sign-in.
                NetworkService::PrimaryConnectedToServiceDispatcher->Add(this, [this] {
                    // Taken off the dispatcher first, so that a later sign-in does not queue the
                    // ranking request a second time.
                    NetworkService::PrimaryConnectedToServiceDispatcher->Remove(this);
                    NetworkService::PrimaryService()->QueueOnRoomAction({this, &GuildFlag::LoadTopGuild});
                });
            }
            break;
        case DisplayType::PlayerObject:
            Carrier = FindInParents<PlayerOtherData>();
            if (!Carrier) {
                throw GameError(
                    "PlayerObject type can only be used for this flag when the flag is a child of a player.");
            }
            // Down until the wallet shows that the player may carry it.
            SetRaised(false);
            Carrier->GuildChangedDispatcher.Add(this, [this] { SetGuild(Carrier->Guild()); });
            // The dispatcher tells of changes only, so a guild that was known before the flag
            // started has to be fetched here.
            SetGuild(Carrier->Guild());
            break;
        case DisplayType::Outpost:
            Outpost = FindInParents<GuildOutpost>();
            // Down until the room says who holds the outpost.
            SetRaised(false);
            NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &GuildFlag::OnMessage);
            break;
    }
}

// The callbacks hold this flag, so the listeners go and the loads are aborted before it does.
void GuildFlag::OnDestroy() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    WalletFlagLoad_operation.Abort();
    TopGuildLoad_operation.Abort();
    if (Carrier) Carrier->GuildChangedDispatcher.Remove(this);
}

bool GuildFlag::OnMessage(const Message& message) {
    if (message.Type() != "postInfo") return false;
    if (!Outpost) throw GameError("Outpost should not be null, it must be present in a parent.");
    // IsOutpostInfo must come first: it proves that values 0 and 1 are there and are text before
    // they are read. Messages about other outposts are left alone.
    if (!IsOutpostInfo(message) || message.GetString(0) != Outpost->Name()) return false;
    SetGuild(message.GetString(1));
    return true;
}

void GuildFlag::LoadTopGuild() {
    // An older request must not answer after the newer one and put its guild back.
    TopGuildLoad_operation.Abort();
    TopGuildLoad_operation = WebLoadOperationString::GetURL(Settings().RankingURL() +
                                                            "/streaming/topGuilds.php?rank=" + std::to_string(TopRank));
    // A ranking that cannot be read leaves the flag as the scene has it.
    TopGuildLoad_operation.Then({this,
                                 [this](const std::string& guild) {
                                     SetGuild(guild);
                                     // In this mode SetGuild only stores the name, so the picture
                                     // is asked for here. An empty answer has already lowered the
                                     // flag and cleared m_Guild, and then there is nothing to ask
                                     // for.
                                     if (!m_Guild.empty()) ShowFlag(m_Guild);
                                 }},
                                {this, [](const GameError&) {}});
}

// The name is taken by value because OnStart passes m_Guild itself, which is cleared or moved into
// below.
void GuildFlag::SetGuild(std::string guild) {
    if (guild.empty()) {
        // Without this a wallet row still on its way could arrive after a new guild is set and act
        // on the old request.
        WalletFlagLoad_operation.Abort();
        SetRaised(false);
        m_Guild.clear();
        return;
    }
    // Has to be compared before the move. If the room names the same holder twice, the second
    // message finds no change and the picture is not requested again.
    const bool changed = guild != m_Guild;
    m_Guild = std::move(guild);
    if (Display == DisplayType::Outpost && changed) {
        SetRaised(true);
        ShowFlag(m_Guild);
    } else if (Display == DisplayType::PlayerObject) {
        // A carried flag is not raised here; ReadWallet does that once the row confirms the item.
        // It is queued even for an unchanged guild, so the wallet is read again.
        const Ref<NetworkService> service = NetworkService::PrimaryService();
        if (service) service->QueueOnRoomAction({this, &GuildFlag::ReadWallet});
    }
}

void GuildFlag::ReadWallet() {
    WalletFlagLoad_operation.Abort();
    // This runs from a queue, so the service, the carrier and the guild are looked at afresh and
    // not taken from the time of queueing.
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (!client || !Carrier || m_Guild.empty()) return;
    WalletFlagLoad_operation = client->Database.Load("WalletUsers", Carrier->TheObject()->Name(),
                                                     {this, [this](const std::optional<DatabaseObject>& row) {
                                                          // The guild may have gone while the row was on its way.
                                                          if (!row || m_Guild.empty()) return;
                                                          // The value is kept in a local because the pointer
                                                          // from get_if points into it. A row without items
                                                          // gives an empty text, and a value of another type
                                                          // gives null; in neither case is the flag raised.
                                                          const DatabaseObject::Value items =
                                                              row->GetValue("items", std::string());
                                                          const std::string* owned = std::get_if<std::string>(&items);
                                                          if (!owned || !Contains(*owned, FlagItem)) return;
                                                          SetRaised(true);
                                                          ShowFlag(m_Guild);
                                                      }});
}

void GuildFlag::ShowFlag(const std::string& guild) {
    if (const Ref<URLToMaterial> picture = Get<URLToMaterial>()) picture->SetImage_url(FlagAddress(guild));
}

void GuildFlag::SetRaised(bool raised) {
    if (const Ref<Object> flag = TheObject()->Parent()) flag->SetActive(raised);
}

}  // namespace vh
