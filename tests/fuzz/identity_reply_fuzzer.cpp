#include "backend/identity_service.h"
#include "fuzz/fuzzing.h"

using namespace vh;

void Fuzz(ByteSpan input) {
    // An empty notice would pass for a successful recovery.
    const CognitoResponse refusal = CognitoResponse::Read(400, AsText(input));
    Require(!refusal.Accepted && !refusal.Notice.empty());
}
