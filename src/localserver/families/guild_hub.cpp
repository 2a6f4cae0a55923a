// A guild's own hub: its announcement, its group chat with the latest lines, how its members share experience, and
// its flag. Every change is checked against the sender's rank.
#include <deque>
#include <map>
#include <set>

#include "backend/time_text.h"
#include "engine/base/text.h"
#include "engine/render/image.h"
#include "localserver/families/families.h"
#include "localserver/records/guild.h"
#include "localserver/records/other_data.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

using Permissions = StatConstants::GuildPermissions;

// The limit on an announcement is in bytes and covers the poster's words alone, not the headline
// or the markup added around them.
constexpr std::size_t LongestAnnouncement = 600, KeptLines = 30;
/// A flag is drawn at 135 by 90; a larger picture is refused before it is decoded.
constexpr std::size_t LargestFlagBytes = 60000;
// `StripedFlag` in guilds.cpp draws the sample flags at this same size, so the two have to change
// together.
constexpr int FlagWidth = 135, FlagHeight = 90;

/// Who is in which guild's chat room, and its latest lines.
struct GuildChats {
    struct Line {
        std::string Name, Time, Words;
    };
    // Both maps have the guild's name as key. The rooms hold names and not pointers, so each use
    // looks the player up among those online. A room that empties keeps its entry with an empty
    // set.
    std::map<std::string, std::set<std::string>, std::less<>> Present;
    std::map<std::string, std::deque<Line>, std::less<>> Lines;
};

std::string GuildOf(const Player& player) { return player.Sheet().Guild(); }

// Membership is recorded on both sides, in the player's sheet and in the guild's member list, and
// both must agree. A sheet that still names a deleted guild is refused here.
Guild OwnGuild(Player& player) {
    auto guild = player.TheWorld.Rows.Get<Guild>(GuildOf(player));
    Require(!GuildOf(player).empty() && guild.Exists() && guild.Members.Has(player.Name), "the player is in no guild");
    return guild;
}

// Drops only the two marks and keeps what stood between them: "<b>hi</b>" becomes "bhi/b". Text
// from players therefore can't open or close a tag within the markup that `PostAnnouncement`
// composes.
std::string WithoutTagMarks(std::string text) {
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return text;
}

void GetAnnouncement(Player& player, const Message&) {
    const Bytes announcement = OwnGuild(player).Announcement();
    player.Send("gotAnnounce", announcement);
}

/// [0] the headline, [1] the words in UTF-8. The room puts them together with the poster's name and the day.
void PostAnnouncement(Player& player, const Message& message) {
    const auto guild = OwnGuild(player);
    Require(guild.Allows(player.Name, Permissions::Chief), "only a chief may announce");
    const std::string headline = WithoutTagMarks(message.GetString(0));
    const Bytes& words = message.GetByteArray(1);
    const std::string text = WithoutTagMarks(std::string(AsText(words)));
    // Checked after the marks are gone, so a headline of nothing but "<>" counts as empty and is
    // refused.
    Require(!headline.empty() && !text.empty() && text.size() <= LongestAnnouncement,
            "an announcement needs both parts");
    const DateTime today = DateTime::From(Time::Utc());
    // Only the markup written here has working tags. The date is padded with zeros, so month 3
    // shows as 03.
    const std::string composed =
        fmt::format("<b><size=120%>{}</size></b>\n{}\n<i><size=80%>{}, {:04}-{:02}-{:02}</size></i>", headline, text,
                    player.Name, today.Year, today.Month, today.Day);
    guild.Announcement.Set(Bytes(composed.begin(), composed.end()));
}

void CountChatMembers(Player& player, const Message&) {
    // `find` is used instead of `[]` so that merely asking creates no room. A player without a
    // guild gets 0, since rooms are made only after `OwnGuild` has passed.
    const auto& present = player.TheWorld.State<GuildChats>().Present;
    const auto found = present.find(GuildOf(player));
    // The count travels as one byte, so 300 members would be shown as 255 instead of wrapping
    // round to 44.
    player.Send("guildChNum", Saturate<std::uint8_t>(found == present.end() ? 0 : std::ssize(found->second)));
}

// Reads the record by name, so it works for players who are offline too.
std::uint8_t SharingOf(World& world, const std::string& name) {
    return world.Rows.Get<OtherData>(name).GuildXPSharing();
}

// Counts all members, online or not, by reading one record for each. Those with mode 0 appear in
// neither total.
void CountSharing(Player& player, const Message&) {
    const auto guild = OwnGuild(player);
    int nearby = 0, global = 0;
    for (const std::string& member : guild.Members()) {
        const std::uint8_t mode = SharingOf(player.TheWorld, member);
        nearby += mode == 1 ? 1 : 0;
        global += mode == 2 ? 1 : 0;
    }
    player.Send("shareTotals", Saturate<std::uint8_t>(nearby), Saturate<std::uint8_t>(global));
}

/// [0] 0 off, 1 with those nearby, 2 with the whole guild, which only a guild that shares so allows.
void SetSharing(Player& player, const Message& message) {
    const std::uint8_t mode = message.GetByte(0);
    const auto guild = OwnGuild(player);
    Require(mode <= 2, "there is no such mode");
    // Modes 0 and 1 pass whatever the guild has chosen; only mode 2 depends on the guild's own
    // setting.
    Require(mode < 2 || guild.Sharing(), "the guild does not share with all");
    player.Own<OtherData>().GuildXPSharing.Set(mode);
    player.ToAll("gXP", mode, player.Name);
}

// The newcomer first gets the earlier lines in one message, three texts to a line and so at most
// 90, and then the names of those present, who hear of the newcomer in turn. Its own name goes in
// last. Joining twice leaves one entry in the set.
void JoinChat(Player& player, const Message&) {
    const auto guild = OwnGuild(player);
    GuildChats& chats = player.TheWorld.State<GuildChats>();
    std::set<std::string>& present = chats.Present[GuildOf(player)];
    Message earlier("preGuildChat");
    for (const GuildChats::Line& line : chats.Lines[GuildOf(player)]) earlier.Add(line.Name, line.Time, line.Words);
    player.Send(earlier);
    for (const std::string& other : present) {
        if (other == player.Name) continue;
        player.Send("joinGChat", other);
        if (const Player* member = player.TheWorld.Online.FindPlayer(other)) member->Send("joinGChat", player.Name);
    }
    present.insert(player.Name);
}

// Searches every room instead of asking for the player's guild, because the player may have left
// that guild since joining the chat and the sheet would then no longer lead to the room. The name
// is erased before the others are told. A second call finds nothing to erase and sends nothing.
void LeaveChat(Player& player) {
    GuildChats& chats = player.TheWorld.State<GuildChats>();
    for (auto& [guild, present] : chats.Present) {
        if (present.erase(player.Name) == 0) continue;
        for (const std::string& other : present) {
            if (const Player* member = player.TheWorld.Online.FindPlayer(other))
                member->Send("leaveGChat", player.Name);
        }
    }
}

/// [0] the words. Those in the room get the line; the guild's other members online hear that there is one.
void SayInChat(Player& player, const Message& message) {
    const auto guild = OwnGuild(player);
    const std::string& words = message.GetString(0);
    GuildChats& chats = player.TheWorld.State<GuildChats>();
    const std::set<std::string>& present = chats.Present[GuildOf(player)];
    const GuildChats::Line line{player.Name, FormatTimeStamp(Time::Utc()), words};
    std::deque<GuildChats::Line>& lines = chats.Lines[GuildOf(player)];
    lines.push_back(line);
    // One line comes in per call, so dropping one is enough to hold the limit: the 31st line
    // pushes out the first.
    if (lines.size() > KeptLines) lines.pop_front();
    // Goes through the guild's members and not the room, so someone who has left the guild but is
    // still in the room gets no more lines. A sender who is in the room gets the line back as
    // well.
    for (const std::string& member : guild.Members()) {
        const Player* other = player.TheWorld.Online.FindPlayer(member);
        if (!other) continue;
        if (present.contains(member)) {
            other->Send("guildMsg", line.Name, line.Time, line.Words);
        } else {
            other->Send("gMsg");
        }
    }
}

/// [0] the flag as a PNG picture, which must be one of the flag's size.
void SetFlag(Player& player, const Message& message) {
    const auto guild = OwnGuild(player);
    Require(guild.Allows(player.Name, Permissions::Chief), "only a chief may change the flag");
    const Bytes& png = message.GetByteArray(0);
    Require(png.size() <= LargestFlagBytes, "the picture is too large");
    const std::optional<Image> picture = Image::Decode(png, FlagWidth);
    Require(picture && picture->Width() == FlagWidth && picture->Height() == FlagHeight, "that is no flag");
    // The bytes are stored as they came; decoding serves only to check them. The picture has a row
    // of its own under the guild's name, which "/GuildFlag" serves and `LeaveGuild` deletes along
    // with the guild.
    player.TheWorld.Rows.Get<GuildFlagPicture>(GuildOf(player)).Png.Set(png);
}

WebReply ShareStatus(World& world, const WebRequest& request) {
    // The body is the bare mode as a decimal digit, such as "2" for a player who shares with the
    // whole guild.
    return WebReply(std::to_string(SharingOf(world, request.Field("username"))), 200, "text/plain");
}

}  // namespace

void AddGuildHub(World& world) {
    world.On("getAnnounce", GetAnnouncement);
    world.On("guildAnnounce", PostAnnouncement);
    world.On("getGuildChMem", CountChatMembers);
    world.On("getShareTotals", CountSharing);
    world.On("gXP", SetSharing);
    world.On("joinGChat", JoinChat);
    world.On("leaveGChat", [](Player& player, const Message&) { LeaveChat(player); });
    world.On("guildMsg", SayInChat);
    world.On("setGuildFlag", SetFlag);
    // Signing out has to leave the chat as well, or the name would stay in the room and be counted
    // and shown to later newcomers.
    world.Online.SigningOut.Add([](Player& player) { LeaveChat(player); });
    // The route keeps a reference to the world, which must therefore live as long as the route can
    // be called.
    world.OnGet("/GuildXPShareStatus", [&world](const WebRequest& request) { return ShareStatus(world, request); });
}

}  // namespace vh::server
