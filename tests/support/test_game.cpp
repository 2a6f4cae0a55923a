/*
 * Steps one or more engines by hand, frame by frame. The games share the list AllGames and the
 * calls in AfterEachFrame: RunFrames gives every listed game a frame, runs those calls, and then
 * makes its own game current again. The other waits are built on it, bounded by steps, by game
 * time or by the real clock.
 */
#include "support/test_game.h"

#include <chrono>
#include <thread>

#include "app/components.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/time.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace vh::test {
namespace {

std::vector<TestGame*> AllGames;

}  // namespace

EngineOptions TestGame::DefaultOptions() {
    EngineOptions options;
    if (exists(BuildFolder() / "content")) options.ContentFolders = {BuildFolder() / "content"};
    options.RegisterComponents = RegisterGameComponents;
    return options;
}

TestGame::TestGame(const EngineOptions& options) : TheEngine(options) { AllGames.push_back(this); }

// The body runs before TheEngine is destroyed, so the list never holds a game whose engine is
// gone.
TestGame::~TestGame() { std::erase(AllGames, this); }

TestGame& TestGame::MakeCurrent() {
    TheEngine.MakeCurrent();
    return *this;
}

void TestGame::AddContent(std::string_view xml) {
    MakeCurrent();
    Assets::AddXml(xml, fmt::format("snippet {}.xml", ++SnippetCount));
}

Ref<Object> TestGame::Make(std::string_view xml) {
    AddContent(xml);
    // AddContent must come first, as it raises SnippetCount. An element without a name is then
    // looked up by its file's name: the first snippet, "snippet 1.xml", as "snippet 1".
    const Ref<Object> made =
        Instantiate(XmlElement::Parse(xml, "").Value("name", fmt::format("snippet {}", SnippetCount)));
    made->StripCloneSuffix();
    return made;
}

void TestGame::LoadScene(const std::string& address) {
    MakeCurrent();
    const auto load = Scenes::Load(address);
    // A failed ASSERT_TRUE returns from this function only; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
}

void TestGame::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // No game may be made or destroyed within a frame, since that would change the list under
        // this loop.
        for (TestGame* game : AllGames) game->TheEngine.Frame();
        for (const auto& [owner, call] : AfterEachFrame) call();
    }
    MakeCurrent();
}

void TestGame::RunOwnFrames(int count) {
    for (int i = 0; i < count; ++i) {
        TheEngine.Frame();
        for (const auto& [owner, call] : AfterEachFrame) call();
    }
    MakeCurrent();
}

void TestGame::RunSteps(int count) {
    MakeCurrent();
    // Counts steps, not frames: from step 100 with a count of 3, frames run until StepCount
    // reaches 103.
    for (const auto end = Time::StepCount() + static_cast<unsigned>(count); Time::StepCount() < end;) RunFrames();
}

void TestGame::RunSeconds(double seconds) { RunFrames(RoundToEven(seconds * Time::FramesPerSecond)); }

bool TestGame::RunUntil(const std::function<bool()>& condition, double gameSeconds) {
    // The condition is checked before the first frame and after the last, so a limit of 2 frames
    // gives 3 checks, and a limit of 0 gives one.
    for (int left = RoundToEven(gameSeconds * Time::FramesPerSecond);; --left) {
        // The condition may itself have made another game current.
        MakeCurrent();
        if (condition()) return true;
        if (left <= 0) return false;
        RunFrames();
    }
}

bool TestGame::WaitUntil(const std::function<bool()>& condition, double realSeconds) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration<double>(realSeconds);
    while (!RunUntil(condition, Time::FrameLength)) {
        if (steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

Image TestGame::Picture() {
    MakeCurrent();
    return Rendering::Capture();
}

void TestGame::Screenshot(const std::filesystem::path& pngFile) {
    const std::vector<std::uint8_t> png = Picture().EncodePng();
    WriteFileAtomically(pngFile, std::string(png.begin(), png.end()));
}

}  // namespace vh::test
