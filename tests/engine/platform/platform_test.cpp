/*
 * Checks what the game keeps on the machine or asks of it: preferences, secrets, web addresses,
 * the device identifier and folder paths. A restart is played by ending one TestGame and opening
 * the same file in the next. Loading a secret is an operation that completes only while the game
 * runs, which LoadSecret waits out.
 */
#include "engine/base/files.h"
#include "engine/platform/browser.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "engine/platform/system_info.h"
#include "engine/platform/user_folders.h"
#include "engine/render/rendering.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

// The result may not be there at once, even when nothing is stored; a missing secret comes back as
// empty text.
std::string LoadSecret(TestGame& game, const std::string& key) {
    const Operation<std::string> load = CredentialStore::Load(key);
    EXPECT_FALSE(load.IsDone());
    EXPECT_TRUE(game.WaitUntil([&] { return load.IsDone(); }));
    return load.Result();
}

TEST(Preferences, SurviveARestart) {
    const TemporaryFolder folder;
    // The folder "new" does not exist yet, so saving has to create it.
    const auto file = folder.Path() / "new/preferences.json";
    {
        TestGame game;
        Preferences::Open(file);
        Preferences::Set("name tags", 1);
        Preferences::Set("audio", 0);
        Preferences::Set("username", "Zoë \"\n");
        Preferences::Delete("audio");
    }
    TestGame game;
    Preferences::Open(file);
    EXPECT_EQ(Preferences::Int("name tags"), 1);
    EXPECT_EQ(Preferences::Text("username"), "Zoë \"\n");
    EXPECT_FALSE(Preferences::Has("audio"));
    // A value of another type counts as absent and gives the fallback, 7.
    EXPECT_EQ(Preferences::Int("username", 7), 7);
}

TEST(Preferences, KeepTheQualityLevel) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    {
        TestGame game;
        Preferences::Open(file);
        EXPECT_EQ(Rendering::QualityLevel(), 3) << "before any choice";
        Rendering::SetQualityLevel(1);
    }
    {
        TestGame game;
        Preferences::Open(file);
        EXPECT_EQ(Rendering::QualityLevel(), 1);
        Preferences::Set("quality level", 9);
        EXPECT_EQ(Rendering::QualityLevel(), 4) << "an edited file stays within the levels";
    }
}

TEST(Preferences, ACorruptFileIsSetAside) {
    // Two of these texts contain a readable audio entry, yet none of it may be used: one bad part
    // makes the whole file count as corrupt.
    for (const char* corrupt : {"", "{\"audio\": 1", "[1]", "{\"audio\": 1, \"b\": null}", "\xff"}) {
        const TemporaryFolder folder;
        const auto file = folder.Path() / "preferences.json";
        WriteFileAtomically(file, corrupt);
        TestGame game;
        Preferences::Open(file);
        EXPECT_FALSE(Preferences::Has("audio"));
        // Saving afterwards must not cost the player the old contents; the copy still holds them
        // byte for byte.
        Preferences::Set("audio", 1);
        EXPECT_EQ(ReadFile(file.string() + ".corrupt"), corrupt);
    }
}

TEST(CredentialStore, ALoadSeesTheLatestChange) {
    TestGame game;
    EXPECT_EQ(LoadSecret(game, "password"), "");
    // This load is left unfinished on purpose: its empty answer must not reach the later load,
    // which has to see the saved value.
    CredentialStore::Load("password");
    CredentialStore::Save("password", "sesame");
    EXPECT_EQ(LoadSecret(game, "password"), "sesame");
    CredentialStore::Delete("password");
    EXPECT_EQ(LoadSecret(game, "password"), "");
}

// It writes to the session's keyring, so tests/keyring/run starts it in a session of its own.
TEST(CredentialStore, DISABLED_TheKeyringKeepsProfilesApartAcrossRuns) {
    // Reads before it changes anything, so each result shows what earlier runs left behind. The
    // deletion under "two" must leave the secret of "one" in place.
    const auto run = [](const char* profile, const std::function<void()>& change) {
        TestGame game;
        CredentialStore::UseKeyring(profile);
        const std::string found = LoadSecret(game, "password");
        change();
        return found;
    };
    EXPECT_EQ(run("one", [] { CredentialStore::Save("password", "sésame"); }), "");
    EXPECT_EQ(run("two", [] { CredentialStore::Delete("password"); }), "");
    EXPECT_EQ(run("one", [] { CredentialStore::Delete("password"); }), "sésame");
    EXPECT_EQ(run("one", [] {}), "");
}

TEST(Browser, OpensOnlyWebAddresses) {
    TestGame game;
    // The scheme may be in capitals, but a line break inside an address rules it out. The accepted
    // address is passed on unchanged, with its $(b) unexpanded.
    for (const char* url :
         {"file:///bin/sh", "--help", "game.desktop", "http://a\nb", "", "HTTPS://example.org/?a=$(b)"}) {
        Browser::OpenUrl(url);
    }
    EXPECT_THAT(Browser::OpenedUrls(), testing::ElementsAre("HTTPS://example.org/?a=$(b)"));
}

TEST(SystemInfo, ADataFolderKeepsItsDeviceIdentifier) {
    const TemporaryFolder one, two;
    const std::string id = SystemInfo::Detect(one.Path()).DeviceId;
    EXPECT_EQ(SystemInfo::Detect(one.Path()).DeviceId, id);
    EXPECT_NE(SystemInfo::Detect(two.Path()).DeviceId, id);
    EXPECT_EQ(UserFolders::Within(one.Path() / "a/../b/").Data, UserFolders::Within(one.Path() / "b").Data);
}

}  // namespace
}  // namespace vh::test
