/*
 * Reads the command line, then either serves until SIGINT or SIGTERM arrives or applies one grant
 * to the stored world and exits. Both ways share the folder options. Exceptions from either end in
 * main, which prints them to stderr and returns 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/base/run_local.h"
#include "engine/platform/user_folders.h"
#include "localserver/grant.h"
#include "localserver/server.h"
#include "localserver/world/content.h"

namespace vh::server {
namespace {

constexpr int HighestPort = 65535;

// Flushed at once, since output to a pipe is otherwise held back until a buffer fills.
void Say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void Serve(ServerOptions options, const std::filesystem::path& keyFile) {
    // Blocked before any thread starts, so that only this one receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    // A write to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    // The keys and the mailer must be in the options before the server is built from them.
    // Recovery codes are printed here, not mailed.
    options.Keys = DatabaseKeys::LoadOrCreate(keyFile);
    options.Mailer = [](const std::string& name, const std::string& code) {
        Say(fmt::format("Recovery code for {}: {}", name, code));
    };
    const Server server(options);
    Say(fmt::format("Listening on 127.0.0.1: room port {}, web port {}, socket port {}", server.RoomPort(),
                    server.WebPort(), server.SocketPort()));
    if (!options.PageFolder.empty())
        Say(fmt::format("The game plays in a browser at http://localhost:{}/play/", server.WebPort()));

    // Waits for one of the blocked signals. Returning then destroys the server, so it must stay a
    // local of this function.
    int received = 0;
    sigwait(&endings, &received);
}

void ApplyGrant(const ServerOptions& options, const std::string& name, const Grant& grant) {
    // Tested before the store is opened, so a wrong --data-dir gives this message.
    if (!exists(options.StoreFile())) throw GameError("There is no world in {} yet.", options.DataFolder.string());
    const RunStorage run;
    // ApplyTo looks up items and areas in the content, so this must come first.
    Content::Load(options.ContentFolder);
    Store rows(options.StoreFile());
    grant.ApplyTo(rows, name);
    // Reached only if the whole grant went through; a throw above leaves nothing committed.
    rows.Commit();
    Say(fmt::format("Granted. {} sees it after signing in again.", name));
}

int Run(int argc, char** argv) {
    const std::filesystem::path home = UserFolders::Standard().Data / "local-server";
    ServerOptions options{.DataFolder = home, .ContentFolder = ProgramFolder() / "content"};
    // Derived from the standard folder, so --data-dir alone does not move the key file.
    std::filesystem::path keyFile = home / "database.key";

    CLI::App app("Stands in for the servers of Vorunhale, on this machine only.");
    // Lets options of the main command follow the subcommand, as in "grant NAME --data-dir DIR".
    // Subcommands inherit this when they are added, so it must be set before add_subcommand.
    app.fallthrough();
    app.add_option("--data-dir", options.DataFolder, "Where accounts and characters are kept")->capture_default_str();
    app.add_option("--content", options.ContentFolder, "The built content")->capture_default_str();
    app.add_option("--key-file", keyFile, "The database keys, made when missing; clients look for them here")
        ->capture_default_str();
    // Set before the option is added, because capture_default_str takes the value shown in the
    // help at that moment.
    options.SocketPort = 8185;
    app.add_option("--page", options.PageFolder, "Serve the browser game built in this folder")
        ->check(CLI::ExistingDirectory);
    for (auto [flag, port] : {std::pair{"--room-port", &options.RoomPort},
                              {"--web-port", &options.WebPort},
                              {"--socket-port", &options.SocketPort}}) {
        app.add_option(flag, *port, "0 picks a free port")->check(CLI::Range(0, HighestPort))->capture_default_str();
    }

    std::string name;
    Grant grant;
    CLI::App* granting = app.add_subcommand("grant", "Give something to a character, then exit");
    granting->add_option("NAME", name, "The character's user name")->required();
    granting->add_option("--level", grant.Level, "Raise the character to this level");
    granting->add_option("--coins", grant.Coins, "Add coins");
    granting->add_option("--emeralds", grant.Emeralds, "Add emeralds");
    // Each --item takes a single value; otherwise "--item arrow:200 NAME" would swallow the name
    // as a second item.
    granting->add_option("--item", grant.Items, "Add TYPE or TYPE:COUNT; may be repeated")->allow_extra_args(false);
    granting->add_option("--skill", grant.Skills, "Teach SKILL or SKILL:LEVEL; may be repeated")
        ->allow_extra_args(false);
    granting->add_option("--area", grant.Area, "Start the next sign-in in this area");
    // Returns from Run by itself after --help or a parse error, with the matching exit code.
    CLI11_PARSE(app, argc, argv);

    // True if the subcommand was given on the command line.
    if (*granting) {
        ApplyGrant(options, name, grant);
    } else {
        Serve(options, keyFile);
    }
    return 0;
}

}  // namespace
}  // namespace vh::server

int main(int argc, char** argv) {
    try {
        return vh::server::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorunhale-local-server: {}\n", error.what());
        return 1;
    }
}
