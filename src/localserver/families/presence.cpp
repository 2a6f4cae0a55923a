// Who is in the room, where they are and what they press.
#include "localserver/families/families.h"
#include "localserver/records/wallet.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

// Positions are sent as whole hundredths of a unit, so 1.5 goes out as 150.
constexpr float PositionUnitsPerUnit = 100;

// The values are told apart by their place alone, so their order must stay as the clients read it.
Message JoinRecord(const Player& player) {
    const Character sheet = player.Sheet();
    return Message("pJoin", player.Name, player.Position, Vec3(0), sheet.Helmet(), sheet.Weapon(),
                   sheet.BaseTotalHealth(), sheet.Health(), sheet.TotalMP(), sheet.MP(), sheet.Expertise(),
                   sheet.Defense(), sheet.Strength(), sheet.Archery(), sheet.Artillery(), sheet.Magic(), sheet.Level(),
                   sheet.Shirt(), sheet.Pants(), sheet.Boots(), sheet.Accessory(), sheet.Weapon2(),
                   sheet.Items.Count("arrow"), sheet.Items.Count("bullet"), sheet.Looks(), sheet.Guild(),
                   sheet.Finesse());
}

// Tells one client about one player; a meeting of two takes a call in each direction.
void Introduce(const Player& player, const Player& to) {
    to.Send(JoinRecord(player));
    Message skills("pJoinSkills", player.Name);
    for (const auto& [skill, level] : player.Skills().Learnt()) skills.Add(skill, level);
    to.Send(skills);

    // The join record was read before the skills that raise the maximum were known.
    const Character sheet = player.Sheet();
    // A heal of nothing that carries the present health: with a base maximum of 100 and a health
    // of 120, the client is sent 0 and 120. The comparison stays right even if the two numbers
    // differ in signedness.
    if (std::cmp_greater(sheet.Health(), sheet.BaseTotalHealth())) to.Send("heal", player.Name, 0, sheet.Health());
}

// Stores the new area on the sheet, then introduces the newcomer and everyone present to each
// other. The player may be in the room's list already, hence the skip.
void Enter(Player& player) {
    player.Sheet().Area.Set(player.CurrentRoom().Area);
    for (const Player* other : player.CurrentRoom().Players()) {
        if (other == &player) continue;
        Introduce(*other, player);
        Introduce(player, *other);
    }
}

void Leave(Player& player) {
    player.ToOthers("pLeft", player.Name);
    // A client loads its next area before it asks for the room, and may have placed a latecomer of this one there.
    for (const Player* other : player.CurrentRoom().Players()) {
        if (other != &player) player.Send("pLeft", other->Name);
    }
}

// [0] the new position. What the others get is one packed entry: the length of the name in a byte,
// the name, then x, y and z as 16-bit numbers.
void ReportPosition(Player& player, const Message& message) {
    player.Position = message.GetVec3(0);
    Bytes entry{Wrap<std::uint8_t>(player.Name.size())};
    entry.insert(entry.end(), player.Name.begin(), player.Name.end());
    for (const float coordinate : {player.Position.x, player.Position.y, player.Position.z}) {
        const int scaled = RoundToEven(coordinate * PositionUnitsPerUnit);
        // Sixteen bits reach to about 327 units either way: 327 becomes 32700 and fits, 328
        // becomes 32800 and does not. The whole report then goes unsent rather than wrapping round
        // to a false place, though the stored position has already changed.
        if (!std::in_range<std::int16_t>(scaled)) return;
        AppendNumber(entry, Wrap<std::int16_t>(scaled));
    }
    player.ToOthers("pD", entry);
}

// [0] the input, and optionally [1] a number and [2] the player's position. Inputs that start with
// F or D need a purchase recorded in the wallet; others pass without that check.
void RelayInput(Player& player, const Message& message) {
    const std::string& input = message.GetString(0);
    const auto owns = [&](std::string_view item) { return player.Own<WalletRecord>().Items.Has(item); };
    if (input.starts_with('F')) Require(owns("emoji pack"), "emojis must be bought");
    if (input.starts_with('D')) Require(owns("dances"), "dances must be bought");

    Message relayed("in", player.Name, input);
    if (message.Count() > 1) {
        // Checked before the position is stored, so a refused message leaves the player where he
        // was.
        Require(std::isfinite(message.GetFloat(1)), "the value is not finite");
        player.Position = message.GetVec3(2);
        relayed.Add(message.GetFloat(1), player.Position);
    }
    player.ToOthers(relayed);
}

/// Any other type would let one client speak with the server's voice.
void Bounce(Player& player, const Message& message) {
    // [0] the type to send on, the rest its values. Only the listed types pass, and eating must
    // name the sender himself in [1].
    const std::string& type = message.GetString(0);
    Require(IsIn(type, {"eatAnim", "trapTrig", "exBridge"}), "that type is not relayed");
    if (type == "eatAnim") Require(message.GetString(1) == player.Name, "it names another player");
    player.ToOthers(Message(type).AddValuesOf(message, 1));
}

}  // namespace

void AddPresence(World& world) {
    world.Online.Entered.Add(Enter);
    world.Online.Leaving.Add(Leave);
    world.Online.SignedIn.Add([](Player& player) { player.Sheet().LastSignIn.Set(FormatUtc(player.TheWorld.Utc())); });
    world.On("p", ReportPosition);
    world.On("in", RelayInput);
    world.On("*b", Bounce);
    // Relayed only when it comes from the master; from another player it is dropped without a
    // refusal.
    world.On("oD", [](Player& player, const Message& message) {
        if (player.IsMaster()) player.ToOthers(message);
    });
    world.Ignore("fps");
}

}  // namespace vh::server
