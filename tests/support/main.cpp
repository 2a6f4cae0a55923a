#include <gmock/gmock.h>

#include "support/expected_error.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const vh::LogSink judge(&vh::test::ExpectedError::Judge);
    return RUN_ALL_TESTS();
}
