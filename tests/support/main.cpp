#include <dlfcn.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "support/expected_error.h"

int main(int argc, char** argv) {
#if __has_feature(address_sanitizer)
    // The leak checker would take what an unloaded graphics driver allocated for leaks.
    dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    for (const auto& folder : std::filesystem::directory_iterator("/usr/lib")) {
        dlopen((folder.path() / "dri/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
#endif
    testing::InitGoogleMock(&argc, argv);
    const vh::LogSink judge(&vh::test::ExpectedError::Judge);
    return RUN_ALL_TESTS();
}
