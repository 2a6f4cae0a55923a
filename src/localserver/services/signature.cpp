/*
 * Rebuilds the signature of a request from its contents and the server's own keys, and compares it
 * with the one the client sent. The `Authorization` header is split first; then the access key,
 * the clock and the scope are tested, and only then is the chain of digests computed. A check that
 * fails throws a `ServiceError`, so a normal return is the sign of success. No state is kept
 * between calls.
 */
#include "localserver/services/signature.h"

#include "engine/net/digests.h"
#include "engine/net/encoding.h"
#include "localserver/services/json_service.h"

namespace vh::server {
namespace {

constexpr std::string_view Scheme = "AWS4-HMAC-SHA256";
constexpr std::chrono::minutes ClockTolerance{15};

ServiceError Invalid(const std::string& text) { return {"InvalidSignatureException", text}; }

// A time written as 2024-05-06T07:08:09Z becomes 20240506T070809Z.
std::string FormatStamp(UtcTime time) { return ReplaceAll(ReplaceAll(FormatUtc(time), "-", ""), ":", ""); }

UtcTime ParseStamp(const std::string& stamp) {
    const auto part = [&](std::size_t first, std::size_t count) {
        // A piece that is not a number becomes -1, which fits no date.
        return Parse<int>(Substring(stamp, first, count)).value_or(-1);
    };
    const auto time = DateTime{part(0, 4), part(4, 2), part(6, 2), part(9, 2), part(11, 2), part(13, 2)}.ToUtc();
    // Writing the time out again catches what the fixed positions skip, such as a wrong separator
    // at position 8 or text after the seconds.
    if (!time || FormatStamp(*time) != stamp) throw Invalid("The request has no readable date.");
    return *time;
}

/// "Credential", "SignedHeaders" and "Signature".
TextMap ReadAuthorization(const std::string& header) {
    if (!header.starts_with(Scheme))
        throw ServiceError("MissingAuthenticationTokenException", "The request is not signed.");
    TextMap fields;
    for (const std::string& field : SplitList(header.substr(Scheme.size()))) {
        const std::vector<std::string> pair = Split(field, '=');
        if (pair.size() == 2) fields.Set(pair[0], pair[1]);
    }
    return fields;
}

std::string HexDigest(std::string_view text) { return ToHex(Sha256(AsBytes(text))); }

std::string CanonicalRequest(const WebRequest& request, const std::string& signedHeaders) {
    const std::vector<std::string> names = Split(signedHeaders, ';');
    // A header outside the signed list could change without changing the signature, so these three
    // must be in it.
    for (const char* needed : {"host", "x-amz-date", "x-amz-target"}) {
        if (!IsIn(needed, names)) throw Invalid(fmt::format("The header {} must be signed.", needed));
    }
    std::string headers;
    for (const std::string& name : names) headers += fmt::format("{}:{}\n", name, request.Header(name));
    // The empty line after the path is the place of the query string in version 4 signing. Each
    // header ends its own line, so the next line break leaves the blank line before the list of
    // names.
    return fmt::format("{}\n{}\n\n{}\n{}\n{}", request.Method, request.Path, headers, signedHeaders,
                       HexDigest(request.Body));
}

/// Clients correct their clock by the time that follows the first parenthesis.
void CheckClock(const std::string& stamp, UtcTime now) {
    const UtcTime signedAt = ParseStamp(stamp);
    // Both limits are inclusive: at 12:00:00, stamps from 11:45:00 to 12:15:00 pass.
    if (signedAt < now - ClockTolerance) {
        throw Invalid(fmt::format("Signature expired: {} is now earlier than {} ({} - {} min.)", stamp,
                                  FormatStamp(now - ClockTolerance), FormatStamp(now), ClockTolerance.count()));
    }
    if (signedAt > now + ClockTolerance) {
        throw Invalid(fmt::format("Signature not yet current: {} is still later than {} ({} + {} min.)", stamp,
                                  FormatStamp(now + ClockTolerance), FormatStamp(now), ClockTolerance.count()));
    }
}

}  // namespace

void CheckSignature(const WebRequest& request, const DatabaseKeys& keys, UtcTime now) {
    const TextMap authorization = ReadAuthorization(request.Header("authorization"));
    std::vector<std::string> scope = Split(authorization.ValueOr("Credential"), '/');
    if (scope.front() != keys.AccessKey)
        throw ServiceError("UnrecognizedClientException", "The access key is not known.");
    // What remains is the date, region, service and closing word.
    scope.erase(scope.begin());

    const std::string stamp = request.Header("x-amz-date");
    CheckClock(stamp, now);
    // The size is tested first, which makes the indexing valid. The region may be any text,
    // because it enters the key and the signed text below.
    if (scope.size() != 4 || scope[0] != stamp.substr(0, 8) || scope[2] != "dynamodb" || scope[3] != "aws4_request") {
        throw Invalid("The credential has the wrong scope.");
    }

    const std::string secret = "AWS4" + keys.SecretKey;
    Bytes key(secret.begin(), secret.end());
    // Each digest is the key of the next round, so the order of the scope's parts matters.
    for (const std::string& part : scope) key = HmacSha256(key, AsBytes(part));
    const std::string signedText =
        fmt::format("{}\n{}\n{}\n{}", Scheme, stamp, Join(scope, "/"),
                    HexDigest(CanonicalRequest(request, authorization.ValueOr("SignedHeaders"))));
    if (!SecretsMatch(ToHex(HmacSha256(key, AsBytes(signedText))), authorization.ValueOr("Signature"))) {
        throw Invalid("The signature does not match the request.");
    }
}

}  // namespace vh::server
