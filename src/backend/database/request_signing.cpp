#include "backend/database/request_signing.h"

#include "backend/settings.h"
#include "backend/time_text.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/net/digests.h"
#include "engine/platform/user_folders.h"

namespace vh {
namespace {

using Hours = std::chrono::duration<double, std::ratio<3600>>;

constexpr std::string_view Algorithm = "AWS4-HMAC-SHA256";
constexpr std::size_t DateLength = 8;
constexpr std::size_t TimeStampLength = 16;

struct Keys {
    std::string Access, Secret;
};

/// The local server's file is read each time, since that server may first start after the game.
Keys CurrentKeys() {
    if (!Settings().AccessKey.empty()) return {Settings().AccessKey, Settings().SecretKey};
    try {
        const auto lines = SplitList(ReadFile(UserFolders::Standard().Data / "local-server" / "database.key"), '\n');
        return lines.size() == 2 ? Keys{lines[0], lines[1]} : Keys{};
    } catch (const GameError&) {
        return {};
    }
}

struct CanonicalHeaderObject {
    std::string HeaderString;
    std::string CanonicalHeaders;
};

/// `headers` must already be sorted by their lower-case names.
CanonicalHeaderObject Canonicalize(const TextMap& headers) {
    CanonicalHeaderObject canonical;
    for (const auto& [name, value] : headers) {
        canonical.HeaderString += (canonical.HeaderString.empty() ? "" : ";") + ToLower(name);
        canonical.CanonicalHeaders += fmt::format("{}:{}\n", ToLower(name), value);
    }
    return canonical;
}

std::string HexDigest(std::string_view text) { return ToHex(Sha256(AsBytes(text))); }

std::string Authorization(const TextMap& headers, const std::string& body, const std::string& stamp) {
    const Keys keys = CurrentKeys();
    const CanonicalHeaderObject canonical = Canonicalize(headers);
    const std::string request =
        fmt::format("POST\n/\n\n{}\n{}\n{}", canonical.CanonicalHeaders, canonical.HeaderString, HexDigest(body));
    const std::vector<std::string> scope{stamp.substr(0, DateLength), Settings().Region, "dynamodb", "aws4_request"};
    const std::string toSign = fmt::format("{}\n{}\n{}\n{}", Algorithm, stamp, Join(scope, "/"), HexDigest(request));

    const std::string seed = "AWS4" + keys.Secret;
    Bytes key(seed.begin(), seed.end());
    for (const std::string& part : scope) key = HmacSha256(key, AsBytes(part));
    return fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", Algorithm, keys.Access, Join(scope, "/"),
                       canonical.HeaderString, ToHex(HmacSha256(key, AsBytes(toSign))));
}

}  // namespace

bool SignHeaders::CorrectClock(std::string_view refusal) {
    const std::size_t bracket = refusal.find('(');
    const bool aboutTime = Contains(refusal, "is now earlier than") || Contains(refusal, "is still later than");
    if (!aboutTime || bracket == refusal.npos) return false;
    const std::optional<UtcTime> theirs = ParseTime(refusal.substr(bracket + 1, TimeStampLength));
    if (theirs) *TimeHourOffset = static_cast<float>(Hours(*theirs - Time::Utc()).count());
    return theirs.has_value();
}

HttpRequest AWS::SignTheHeaders(const std::string& body, std::string_view operation) {
    const auto offset = std::chrono::round<std::chrono::milliseconds>(Hours(*SignHeaders::TimeHourOffset));
    const std::string stamp = FormatTimeStamp(Time::Utc() + offset);
    const std::string url = Settings().DatabaseURL();
    TextMap headers{{"Content-Type", "application/x-amz-json-1.0"},
                    {"host", Split(url, '/').at(2)},
                    {"X-Amz-Date", stamp},
                    {"X-Amz-Target", fmt::format("DynamoDB_20120810.{}", operation)}};
    headers.Add("Authorization", Authorization(headers, body, stamp));
    headers.Remove("host");
    return {.Url = url, .Headers = std::move(headers), .Body = body, .SilenceSeconds = Settings().SilenceSeconds};
}

}  // namespace vh
