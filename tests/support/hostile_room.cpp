/*
 * Turns a string of bytes into play against a test server: a place, changes to stored rows, a
 * window to open, then messages, waits and perhaps a lost connection. Play reads the bytes through
 * InputReader, whose helpers give a meaning to whatever comes, and Enter supplies a signed-in game
 * that is reused between inputs. The messages do not come from the server but are posted into the
 * game's mailbox, and frames are run so that the game deals with them. The outcome holds the
 * number of logged errors and whether the game ended in an acceptable state.
 */
#include "support/hostile_room.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backend/message.h"
#include "engine/base/mailbox.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_game.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// The scenes in which an input may play: the village, an open area, and the ring where players fight.
struct Place {
    int Area;
    Vec3 Arrival;
};
// The order ties each entry to an account: index 0 is Fuzz1 in area 1, index 2 is Fuzz3 in area 4.
// The constructor and Enter both build the name from the index plus one, so they have to agree.
constexpr Place Places[] = {{1, {4.7f, 2, 13.4f}}, {2, {0, 1.5f, 10}}, {4, {-2, 1.5f, 12}}};

/// A game is made again after so many inputs, or once it holds so many objects, so that what earlier inputs spawned
/// does not pile up without end.
constexpr int InputsPerGame = 400;
// Looked at only between inputs, so a single input may go beyond it.
constexpr std::size_t MostObjects = 20000;
/// Frames that one input may ask to wait, in all.
constexpr int MostFramesWaited = 90;

// Bytes of a message that are not a type of the table.
constexpr std::uint8_t WaitFrames = 0xFF;
constexpr std::uint8_t HangUp = 0xFE;
// The three highest byte values are tested before the type table is used, so the table can reach
// at most 253 types, by the bytes 0 to 252.
constexpr std::uint8_t AnyType = 0xFD;

/// Stored rows that windows and the game read while playing, with the names that they look for in them.
struct StoredRow {
    const char* Table;
    const char* Key;
};
constexpr StoredRow Rows[] = {{"Guilds", "Hostile Guild"}, {"PlayerObjects", "Rival"}, {"OtherData", "Rival"},
                              {"WalletUsers", "Fuzz1"},    {"FameRecords", "Fuzz1"},   {"PMs", "Fuzz1"},
                              {"VendedItems", "Rival"},    {"DonationDates", "Fuzz1"}, {"Banks", "Fuzz1"}};
constexpr const char* RowNames[] = {
    "guild",    "lvl",     "coin",     "items", "friends",  "perms", "members", "leader", "description", "flag",
    "emeralds", "hallDon", "share",    "time",  "username", "level", "xp",      "p",      "d",           "m",
    "log",      "ev",      "i",        "weap",  "helm",     "shir",  "pant",    "boot",   "acc",         "guildC",
    "name",     "price",   "itemName", "dates", "png",      "count", "chief",   "rules",  "messages",    "fame"};

/// Reads an input and runs out into zeros, so that every input means something.
class InputReader {
public:
    explicit InputReader(ByteSpan bytes) : Data(bytes) {}

    bool AtEnd() const { return Offset >= Data.size(); }
    // At the end it gives 0 without moving on, so a read past the end is harmless and Offset stays
    // where it is.
    std::uint8_t Byte() { return AtEnd() ? 0 : Data[Offset++]; }
    template <class Number>
    Number Read() {
        // Missing bytes become zeros and the pattern is copied as it is. With only 01 02 left, a
        // 32-bit number becomes 01 02 00 00, which is 513 on a little-endian machine.
        // Floating-point results may be infinite or not a number.
        std::uint8_t raw[sizeof(Number)] = {};
        for (std::uint8_t& byte : raw) byte = Byte();
        Number value;
        std::memcpy(&value, raw, sizeof value);
        return value;
    }
    Bytes Take(std::size_t count) {
        // Cuts the count to what is left: with 10 bytes and Offset 7, a request for 5 gives 3. The
        // inner min keeps the subtraction from going below zero, which would wrap to a huge size.
        count = std::min(count, Data.size() - std::min(Offset, Data.size()));
        Bytes taken(Data.begin() + static_cast<std::ptrdiff_t>(Offset),
                    Data.begin() + static_cast<std::ptrdiff_t>(Offset + count));
        Offset += count;
        return taken;
    }
    std::string Text() {
        // One byte of length, then the text, so at most 255 bytes. They may hold zeros or invalid
        // UTF-8.
        const Bytes bytes = Take(Byte());
        return {bytes.begin(), bytes.end()};
    }
    /// Stored texts are whole characters: each byte beyond ASCII becomes one of two letters.
    std::string StoredText() {
        // 0xC3 is odd and gives U+00E9, 0xC4 is even and gives U+4E16. Each input byte thus yields
        // one character.
        std::string text;
        for (const char byte : Text())
            text += static_cast<unsigned char>(byte) < 0x80 ? std::string(1, byte) : byte & 1 ? "\u00e9" : "\u4e16";
        return text;
    }

private:
    ByteSpan Data;
    std::size_t Offset = 0;
};

/// A picture's first bytes, with the size that the input gives, so that decoding gets past the signature.
Bytes Picture(InputReader& input) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 8; ++i) png.push_back(input.Byte());
    png.push_back(8);
    png.push_back(6);
    // The length is read before the bytes it governs: two bytes modulo 2048, so at most 2047.
    // Fewer follow if the input ends, and the picture then breaks off early.
    const Bytes rest = input.Take(input.Read<std::uint16_t>() % 2048);
    png.insert(png.end(), rest.begin(), rest.end());
    return png;
}

void AddValue(Message& message, InputReader& input) {
    using Code = Message::MessageDataType;
    // One byte modulo 10 picks the kind, and the kind decides how many further bytes are read.
    // There is no default, so a code that matches none of the cases would add no value.
    switch (static_cast<Code>(input.Byte() % 10)) {
        case Code::STRING: return void(message.Add(input.Text()));
        case Code::INT: return void(message.Add(input.Read<std::int32_t>()));
        case Code::UINT: return void(message.Add(input.Read<std::uint32_t>()));
        case Code::FLOAT: return void(message.Add(input.Read<float>()));
        case Code::DOUBLE: return void(message.Add(input.Read<double>()));
        case Code::BOOL: return void(message.Add(input.Byte() != 0));
        case Code::BYTE_ARRAY: return void(message.Add(input.Take(input.Read<std::uint16_t>() % 4096)));
        // The wire has no such values, so this code stands for a picture.
        case Code::LONG: return void(message.Add(Picture(input)));
        case Code::BYTE: return void(message.Add(input.Byte()));
        case Code::USHORT: return void(message.Add(input.Read<std::uint16_t>()));
    }
}

server::Row::Value RowValue(InputReader& input) {
    switch (input.Byte() % 6) {
        case 0: return input.StoredText();
        case 1: return input.Read<double>();
        case 2: return static_cast<double>(input.Read<std::int16_t>());
        // A random pattern of eight bytes is seldom an ordinary number, so this kind gives whole
        // numbers from -32768 to 32767.
        case 3: return input.Byte() % 2 == 1;
        case 4: return Picture(input);
        default: {
            server::Row map;
            for (int count = input.Byte() % 4; count > 0; --count) {
                const std::string name = RowNames[input.Byte() % std::size(RowNames)];
                if (input.Byte() % 2) {
                    map.Set(name, input.StoredText());
                } else if (const double number = input.Read<double>(); std::isfinite(number)) {
                    // A number that is not finite is left out here, so it does not cost the whole
                    // nested row its place in the store. Kind 1 above passes such a number on and
                    // leaves the refusal to the store.
                    map.SetNumber(name, number);
                }
            }
            return map;
        }
    }
}

}  // namespace

// One running game and the account that it plays as. It is kept between inputs, and Inputs counts
// those that it has been given.
struct HostileRoom::Scene {
    std::string Name;
    std::unique_ptr<TestGame> Game;
    int Inputs = 0;

    // Asks about whichever game is current, not about the Game member, so MakeCurrent has to come
    // first.
    bool InArea() const { return NetworkService::IsPrimaryConnected() && MainUI::TheMainUI(); }
    bool ShowsNotice() const { return Scenes::Find("Assets/Scenes/Disconnected") != nullptr; }
};

// One server is shared by all the games. Each place gets an account already stationed in its area;
// Rival is only an account, whose rows stand for those of another player. The scenes are left
// empty here and made when an input first picks their place.
HostileRoom::HostileRoom() : Server(std::make_unique<TestServer>()) {
    for (std::size_t i = 0; i < std::size(Places); ++i) {
        const std::string name = "Fuzz" + std::to_string(i + 1);
        Server->AddCharacter(name);
        Server->Grant(name,
                      {.Level = 30, .Coins = 100000, .Emeralds = 50, .Items = {"apple:5"}, .Area = Places[i].Area});
    }
    Server->AddCharacter("Rival");
    Scenes.resize(std::size(Places));
}

// Stands here because destroying the held scenes needs the full definition of Scene.
HostileRoom::~HostileRoom() = default;

// Play picks from this by a byte modulo its 128 entries, so 3 and 131 both mean bargainBuySuccess.
// Inserting or removing an entry therefore changes what the same input does. The spellings
// cosmeticChange and cosmeticchange are two different types.
const std::vector<std::string>& HostileRoom::MessageTypes() {
    // Every type that some part of the game looks for, whether it comes from the room or from another client.
    static const std::vector<std::string> types = {"abilityIncDecr",
                                                   "aCount",
                                                   "adminMsg",
                                                   "bargainBuySuccess",
                                                   "bargainSellSuccess",
                                                   "bCount",
                                                   "binChange",
                                                   "chat",
                                                   "chatOffline",
                                                   "chatOnline",
                                                   "chosen",
                                                   "colBatt",
                                                   "colorize",
                                                   "cosmeticChange",
                                                   "cosmeticchange",
                                                   "createDrone",
                                                   "dances",
                                                   "debugPings",
                                                   "detonate",
                                                   "dmgObj",
                                                   "dmgObjInfo",
                                                   "dmgP",
                                                   "e",
                                                   "eatAnim",
                                                   "eDmg",
                                                   "eHeal",
                                                   "*emailChanged",
                                                   "emVendChange",
                                                   "endBurn",
                                                   "endLeafG",
                                                   "exBridge",
                                                   "fameGot",
                                                   "ffDmged",
                                                   "fField",
                                                   "fFieldEnd",
                                                   "fFieldNearEnd",
                                                   "fLogOff",
                                                   "fLogOn",
                                                   "frozen",
                                                   "gateSync",
                                                   "gMsg",
                                                   "gotAnnounce",
                                                   "gotBBoard",
                                                   "gotOutputs",
                                                   "guildChNum",
                                                   "guildCreated",
                                                   "guildCreateFailed",
                                                   "guildJoin",
                                                   "guildMsg",
                                                   "gXP",
                                                   "hasCMag",
                                                   "*hb",
                                                   "heal",
                                                   "iceGyroidSpit",
                                                   "iFromDrone",
                                                   "iFromE",
                                                   "in",
                                                   "interact",
                                                   "iRemove",
                                                   "itemEquipped",
                                                   "itemGiven",
                                                   "*joinDataConfirm",
                                                   "joinGChat",
                                                   "killDrone",
                                                   "KOTHtick",
                                                   "leafG",
                                                   "leaveGChat",
                                                   "leftGuild",
                                                   "miss",
                                                   "mp",
                                                   "mPos",
                                                   "myTState",
                                                   "newI",
                                                   "notify",
                                                   "oD",
                                                   "p",
                                                   "pD",
                                                   "pFireElec",
                                                   "pJoin",
                                                   "pJoinSkills",
                                                   "playDrums",
                                                   "pLeft",
                                                   "pm",
                                                   "pointsReset",
                                                   "postInfo",
                                                   "pPois",
                                                   "preGuildChat",
                                                   "pvMoreItemsBuy",
                                                   "rage",
                                                   "rageEnd",
                                                   "reflect",
                                                   "removeE",
                                                   "revived",
                                                   "rideE",
                                                   "rideESync",
                                                   "*roomExists",
                                                   "shareTotals",
                                                   "shout",
                                                   "shrapnel",
                                                   "skillDown",
                                                   "skillReset",
                                                   "skillUp",
                                                   "spawnDDrone",
                                                   "stBurn",
                                                   "stopDrums",
                                                   "tAccepted",
                                                   "tDeclined",
                                                   "tMsg",
                                                   "tradeFailed",
                                                   "tradeFinal",
                                                   "tradeFinished",
                                                   "tradeReqAcc",
                                                   "tradeReqDec",
                                                   "tradeWith",
                                                   "trapTrig",
                                                   "unchosen",
                                                   "unfrozen",
                                                   "unRideE",
                                                   "vendEFail",
                                                   "vendEmBuyFail",
                                                   "vendEmBuySuccess",
                                                   "vendESuccess",
                                                   "vendorIGive",
                                                   "vendorIRemove",
                                                   "voruEnemy",
                                                   "winnerKOTH",
                                                   "xantisWeap",
                                                   "xp"};
    return types;
}

// Template names for Play, which takes one byte modulo 32: 0 opens nothing, 1 is ItemMenu and 31
// is WalletMenu.
const std::vector<std::string>& HostileRoom::Windows() {
    static const std::vector<std::string> windows = {"ItemMenu",
                                                     "TradeMenu",
                                                     "ShopMenu",
                                                     "GuildsMenu",
                                                     "FriendMenu",
                                                     "BankMenu",
                                                     "SkillsMenu",
                                                     "CharacterMenu",
                                                     "MapMenu",
                                                     "FameMenu",
                                                     "BillboardMenu",
                                                     "ColorizeMenu",
                                                     "CreateAnnouncementMenu",
                                                     "CreateGuildMenu",
                                                     "DonationDatesMenu",
                                                     "EmeraldVendorBuyMenu",
                                                     "EmeraldVendorSellMenu",
                                                     "GuildFeaturesMenu",
                                                     "GuildFlagMenu",
                                                     "GuildGroupChatMenu",
                                                     "GuildMemberMenu",
                                                     "GuildPermissionsMenu",
                                                     "HallOfFameDonationMenu",
                                                     "ItemInfoMenu",
                                                     "NPCChatMenu",
                                                     "OptionsMenu",
                                                     "ReviveMenu",
                                                     "ShoutMenu",
                                                     "UpgradeItemMenu",
                                                     "VorupediaMenu",
                                                     "WalletMenu"};
    return windows;
}

// Reuses the running game of a place while it is young, small and still in its area, and otherwise
// signs in with a new one. Reuse saves the sign-in, at the price that earlier inputs can leave
// traces in the game.
HostileRoom::Scene& HostileRoom::Enter(std::size_t index) {
    std::unique_ptr<Scene>& scene = Scenes[index];
    if (scene && scene->Game) {
        // Comes before the questions below, since the object count and InArea refer to the current
        // run.
        scene->Game->MakeCurrent();
        // Play adds one to Inputs after this, so a game gets inputs while the count is 0 to 399,
        // 400 in all.
        const bool fresh = scene->Inputs < InputsPerGame && World::OfThisRun().ObjectCount() < MostObjects;
        if (fresh && scene->InArea()) return *scene;
    }
    // The old game is destroyed by this assignment, before the new one is made, so the two do not
    // hold the same account at once.
    scene = std::make_unique<Scene>();
    scene->Name = "Fuzz" + std::to_string(index + 1);
    scene->Game = std::make_unique<TestGame>();
    Server->EnterArea(*scene->Game, scene->Name, Places[index].Area, Places[index].Arrival);
    // The failed scene stays in its slot, but since it is not in its area, the next Enter makes it
    // again.
    if (!scene->InArea()) throw GameError("{} could not enter area {}.", scene->Name, Places[index].Area);
    return *scene;
}

// Reads, in this order, a place, up to three row changes, a window and then messages until the
// bytes end. For example 00 00 01 03 00 plays in the village, changes no row, opens ItemMenu and
// posts one bargainBuySuccess without values.
HostileRoom::Outcome HostileRoom::Play(ByteSpan bytes) {
    InputReader input(bytes);
    Scene& scene = Enter(input.Byte() % Scenes.size());
    TestGame& game = *scene.Game;
    ++scene.Inputs;

    Outcome outcome;
    // Made after Enter, so errors logged while signing in are not counted. It refers to outcome,
    // which is declared before it and so outlives it.
    const LogSink count([&](const LogEntry& entry) { outcome.LoggedErrors += entry.Level == LogLevel::Error; });

    std::vector<std::pair<StoredRow, server::Row>> before;
    for (int count = input.Byte() % 4; count > 0; --count) {
        const StoredRow row = Rows[input.Byte() % std::size(Rows)];
        const std::string name = RowNames[input.Byte() % std::size(RowNames)];
        // The value is read from the input even if the store then refuses it, so the bytes that
        // follow keep their meaning.
        const server::Row::Value value = RowValue(input);
        before.emplace_back(row, Server->ReadRow(row.Table, row.Key));
        // What the store refuses to hold, such as a number that is not finite, no database reply could carry.
        try {
            Server->Run([&](server::World& world) { return world.Rows.Open(row.Table, row.Key).Set(name, value), 0; });
        } catch (const std::exception&) {
        }
    }

    Ref<Object> window;
    if (const std::size_t choice = input.Byte() % (Windows().size() + 1); choice > 0) {
        // If Instantiate throws, the assignment does not happen and window stays empty, which the
        // clean-up at the end checks.
        Guard("opening a window",
              [&] { window = Instantiate(Windows()[choice - 1], Placement(MainUI::TheMainUI()->TheObject())); });
        game.RunOwnFrames(1);
    }

    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const std::shared_ptr<Mailbox> mailbox = Mailbox::OfThisRun();
    int waited = 0;
    bool hungUp = false;
    while (!input.AtEnd() && !hungUp) {
        const std::uint8_t choice = input.Byte();
        if (choice == WaitFrames) {
            // Each wait asks for 0 to 29 frames and all waits share 90. After 80, a byte of 59
            // asks for 29 and gets 10; once the 90 are used up, waits run no frames.
            const int frames = std::min<int>(input.Byte() % 30, MostFramesWaited - waited);
            game.RunOwnFrames(frames);
            waited += frames;
            continue;
        }
        // The room drops the connection, as when the server goes down; twice the byte, since the game must then sign in
        // again. Only this game's connection, since the others would have to sign in again too.
        if (choice == HangUp && input.Byte() == HangUp) {
            try {
                Server->With(scene.Name, [](server::Player& player) { return player.Connection->Close(), 0; });
            } catch (const std::exception&) {
                // Already gone, by what the input said before.
            }
            hungUp = true;
            continue;
        }
        // After AnyType the type is a text from the input, which may be empty or one that the game
        // does not know.
        Message message(choice == AnyType ? input.Text() : MessageTypes()[choice % MessageTypes().size()]);
        for (int count = input.Byte() % 12; count > 0; --count) AddValue(message, input);
        // What cannot be framed never reaches the game, as no server could send it.
        if (!Message::CanSerialize(message)) continue;
        // The message goes through its wire form and back, so the game gets the values as decoding
        // gives them rather than as they were built.
        for (Message& received : Message::FindFullMessages(Message::Serialize(message)).Messages) {
            // Delivery waits until the game next empties its mailbox, by which time the service
            // may be gone; hence the look at service inside. Messages with no wait between them
            // are posted without a frame in between.
            mailbox->Post([service, received = std::move(received)] {
                if (service) service->Dispatch(received);
            });
        }
    }
    // Gives the last messages time to be handled, since the loop may end right after posting them.
    game.RunOwnFrames(2);
    if (window) {
        window->DestroyObject();
        game.RunOwnFrames(1);
    }

    for (const auto& [row, saved] : before) {
        Server->Run([&](server::World& world) { return world.Rows.Open(row.Table, row.Key) = saved, 0; });
    }

    // The result is not used here, because Sound looks for the notice itself.
    if (hungUp) static_cast<void>(game.WaitUntil([&] { return scene.ShowsNotice(); }, 5));
    outcome.Disconnected = !scene.InArea();
    // Losing the connection is allowed, but then the notice must be shown or the main interface be
    // gone; an interface left standing with neither connection nor notice makes this false. A game
    // still in its area counts as sound whatever it has logged, which LoggedErrors tells
    // separately.
    outcome.Sound = outcome.Disconnected ? scene.ShowsNotice() || !MainUI::TheMainUI() : true;
    return outcome;
}

}  // namespace vh::test
