/*
 * Plays the browser game and the native game against one server and lets them talk to each other.
 * BrowserPlayer starts the script as a child process, and a thread of its own collects the printed
 * lines, which the test polls while it runs the game's frames. The script prints "said" and
 * "heard" as signals, so the two sides keep step: the browser speaks, the native game answers, the
 * script ends. Only then are the inputs that the server recorded examined.
 */
#include <sys/wait.h>
#include <cstdio>
#include <thread>

#include "engine/base/text.h"
#include "support/paths.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// Runs play.mjs, which drives the browser game in Chromium, and follows what it prints.
class BrowserPlayer {
public:
    explicit BrowserPlayer(const std::vector<std::string>& arguments) {
        // exec puts node in the place of the shell, so the status from pclose is node's own.
        std::string command = "exec node --no-warnings " + Quoted((SourceFolder() / "tests/browser/play.mjs").string());
        for (const std::string& argument : arguments) command += " " + Quoted(argument);
        Output = popen((command + " 2>&1").c_str(), "r");
        // Started in the body, when the lock and the lines declared after Reader already exist. A
        // line above 4095 characters would arrive in pieces.
        Reader = std::thread([this] {
            std::array<char, 4096> line;
            while (Output && std::fgets(line.data(), line.size(), Output)) {
                std::fputs(line.data(), stdout);
                const std::scoped_lock lock(Lock);
                Lines.emplace_back(Trim(line.data()));
            }
            // Status is stored before Ended, so whoever sees Ended also sees the final status. If
            // popen failed, -1 stands for the failure.
            Status = Output ? pclose(Output) : -1;
            Ended = true;
        });
    }
    // Waits until the script has closed its output and ended, also when the test stops early.
    // Destroying a thread that is still joinable would terminate the program.
    ~BrowserPlayer() { Reader.join(); }

    // Compares whole trimmed lines, so "said" inside a longer line does not count.
    bool Said(std::string_view line) const {
        const std::scoped_lock lock(Lock);
        return std::find(Lines.begin(), Lines.end(), line) != Lines.end();
    }
    bool HasEnded() const { return Ended; }
    // Status is a wait status and not an exit code: a script killed by a signal has not exited and
    // counts as failed.
    bool Succeeded() const { return Ended && WIFEXITED(Status.load()) && WEXITSTATUS(Status.load()) == 0; }

private:
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
    static std::string Quoted(const std::string& text) { return "'" + ReplaceAll(text, "'", "'\\''") + "'"; }

    FILE* Output = nullptr;
    std::thread Reader;
    mutable std::mutex Lock;
    std::vector<std::string> Lines;
    std::atomic<int> Status = -1;
    std::atomic<bool> Ended = false;
};

/// The browser game at a phone's size, and the native game beside it in the village.
TEST(BrowserGame, APhonePlayerSignsUpWalksFightsAndChatsWithANativePlayer) {
    const std::filesystem::path page = SourceFolder() / "build/web";
    ASSERT_TRUE(std::filesystem::exists(page / "vorunhale.wasm")) << "scripts/web-build makes the browser game";
    TestServer server;
    server.LetBrowsersIn(page);
    server.AddCharacter("Homer");
    TestGame game;
    server.EnterVillage(game, "Homer", {4.7f, 2, 13.4f});

    BrowserPlayer browser({fmt::format("http://localhost:{}/play/", server.WebPort()), BuildFolder().string(), "Webber",
                           "hello from the web", "hello from home"});
    // The world's clock moves with this game's frames, so it plays on while the browser does.
    ASSERT_TRUE(game.WaitUntil([&] { return browser.Said("said") || browser.HasEnded(); }, 600))
        << "the browser player never spoke";
    // The wait above also stops when the script ends, so this tells a spoken line from an early
    // exit.
    ASSERT_FALSE(browser.HasEnded());
    ASSERT_TRUE(game.WaitUntil([&] { return game.SeesText("Webber: hello from the web"); }));
    game.Screenshot(BuildFolder() / "web_seen_from_home.png");

    game.TypeInto("chat line", "hello from home");
    game.Tap(Control::Enter);
    ASSERT_TRUE(game.WaitUntil([&] { return browser.HasEnded(); }, 180));
    EXPECT_TRUE(browser.Said("heard"));
    EXPECT_TRUE(browser.Succeeded());

    // A set, because a walk may send the same input many times and only its presence matters.
    std::set<std::string> inputs;
    for (const Message& message : server.Received("in", "Webber")) inputs.insert(message.GetString(0));
    EXPECT_TRUE(inputs.contains("Hor")) << "the stick walked";
    EXPECT_TRUE(inputs.contains("Att")) << "the button attacked";
}

}  // namespace
}  // namespace vh::test
