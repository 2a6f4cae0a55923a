#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

#include "fuzz/fuzzing.h"
#include "support/hostile_room.h"

using namespace vh;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
#if __has_feature(address_sanitizer)
    // The leak checker would take what an unloaded graphics driver allocated for leaks.
    dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    for (const auto& folder : std::filesystem::directory_iterator("/usr/lib")) {
        dlopen((folder.path() / "dri/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
#endif
    return 0;
}

void Fuzz(ByteSpan input) {
    // Kept for the whole run, since signing in to each scene takes far longer than an input.
    static test::HostileRoom* const room = new test::HostileRoom();
    test::HostileRoom::Outcome outcome;
    try {
        outcome = room->Play(input);
    } catch (const std::exception& error) {
        // Only the harness throws, when a scene cannot be entered at all.
        std::fprintf(stderr, "%s\n", error.what());
        std::abort();
    }
    Require(outcome.Sound);
}
