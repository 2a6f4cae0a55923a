/*
 * Calls the static helpers of the emerald screens directly, with no window, game or server behind
 * them. The cases cover the sentence for a lot, the reading of typed amounts, the fame breakdown
 * filled in from a message, and the donation schedule laid out as parallel columns of dates, times
 * and areas. The schedule cases take their moments from one helper fixed to January 2027.
 */
#include "backend/message.h"
#include "screens/emeralds/donation_dates_menu.h"
#include "screens/emeralds/emerald_amounts.h"
#include "screens/emeralds/emerald_vendor_buy_menu.h"
#include "screens/emeralds/fame_menu.h"

namespace vh::test {
namespace {

// The conversion is dereferenced unchecked, so pass only dates and times that exist.
UtcTime At(int day, int hour, int minute = 0) {
    return *DateTime{.Year = 2027, .Month = 1, .Day = day, .Hour = hour, .Minute = minute}.ToUtc();
}

TEST(EmeraldMarket, ALotReadsInTheSingularAndTheTotalIsNotCutTo32Bits) {
    EXPECT_EQ(EmeraldVendorBuyMenu::DescribeLot(1, 500, 1),
              "1 emerald for sale at 500 each.\n\nAmount to buy: 1\n\nTotal cost: 500");
    // Two at 4,000,000,000 make 8,000,000,000, which a 32-bit product would wrap to 3,705,032,704.
    EXPECT_EQ(EmeraldVendorBuyMenu::DescribeLot(60000, 4000000000u, 2),
              "60,000 emeralds for sale at 4,000,000,000 each.\n\nAmount to buy: 2\n\nTotal cost: 8,000,000,000");
}

TEST(EmeraldMarket, TypedAmountsBeyond32BitsAreNoAmountAtAll) {
    const struct {
        std::string_view Typed;
        std::optional<std::uint32_t> Read;
    } cases[] = {{"50", 50},         {" 1,000 ", 1000}, {"2e3", 2000}, {"50.0", 50}, {"4294967295", 4294967295u},
                 {"4294967296", {}}, {"50.5", {}},      {"-3", {}},    {"", {}},     {"ten", {}}};
    // 4294967295 is the largest 32-bit value; one more must read as nothing instead of wrapping to
    // 0.
    for (const auto& [typed, read] : cases) EXPECT_EQ(ParseAnyUInt32(typed), read) << typed;
    EXPECT_EQ(WithoutLeadingMinus("-25"), "25");
}

TEST(Fame, TheBreakdownFillsThePlaceholdersAndRaisesTheFrValue) {
    const Message fameGot("fameGot", std::uint16_t{50}, 1250u, std::uint16_t{25}, std::uint16_t{28}, std::uint16_t{3},
                          std::uint16_t{100}, std::uint16_t{14}, 1464u);
    // The message carries 100 for $fr but 108 is shown; with 108 the parts 50, 1250, 25, 28 and 3
    // add up to the total of 1464.
    EXPECT_EQ(FameMenu::FillIn("$levelFame $fFame $fr $guildFame $shoutFame $shouts $statueFame $totalFame", fameGot),
              "50 1250 108 25 28 14 3 1464");
}

TEST(DonationSchedule, DaysAreKeyedAsTheRowsAreAndTimesReadInEitherClock) {
    EXPECT_EQ(DonationDatesMenu::DayKey(At(5, 23)), "1/5/2027");
    EXPECT_EQ(DonationDatesMenu::ParseDrop("1/5/2027", "18:30"), At(5, 18, 30));
    EXPECT_EQ(DonationDatesMenu::ParseDrop("1/5/2027", "6:30 PM"), At(5, 18, 30));
    EXPECT_EQ(DonationDatesMenu::ParseDrop("1/5/2027", "12:05 AM"), At(5, 0, 5));
    for (const char* bad : {"25:00", "soon", "13:00 PM"})
        EXPECT_FALSE(DonationDatesMenu::ParseDrop("1/5/2027", bad)) << bad;
    EXPECT_FALSE(DonationDatesMenu::ParseDrop("2/30/2027", "10:00"));
}

TEST(DonationSchedule, OnlyPassedDropsAreLeftOutAndAWeekAtMostIsListed) {
    std::map<UtcTime, std::uint16_t> drops;
    // Each area number equals its day, so the areas column tells which days were listed.
    for (int day = 1; day <= 9; ++day) drops[At(day, 18)] = static_cast<std::uint16_t>(day);

    const auto ahead = DonationDatesMenu::Columns(drops, At(1, 12), true, 0);
    EXPECT_EQ(ahead[0], "dates\nJanuary 1\nJanuary 2\nJanuary 3\nJanuary 4\nJanuary 5\nJanuary 6\nJanuary 7");
    EXPECT_EQ(ahead[2], "areas\n1\n2\n3\n4\n5\n6\n7");

    const auto later = DonationDatesMenu::Columns(drops, At(3, 12), true, 0);
    EXPECT_EQ(later[2], "areas\n3\n4\n5\n6\n7\n8\n9") << "Two passed drops both go.";

    const std::map<UtcTime, std::uint16_t> few = {{At(4, 18), 1}, {At(5, 9, 5), 2}};
    EXPECT_EQ(DonationDatesMenu::Columns(few, At(1, 0), true, 0)[2], "areas\n1\n2") << "Nothing ahead is dropped.";

    // An offset of -600 minutes moves 9:05 on January 5 back to 23:05 on January 4, so both rows
    // get the same date.
    const auto local = DonationDatesMenu::Columns(few, At(1, 0), false, -600);
    EXPECT_EQ(local[1], "your time\n8:00 AM\n11:05 PM");
    EXPECT_EQ(local[0], "dates\nJanuary 4\nJanuary 4");
    EXPECT_EQ(DonationDatesMenu::Columns(few, At(1, 0), true, 0)[1], "server time\n6:00 PM\n9:05 AM");
}

}  // namespace
}  // namespace vh::test
