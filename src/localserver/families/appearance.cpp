// The paid changes to a character's looks and to the frame of its window.
#include "localserver/families/appearance.h"

#include "core/stats/visual_only_stat.h"
#include "localserver/families/families.h"
#include "localserver/records/wallet.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

namespace Looks = VisualOnlyStat;

constexpr const char* LooksItem = "cosmeticchange";
constexpr const char* MenuItem = "custom menu";
// PayEmeraldsFor gets only an item's name, so these numbers matter to a purchase only through the
// price rows seeded below.
constexpr int LooksPrice = 20, MenuPrice = 15;
constexpr int MenuColorCount = 8;

// The looks are checked before the payment, so impossible ones cost nothing. LooksAreFree is not
// asked, since wallet-only styles may be had here.
void ChangeLooks(Player& player, const Message& message) {
    const Bytes& looks = message.GetByteArray(0);
    Require(LooksExist(looks), "there are no such looks");
    PayEmeraldsFor(player.TheWorld.Rows, player.Name, LooksItem);
    player.Sheet().Looks.Set(looks);
    player.ToAll("cosmeticChange", player.Name, looks);
}

void BuyMenu(Player& player, const Message& message) {
    // Colours run from 0 to 7.
    Require(message.GetByte(1) < MenuColorCount, "there is no such colour");
    PayEmeraldsFor(player.TheWorld.Rows, player.Name, MenuItem);
    player.Sheet().MenuStyle.Set(message.GetByte(0));
    player.Sheet().MenuColor.Set(message.GetByte(1));
}

}  // namespace

bool LooksExist(const Bytes& looks) {
    // The bound is inclusive, so each enumerator named below must stay the last of its range; one
    // added after it would be refused.
    const auto upTo = [&](std::size_t index, auto last) { return looks[index] <= static_cast<int>(last); };
    // The size is tested first, which keeps the indexing within bounds for a shorter array.
    return looks.size() == 6 && upTo(0, Looks::HairType::Powerful) && upTo(1, Looks::HairColorName::Pink) &&
           upTo(2, Looks::Eyes::Round) && upTo(3, Looks::SkinColor::Dark) && upTo(4, Looks::HeadType::Round) &&
           upTo(5, Looks::BeardType::Thin_Mustache);
}

// Reads the first two bytes without a size check, so LooksExist has to come first, as it does at
// sign-up. Only hair and hair colour can make looks unavailable to a new character.
bool LooksAreFree(const Bytes& looks) {
    return !IsIn(static_cast<Looks::HairType>(looks[0]), Looks::WalletOnlyHairStyles) &&
           !IsIn(static_cast<Looks::HairColorName>(looks[1]), Looks::WalletOnlyHairColors);
}

void AddAppearance(World& world) {
    world.Seed("appearance prices", [](Store& rows) {
        rows.Get<WalletPrice>(LooksItem).Emeralds.Set(LooksPrice);
        rows.Get<WalletPrice>(MenuItem).Emeralds.Set(MenuPrice);
    });
    world.On("cosmeticChange", ChangeLooks);
    world.On("customMenuBuy", BuyMenu);
}

}  // namespace vh::server
