// Guilds: founding, editing, asking to join and leaving, with the guild's flag on the web API. Only members with the
// right permission level may change a guild, whatever their client shows.
#include "core/helpers/swear_filter.h"
#include "core/stats/stat_constants.h"
#include "engine/base/text.h"
#include "engine/render/image.h"
#include "localserver/families/character_creation.h"
#include "localserver/families/families.h"
#include "localserver/records/guild.h"
#include "localserver/services/account.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

using Permissions = StatConstants::GuildPermissions;

// The two limits count differently: the name in characters, through `CharacterCount`, and the
// description in bytes. A letter that takes two bytes in UTF-8 counts once in a name but twice in
// a description.
constexpr std::size_t LongestGuildName = 24, LongestDescription = 480;
/// Besides "/" and control characters, what a guild name may not hold next to a ".", as the client refuses it too.
constexpr std::string_view FileNameForbidden = "\"<>|:*?\\";

/// The existing guild of this name in any letter case, or an empty text.
std::string FindGuild(Store& rows, std::string_view name) {
    // Goes through the keys of all guilds, since the store is asked by exact key. The result is
    // the name as it was founded, not as it was asked for: "lantern keepers" gives "Lantern
    // Keepers".
    const std::string lower = ToLower(name);
    for (const std::string& key : rows.Keys(Guild::Table)) {
        if (ToLower(key) == lower) return key;
    }
    return {};
}

/// Why a new guild may not have this name, or an empty text.
std::string RefuseName(Store& rows, const std::string& name) {
    // The cast matters where `char` is signed: the bytes of a UTF-8 letter would be negative there
    // and pass for control characters.
    const bool control =
        std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    // Both parts are needed for a refusal. "a:b" and "a.b" pass this check, while "a:b.c" does
    // not.
    const bool dotted = Contains(name, ".") && name.find_first_of(FileNameForbidden) != std::string::npos;
    if (name.empty() || name.front() == ' ' || CharacterCount(name) > LongestGuildName) {
        return fmt::format("A guild's name must have 1 to {} characters.", LongestGuildName);
    }
    if (control || Contains(name, "/") || dotted || Contains(name, "<EOF>")) return "Invalid characters in guild name.";
    if (SwearFilter::ContainsProfanity(name)) return "Cannot use profanity in guild name.";
    // The space belongs to the test: "THE Owls" is refused, "Thebes" is not.
    if (ToLower(name).starts_with("the ")) return "Please do not prefix name with \"The \".";
    // Comes last because it reads every guild's key; the checks before it look at the name alone.
    if (!FindGuild(rows, name).empty()) return "A guild of that name already exists.";
    return {};
}

/// The members' levels and contributions, which the directory sorts by.
void Recount(Store& rows, const Guild& guild) {
    // Adds everything up from zero, so the totals can't drift from the members' records. It must
    // run after the member list and the members' own records are written. The first sample guild
    // gives 24 + 19 + 14 + 7 = 64 levels and 5200 + 3100 + 900 + 120 = 9320 contributions; those
    // waiting to join don't count.
    double levels = 0, contributions = 0;
    for (const std::string& name : guild.Members()) {
        const auto member = rows.Get<GuildMember>(name);
        levels += member.Level();
        contributions += member.Contribution();
    }
    guild.TotalLevels.Set(levels);
    guild.TotalContributions.Set(contributions);
}

/// Tells the room of every member who is online that the member is in no guild now.
void TellLeft(const World& world, const std::string& name) {
    // Nothing is sent for a member who is offline. The notice goes out through that member's own
    // `ToAll`, not through that of the player who caused it.
    if (const Player* member = world.Online.FindPlayer(name)) member->ToAll("leftGuild", name);
}

/// Why this player may not found a guild so, or an empty text.
std::string RefuseFounding(Player& player, const std::string& name, const std::string& description) {
    // The cheap checks on the player and the description stand before the check of the name, which
    // searches all guilds. The first reason found is the one the player reads.
    if (!player.Sheet().Guild().empty()) return "You are in a guild already.";
    if (player.Items().Count(CoinType) < StatConstants::GUILD_PRICE) return "Not enough money to create a guild.";
    if (description.size() > LongestDescription || Contains(description, "<EOF>")) {
        return "That description is too long.";
    }
    return RefuseName(player.TheWorld.Rows, name);
}

// [0] the name, [1] the description as bytes, [2] the level required to join. A refusal is
// answered with its reason as text, and until that point nothing has been taken or written.
void CreateGuild(Player& player, const Message& message) {
    const std::string& name = message.GetString(0);
    const Bytes& description = message.GetByteArray(1);
    const std::uint8_t level = message.GetByte(2);
    Store& rows = player.TheWorld.Rows;
    const auto sheet = player.Own<GuildMember>();
    const std::string text(description.begin(), description.end());
    const std::string refusal = RefuseFounding(player, name, text);
    if (!refusal.empty()) return player.Send("guildCreateFailed", refusal);

    player.Items().Take(CoinType, StatConstants::GUILD_PRICE);
    const auto guild = rows.Get<Guild>(name);
    // Membership has three parts that must be written together: the guild's member list, the rank
    // in the guild, and the guild's name in the member's own record. `AnswerWaiting` writes the
    // same three, and leaving or being kicked removes them.
    guild.Members.Set({player.Name});
    guild.SetPermission(player.Name, Permissions::Leader);
    guild.LevelRequirement.Set(level);
    guild.Description.Set(SwearFilter::RemoveProfanity(text));
    sheet.Guild.Set(name);
    // Contributions belong to one stay in one guild. They start at 0 here and on admission, and
    // are removed on leaving.
    sheet.Contribution.Set(0);
    Recount(rows, guild);
    player.Send("guildCreated");
    player.ToAll("guildJoin", player.Name, name);
}

// [0] the level required to join, [1] the description, so the other way round from `createGuild`.
// An edit replaces both values.
void EditGuild(Player& player, const Message& message) {
    const std::uint8_t level = message.GetByte(0);
    const Bytes& description = message.GetByteArray(1);
    const auto guild = player.TheWorld.Rows.Get<Guild>(player.Sheet().Guild());
    Require(guild.Exists() && guild.Allows(player.Name, Permissions::Chief), "only a chief may edit a guild");
    const std::string text(description.begin(), description.end());
    // Measures the bytes as they arrived, before the conversion to ASCII and the swear filter
    // change the text.
    Require(text.size() <= LongestDescription, "the description is too long");
    guild.LevelRequirement.Set(level);
    guild.Description.Set(SwearFilter::RemoveProfanity(ToAscii(text)));
}

// Only puts the name on the waiting list; an officer's answer makes the player a member. Nothing
// here looks at other guilds' lists, so a player without a guild may wait at several at once, and
// the first to admit the player wins.
void JoinGuild(Player& player, const Message& message) {
    const auto guild = player.TheWorld.Rows.Get<Guild>(message.GetString(0));
    Require(guild.Exists(), "there is no such guild");
    Require(player.Sheet().Guild().empty(), "a member of a guild cannot ask to join another");
    // The level is compared only when asking. Raising the requirement later doesn't remove those
    // who already wait, and `AnswerWaiting` doesn't look at it again.
    Require(player.Sheet().Level() >= guild.LevelRequirement(), "the guild asks for a higher level");
    // `Add` both writes the name and reports whether it was new, so a repeated request changes
    // nothing.
    Require(guild.Pending.Add(player.Name), "the player has asked already");
}

void LeaveGuild(Player& player, const Message&) {
    const auto sheet = player.Own<GuildMember>();
    // A copy, taken before the player's record is cleared below, since the name is still needed to
    // find and delete the guild's rows.
    const std::string name = sheet.Guild();
    Store& rows = player.TheWorld.Rows;
    const auto guild = rows.Get<Guild>(name);
    Require(!name.empty(), "the player is in no guild");
    sheet.Guild.Remove();
    sheet.Contribution.Remove();
    // When the guild's row is gone, the player's own record is still cleared, so nobody stays
    // bound to a guild that doesn't exist.
    if (!guild.Exists()) return TellLeft(player.TheWorld, player.Name);

    // Must be worked out before the player's rank is removed below. The second sample guild has
    // two leaders and survives when one leaves. The third has one leader and a chief, and goes
    // with that leader, since nobody is promoted.
    const bool lastLeader = guild.Leaders() == 1 && guild.Allows(player.Name, Permissions::Leader);
    if (lastLeader) {
        // The guild goes with its last leader, and so does everyone's part in it.
        for (const std::string& member : guild.Members()) {
            // The leaving player is still on the member list here, so this loop tells that player
            // too and the branch needs no notice of its own.
            const auto other = rows.Get<GuildMember>(member);
            other.Guild.Remove();
            other.Contribution.Remove();
            TellLeft(player.TheWorld, member);
        }
        // Deleted only after the loop, which reads the members from this row.
        rows.Delete(Guild::Table, name);
        rows.Delete(GuildFlagPicture::Table, name);
        return;
    }
    guild.Members.Remove(player.Name);
    guild.Data.Map("perms").Remove(player.Name);
    // Comes after the removal, so that the totals no longer include the one who left.
    Recount(rows, guild);
    TellLeft(player.TheWorld, player.Name);
}

/// A member whom the player may act on: in the player's guild, and not the player.
Guild ActingGuild(Player& player, const std::string& other, Permissions needed) {
    // Checks the acting player's rank and that the target is someone else. Whether the target
    // belongs to the guild is left to the callers, because it differs: `KickMember` and `SetRank`
    // look in the member list, `AnswerWaiting` in the waiting list.
    auto guild = player.TheWorld.Rows.Get<Guild>(player.Sheet().Guild());
    Require(guild.Exists() && guild.Allows(player.Name, needed), "the player's rank does not allow this");
    Require(other != player.Name, "a player cannot do this to himself");
    return guild;
}

void KickMember(Player& player, const Message& message) {
    const std::string& name = message.GetString(0);
    const auto guild = ActingGuild(player, name, Permissions::Lieutenant);
    Require(guild.Members.Has(name), "there is no such member");
    // An equal rank is enough, so two members who both pass the lieutenant check at the same rank
    // may kick each other, but neither may kick someone above them.
    Require(guild.Permission(player.Name) >= guild.Permission(name), "a member may kick only those not above him");
    Store& rows = player.TheWorld.Rows;
    const auto member = rows.Get<GuildMember>(name);
    member.Guild.Remove();
    member.Contribution.Remove();
    guild.Members.Remove(name);
    guild.Data.Map("perms").Remove(name);
    Recount(rows, guild);
    // Sent last, when the records already show the member without a guild.
    TellLeft(player.TheWorld, name);
}

/// Takes a waiting player off the list, and with `admitted` into the guild.
void AnswerWaiting(Player& player, const Message& message, bool admitted) {
    // Both answers take the name off the waiting list; a denial ends there, and the player is sent
    // nothing.
    const std::string& name = message.GetString(0);
    const auto guild = ActingGuild(player, name, Permissions::Officer);
    Require(guild.Pending.Has(name), "the player is not waiting to join");
    guild.Pending.Remove(name);
    if (!admitted) return;
    Store& rows = player.TheWorld.Rows;
    const auto member = rows.Get<GuildMember>(name);
    // One who joined another guild meanwhile stays there.
    if (!member.Exists() || !member.Guild().empty()) return;
    // Each expansion adds 5 places to the basic number, and expansions beyond the maximum add
    // none. A guild with one expansion is full at `MAX_GUILD_MEMBERS` + 5. The comparison is
    // strict, so the last free place can still be filled.
    const std::uint32_t expansions = std::min<std::uint32_t>(guild.Expansions(), StatConstants::GUILD_MAX_EXPANSIONS);
    Require(guild.Members().size() < StatConstants::MAX_GUILD_MEMBERS + 5 * expansions, "the guild is full");
    const std::string guildName = player.Sheet().Guild();
    guild.Members.Add(name);
    guild.SetPermission(name, Permissions::Member);
    member.Guild.Set(guildName);
    member.Contribution.Set(0);
    Recount(rows, guild);
    // A player may be admitted while offline; then the records alone carry the change.
    if (const Player* joined = player.TheWorld.Online.FindPlayer(name)) joined->ToAll("guildJoin", name, guildName);
}

// [0] the member's name, [1] the new rank as a number. A leader may raise others to leader and may
// also lower another leader. As nobody can act on himself, the one who does so stays leader, and
// the guild is never left without one by this.
void SetRank(Player& player, const Message& message) {
    const std::string& name = message.GetString(0);
    const std::uint8_t rank = message.GetByte(1);
    const auto guild = ActingGuild(player, name, Permissions::Leader);
    Require(guild.Members.Has(name), "there is no such member");
    // Checked before the cast below, so that no number above the highest rank is stored.
    Require(rank <= static_cast<std::uint8_t>(Permissions::Leader), "there is no such rank");
    guild.SetPermission(name, static_cast<Permissions>(rank));
}

// Asks for the guild's row as well as the picture's. When either is missing, the reply is still
// 200 with an empty body, so a caller has to tell by the length that there is no flag.
WebReply Flag(Store& rows, const WebRequest& request) {
    const std::string name = request.Field("g");
    const auto flag = rows.Get<GuildFlagPicture>(name);
    if (!flag.Exists() || !rows.Has(Guild::Table, name)) return WebReply("", 200, "image/png");
    const Bytes png = flag.Png();
    return WebReply(std::string(png.begin(), png.end()), 200, "image/png");
}

// The guilds that a new world starts with, so that the directory is never empty. Their members have no account, so
// nobody can sign in to them.

struct SampleMember {
    // The samples below are filled in by position, so the order of these fields must not change
    // without them. The pointers refer to string literals, which last as long as the program.
    const char* Name;
    WeaponStat::ClassType Class;
    Permissions Level;
    std::uint32_t CharacterLevel, Contribution;
    Bytes Looks;
    std::array<const char*, 5> Outfit;  // helmet, shirt, pants, boots, weapon
};

struct SampleGuild {
    const char* Name;
    const char* Description;
    std::uint32_t LevelRequirement, Expansions;
    bool Sharing;
    std::array<Color, 3> Stripes;
    std::vector<SampleMember> Members;
    // For those waiting, the rank and the contribution given in the sample are not written
    // anywhere.
    std::vector<SampleMember> Waiting;
};

const std::vector<SampleGuild>& SampleGuilds() {
    using C = WeaponStat::ClassType;
    using P = Permissions;
    // Built once, at the first call, and shared after that, so the returned reference stays good
    // until the program ends.
    static const std::vector<SampleGuild> guilds = {
        {"Lantern Keepers",
         "We light the village lamps at dusk and walk the roads at night. Friendly folk of every class are welcome.",
         5,
         1,
         true,
         {Color{0.17f, 0.23f, 0.42f, 1}, Color{0.95f, 0.78f, 0.3f, 1}, Color{0.17f, 0.23f, 0.42f, 1}},
         {{"Brannock",
           C::Warrior,
           P::Leader,
           24,
           5200,
           {2, 3, 1, 1, 0, 4},
           {"iron helmet", "iron armor", "iron greaves", "iron boots", "iron sword"}},
          {"Isolde",
           C::Wizard,
           P::Lieutenant,
           19,
           3100,
           {11, 5, 3, 0, 1, 0},
           {"none", "wizard robe", "wizard pants", "wizard slippers", "none"}},
          {"Merrow",
           C::Archer,
           P::Officer,
           14,
           900,
           {7, 0, 9, 2, 0, 0},
           {"ranger hood", "ranger tunic", "ranger pants", "ranger boots", "none"}},
          {"Quill",
           C::Warrior,
           P::Member,
           7,
           120,
           {5, 1, 5, 0, 2, 0},
           {"leather cap", "leather vest", "leather pants", "leather boots", "none"}}},
         {{"Tamsin",
           C::Archer,
           P::Member,
           6,
           0,
           {4, 2, 10, 1, 1, 0},
           {"none", "linen shirt", "linen pants", "sandals", "none"}}}},
        {"Salt & Pepper",
         "Cooks, crab hunters and <i>soup</i> lovers. We meet by the nets when the tide is out.",
         1,
         0,
         false,
         {Color{0.85f, 0.85f, 0.8f, 1}, Color{0.3f, 0.22f, 0.16f, 1}, Color{0.85f, 0.85f, 0.8f, 1}},
         {{"Odile",
           C::Gunman,
           P::Leader,
           16,
           2400,
           {13, 3, 10, 2, 1, 0},
           {"tinker goggles", "tinker coat", "leather pants", "leather boots", "none"}},
          {"Fenwick",
           C::Warrior,
           P::Leader,
           12,
           1800,
           {0, 0, 1, 1, 0, 1},
           {"hard hat", "leather vest", "leather pants", "iron boots", "none"}},
          {"Wren",
           C::Archer,
           P::Member,
           4,
           50,
           {3, 0, 3, 0, 1, 0},
           {"none", "linen shirt", "ranger pants", "sandals", "none"}}},
         {}},
        {"Mossy Anvils",
         "",
         12,
         0,
         false,
         {Color{0.3f, 0.45f, 0.2f, 1}, Color{0.45f, 0.45f, 0.48f, 1}, Color{0.3f, 0.45f, 0.2f, 1}},
         {{"Hodge",
           C::Warrior,
           P::Leader,
           21,
           0,
           {9, 4, 2, 0, 0, 6},
           {"none", "linen shirt", "linen pants", "sandals", "none"}},
          {"Pell",
           C::Gunman,
           P::Chief,
           15,
           0,
           {12, 6, 12, 1, 2, 0},
           {"hard hat", "tinker coat", "wizard pants", "sandals", "none"}}},
         {}},
    };
    return guilds;
}

// An empty `guild` marks someone who only waits to join: the character gets a level and an outfit,
// but no guild and no contribution. The character is created first, and its level and clothes are
// set on it afterwards.
void WriteSampleMember(Store& rows, const SampleMember& sample, const std::string& guild) {
    Account::ReserveName(rows, sample.Name);
    CreateCharacter(rows, sample.Name, sample.Class, sample.Looks);
    const auto member = rows.Get<GuildMember>(sample.Name);
    member.Level.Set(sample.CharacterLevel);
    // The order has to match that of `Outfit`, as the loop pairs the two by index. Entries equal
    // to `NoItem` are skipped, which leaves the slot as `CreateCharacter` made it.
    const Character::Slot* slots[] = {&member.Helmet, &member.Shirt, &member.Pants, &member.Boots, &member.Weapon};
    for (std::size_t i = 0; i < sample.Outfit.size(); ++i) {
        if (std::string_view(sample.Outfit[i]) != NoItem) slots[i]->Set(sample.Outfit[i]);
    }
    if (guild.empty()) return;
    member.Guild.Set(guild);
    member.Contribution.Set(sample.Contribution);
}

/// Three bands across, the middle one with a darker stripe beneath, at the size that the flag editor draws.
Bytes StripedFlag(const std::array<Color, 3>& stripes) {
    // These are the sizes that `SetFlag` in guild_hub.cpp demands of an uploaded flag.
    constexpr int Width = 135, Height = 90;
    Image picture(Width, Height, Pixel::From(stripes[0]));
    // The picture starts out filled with the first color, and this band covers the middle third,
    // rows 30 to 59.
    picture.Fill({0, Height / 3, Width, Height / 3}, Pixel::From(stripes[1]));
    // The dark stripes lie on both edges of the middle band, at rows 30 to 32 and, from 2 * 90 / 3
    // - 3 = 57, at rows 57 to 59. They are drawn after the band, which would cover them otherwise.
    picture.Fill({0, Height / 3, Width, 3}, Pixel::From(Color{0.12f, 0.08f, 0.06f, 1}));
    picture.Fill({0, 2 * Height / 3 - 3, Width, 3}, Pixel::From(Color{0.12f, 0.08f, 0.06f, 1}));
    const std::vector<std::uint8_t> png = picture.EncodePng();
    return Bytes(png.begin(), png.end());
}

// Writes the rows directly, without the checks for price, name and rank that players go through,
// so the samples must keep to the limits by themselves.
void WriteSampleGuilds(Store& rows) {
    for (const SampleGuild& sample : SampleGuilds()) {
        const auto guild = rows.Get<Guild>(sample.Name);
        std::vector<std::string> members;
        for (const SampleMember& member : sample.Members) {
            WriteSampleMember(rows, member, sample.Name);
            members.emplace_back(member.Name);
            guild.SetPermission(member.Name, member.Level);
        }
        guild.Members.Set(members);
        std::vector<std::string> waiting;
        for (const SampleMember& member : sample.Waiting) {
            WriteSampleMember(rows, member, "");
            waiting.emplace_back(member.Name);
        }
        guild.Pending.Set(waiting);
        guild.LevelRequirement.Set(sample.LevelRequirement);
        guild.Description.Set(sample.Description);
        // Written only where the sample differs from no expansions and no sharing.
        if (sample.Expansions > 0) guild.Expansions.Set(sample.Expansions);
        if (sample.Sharing) guild.Sharing.Set(true);
        // Has to follow the loop over the members, whose levels and contributions it reads back
        // from their records.
        Recount(rows, guild);
        rows.Get<GuildFlagPicture>(sample.Name).Png.Set(StripedFlag(sample.Stripes));
    }
}

}  // namespace

// Admitting and denying share one handler and differ only in the flag passed to it. The flag's
// route refers to the world and needs it to outlive the route.
void AddGuilds(World& world) {
    world.On("createGuild", CreateGuild);
    world.On("editGuild", EditGuild);
    world.On("joinGuild", JoinGuild);
    world.On("leaveGuild", LeaveGuild);
    world.On("guildKick", KickMember);
    world.On("allowJoinGuild", [](Player& player, const Message& message) { AnswerWaiting(player, message, true); });
    world.On("denyJoinGuild", [](Player& player, const Message& message) { AnswerWaiting(player, message, false); });
    world.On("gPerm", SetRank);
    world.OnGet("/GuildFlag", [&world](const WebRequest& request) { return Flag(world.Rows, request); });
    world.Sample("guilds", WriteSampleGuilds);
}

}  // namespace vh::server
