/*
 * Covers the base library: numbers, texts, containers, events, delayed calls, routines and the
 * state kept for each run. The plain conversions are checked by value alone, while whatever
 * depends on time runs inside a TestGame, whose frames drive it. Worker owns the calls and
 * routines under test and keeps one list for frame numbers and results alike, so a single
 * comparison shows both what ran and when.
 */
#include "engine/base/byte_reader.h"
#include "engine/base/numbers.h"
#include "engine/base/operation.h"
#include "engine/base/ordered_map.h"
#include "engine/base/time.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

// Values out of range stop at the nearest limit and NAN becomes 0, where a plain cast would be
// undefined. Parsing refuses such input instead of clamping it: 256 and -1 do not fit eight
// unsigned bits.
TEST(Numbers, ConversionsAreDefinedEverywhere) {
    EXPECT_EQ(Truncate<int>(-1.9), -1);
    EXPECT_EQ(Truncate<int>(1e30), INT32_MAX);
    EXPECT_EQ(Truncate<std::uint32_t>(-5), 0u);
    EXPECT_EQ(Truncate<int>(NAN), 0);
    EXPECT_EQ(RoundToEven(2.5), 2);
    EXPECT_EQ(RoundToEven(3.5), 4);
    EXPECT_EQ(Parse<int>(" +12 "), 12);
    for (const char* bad : {"", "1.5", "12a", "256", "-1", "+-1"}) EXPECT_FALSE(Parse<std::uint8_t>(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(Parse<float>(bad)) << bad;
}

// Rounding comes before grouping, so 999.6 gains a comma, and -0.2 loses its sign. A half rounds
// up to 3 here, unlike in RoundToEven.
TEST(Numbers, Formats) {
    const std::pair<double, const char*> grouped[] = {{0, "0"},   {-0.2, "0"},           {999.6, "1,000"},
                                                      {2.5, "3"}, {-123456, "-123,456"}, {1234567, "1,234,567"}};
    for (const auto& [number, text] : grouped) EXPECT_EQ(FormatGrouped(number), text);
    EXPECT_EQ(FormatShortest(50.0), "50");
    EXPECT_EQ(FormatShortest(0.1f), "0.1");
    EXPECT_EQ(FormatUpTo(100.004, 2), "100");
}

// A broken byte counts as one character. In titles an apostrophe starts no new word, and a word in
// capitals throughout stays as it is.
TEST(Texts, CountCharactersAndSurviveBrokenBytes) {
    EXPECT_EQ(CharacterCount("añ\xff€"), 4u);
    EXPECT_EQ(Substring("añb€", 1, 2), "ñb");
    EXPECT_EQ(Substring("ab", 5), "");
    EXPECT_EQ(ToAscii("añ\xe2"), "a??");
    EXPECT_EQ(ToTitleCase("ooze horror's bIG UFO"), "Ooze Horror's Big UFO");
}

TEST(OrderedMap, KeepsItsOrderAcrossChanges) {
    OrderedMap<std::string, int> map{{"z", 1}, {"m", 2}, {"a", 3}};
    map.Remove("z");
    map["m"] = 4;
    map["z"] = 5;
    EXPECT_THAT(map, ElementsAre(std::pair("m", 4), std::pair("a", 3), std::pair("z", 5)));
}

// After two bytes one is left, too few for another pair. The huge count would wrap round if it
// were added to the position, so the check has to hold without that sum.
TEST(ByteReader, NeverReadsPastTheEnd) {
    const Bytes bytes{1, 2, 3};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<std::uint16_t>(), 0x0201);
    EXPECT_THROW(reader.Read<std::uint16_t>(), GameError);
    EXPECT_THROW(reader.Take(SIZE_MAX), GameError);
}

// The outer raise goes on after its event is gone, so the last listener hears 1 from the inner
// raise and then 0. The fault in the inner raise is logged and does not keep later listeners from
// their turn; the listener added meanwhile hears neither raise.
TEST(Event, MayBeChangedRaisedAndDestroyedWhileItRuns) {
    TestGame game;
    auto event = std::make_unique<Event<int>>();
    Owner first, removed, last;
    std::vector<int> heard;
    event->Add(&first, [&](int depth) {
        if (depth > 0) throw GameError("inner fault");
        event->Remove(&removed);
        event->Add(&first, [&] { heard.push_back(-1); });
        event->Raise(1);
        event.reset();
    });
    event->Add(&removed, [&] { heard.push_back(-2); });
    event->Add(&last, [&](int depth) { heard.push_back(depth); });

    const ExpectedError error("inner fault");
    event->Raise(0);
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

struct Worker : Owner {
    void Tick() { Frames.push_back(Time::FrameCount()); }
    void Other() { Frames.push_back(0); }
    Routine Inner(Operation<int> operation) {
        co_await Seconds(1);
        Frames.push_back(co_await operation);
    }
    Routine Outer(Operation<int> good, Operation<int> bad) {
        co_await Inner(good);
        Tick();
        co_await Inner(bad);
        Other();
    }

    std::vector<std::uint64_t> Frames;
};

// The first Tick comes after 0.5 seconds, frame 30, and then one a second at 90 and 150. One
// cancel removes both pending calls of Other, which would have left zeros.
TEST(DelayedCalls, RepeatAndAreCancelledByName) {
    TestGame game;
    Worker worker;
    worker.Every(0.5, 1, &Worker::Tick);
    worker.After(1, &Worker::Other);
    worker.After(2, &Worker::Other);
    worker.CancelCalls(&Worker::Other);
    EXPECT_TRUE(worker.IsCallPending(&Worker::Tick));
    game.RunSeconds(3);
    EXPECT_THAT(worker.Frames, ElementsAre(30, 90, 150));
}

// The failure is there before anyone awaits it and is kept until the second Inner asks. It then
// ends Outer as well, so Other never adds its 0.
TEST(Routines, NestAndPassAFailedOperationOutward) {
    TestGame game;
    Worker worker;
    const auto good = Operation<int>::Begin(), bad = Operation<int>::Begin();
    const Task task = worker.Run(worker.Outer(good, bad));
    worker.After(2, [=] { good.Succeed(7); });
    bad.Fail("no luck");

    const ExpectedError error("no luck");
    game.RunSeconds(4);
    EXPECT_THAT(worker.Frames, ElementsAre(7, 121));
    EXPECT_FALSE(task.IsPending());
}

// Making the second game switches the current run. Its warning must not reach the listener of the
// first, whose count stays at 1.
TEST(Runs, EachHasItsOwnStateAndLog) {
    static RunLocal<int> heard;
    TestGame first;
    Engine::LoggedDispatcher->Add(TheRun(), [] { ++*heard; });
    Log::Warning("for the first");
    TestGame second;
    Log::Warning("for the second");
    second.RunFrames();
    EXPECT_EQ(*heard, 0);
    first.MakeCurrent();
    EXPECT_EQ(*heard, 1);
}

}  // namespace
}  // namespace vh::test
