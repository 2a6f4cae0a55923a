// The billboards of an area: each shows the picture of whoever rented it last, for a week. A picture comes from a
// player, so it is measured before it is decoded, and kept only when it decodes to no more than a board shows.
#include <fmt/format.h>

#include "engine/render/image.h"
#include "localserver/families/families.h"
#include "localserver/records/wallet.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr const char* RentalItem = "billboard rental";
constexpr std::int32_t RentalPrice = 25;
constexpr double RentalSeconds = 7 * 24 * 3600.0;
/// The picture of a board, in pixels.
constexpr int BoardWidth = 284, BoardHeight = 134;

/// A board's picture and its rental, keyed by area and board number as "1/2".
struct BillboardRental : Record {
    static constexpr std::string_view Table = "private/Billboards";

    Attribute<Bytes> Png{Data, "png"};
    Attribute<std::string> Renter{Data, "renter"};
    /// Seconds since the epoch, in coordinated universal time.
    Attribute<double> Until{Data, "until"};
};

std::string BoardKey(int area, std::uint8_t number) { return fmt::format("{}/{}", area, number); }

double UtcSeconds(const World& world) { return std::chrono::duration<double>(world.Utc().time_since_epoch()).count(); }

bool IsRented(const World& world, const BillboardRental& board) {
    return board.Exists() && !board.Png().empty() && board.Until() > UtcSeconds(world);
}

bool AreaHasBoard(int area, std::uint8_t number) {
    const std::string name = fmt::format("billboard{}", number);
    for (const PlacedComponent& board : Content::Find(area, "Billboard")) {
        if (board.ObjectName == name) return true;
    }
    return false;
}

/// [0] the board's number: the picture that it shows, or nothing.
void SendBoard(Player& player, const Message& message) {
    const std::uint8_t number = message.GetByte(0);
    const auto board = player.TheWorld.Rows.Get<BillboardRental>(BoardKey(player.CurrentRoom().Area, number));
    player.Send("gotBBoard", number, IsRented(player.TheWorld, board) ? board.Png() : Bytes());
}

/// [0] the picture as PNG, [1] the board's number. The room sees the new picture at once.
void RentBoard(Player& player, const Message& message) {
    const Bytes& png = message.GetByteArray(0);
    const std::uint8_t number = message.GetByte(1);
    Room& room = player.CurrentRoom();
    Require(AreaHasBoard(room.Area, number), "there is no such board here");
    const std::optional<PixelRect> size = Image::Measure(png);
    Require(size && size->Width <= BoardWidth && size->Height <= BoardHeight, "that picture does not fit a board");
    Require(Image::Decode(png, std::max(BoardWidth, BoardHeight)).has_value(), "that is no picture");
    const auto board = player.TheWorld.Rows.Get<BillboardRental>(BoardKey(room.Area, number));
    Require(!IsRented(player.TheWorld, board), "that board is taken");
    PayEmeraldsFor(player.TheWorld.Rows, player.Name, RentalItem);
    board.Png.Set(png);
    board.Renter.Set(player.Name);
    board.Until.Set(UtcSeconds(player.TheWorld) + RentalSeconds);
    room.ToAll("gotBBoard", number, png);
}

/// The vending stand's notice on the first board of the village: a coin on a green field under a striped awning.
Bytes StandNotice() {
    Image picture(BoardWidth, BoardHeight, Pixel::From(Color{0.36f, 0.6f, 0.33f, 1}));
    const Pixel awning[] = {Pixel::From(Color{0.9f, 0.3f, 0.3f, 1}), Pixel::From(Color{0.97f, 0.93f, 0.82f, 1})};
    for (int stripe = 0; stripe * 20 < BoardWidth; ++stripe) {
        picture.Fill({stripe * 20, BoardHeight - 34, 20, 34}, awning[stripe % 2]);
    }
    const Pixel gold = Pixel::From(Color{1, 0.8f, 0.27f, 1}), rim = Pixel::From(Color{0.55f, 0.36f, 0.12f, 1});
    for (int y = -34; y <= 34; ++y) {
        for (int x = -34; x <= 34; ++x) {
            const int distance = x * x + y * y;
            if (distance <= 34 * 34) picture.Set(BoardWidth / 2 + x, 50 + y, distance >= 28 * 28 ? rim : gold);
        }
    }
    picture.Fill({BoardWidth / 2 - 4, 32, 8, 36}, rim);
    const std::vector<std::uint8_t> png = picture.EncodePng();
    return Bytes(png.begin(), png.end());
}

}  // namespace

void AddBillboards(World& world) {
    world.On("getBBoard", SendBoard);
    world.On("buyBillboard", RentBoard);
    world.Seed("billboards", [&world](Store& rows) {
        rows.Get<WalletPrice>(RentalItem).Emeralds.Set(RentalPrice);
        // The stand keeps its notice up for as long as the world lasts; the second board is free to rent.
        const auto notice = rows.Get<BillboardRental>(BoardKey(1, 1));
        notice.Png.Set(StandNotice());
        notice.Renter.Set("Brindle");
        notice.Until.Set(UtcSeconds(world) + 100 * 365 * 24 * 3600.0);
    });
}

}  // namespace vh::server
