/*
 * Reads Ogg Vorbis in two separate ways. Measure walks the pages itself: the first gives the
 * stream number, channels and rate, and a search backwards finds the last intact page of that
 * stream with a position, which is the sample count. A Decoder object leaves the work to
 * stb_vorbis and hands out 16-bit samples, each Read going on where the one before it ended.
 */
#include "engine/audio/decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "engine/base/byte_reader.h"
#include "engine/base/error.h"

namespace vh::audio {
namespace {

constexpr std::string_view PageMark = "OggS";
/// The mark, the version, the flags, the position, the stream, the sequence, the checksum and the number of segments.
constexpr std::size_t PageHeaderSize = 27;
constexpr std::size_t ChecksumAt = 22;
constexpr std::uint64_t NoPosition = ~std::uint64_t{0};

/// The checksum of a page, taken with its own field as zero.
std::uint32_t PageChecksum(ByteSpan page) {
    // Built on the first call and kept. Ogg shifts the highest bit out first, starts from zero and
    // does not invert the result, so the common reflected CRC-32 gives other sums.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit) value = (value << 1) ^ ((value & 0x80000000u) ? 0x04C11DB7u : 0);
            entries[i] = value;
        }
        return entries;
    }();
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const std::uint8_t byte = i >= ChecksumAt && i < ChecksumAt + 4 ? 0 : page[i];
        sum = (sum << 8) ^ table[((sum >> 24) ^ byte) & 0xFF];
    }
    return sum;
}

/// The position at the end of the page of `stream` that starts at `at`; nothing where no whole, sound page starts
/// there, as where the mark happens to appear inside a packet.
std::optional<std::uint64_t> PositionOfPage(std::string_view bytes, std::size_t at, std::uint32_t stream) {
    const ByteSpan rest = AsBytes(bytes.substr(at));
    if (rest.size() < PageHeaderSize) return std::nullopt;
    ByteReader header(rest);
    header.Take(PageMark.size());
    if (header.Read<std::uint8_t>() != 0) return std::nullopt;
    header.Take(1);
    const auto position = header.Read<std::uint64_t>();
    if (header.Read<std::uint32_t>() != stream) return std::nullopt;
    header.Take(8);
    const auto segments = header.Read<std::uint8_t>();
    if (header.Remaining() < segments) return std::nullopt;
    // A page is its header, one length byte for each segment, and the segments. Two segments of
    // 255 and 10 bytes make 27 + 2 + 265 = 294.
    std::size_t size = PageHeaderSize + segments;
    for (const std::uint8_t segment : header.Take(segments)) size += segment;
    // This must come before the checksum, which runs over the whole size.
    if (size > rest.size()) return std::nullopt;
    std::uint32_t stored = 0;
    std::memcpy(&stored, rest.data() + ChecksumAt, sizeof stored);
    if (PageChecksum(rest.first(size)) != stored) return std::nullopt;
    return position;
}

}  // namespace

Decoder::Facts Decoder::Measure(std::string_view bytes) {
    const auto notASound = [] { return GameError("This is not an Ogg Vorbis sound."); };
    if (bytes.size() < PageHeaderSize || !bytes.starts_with(PageMark)) throw notASound();
    // The first page holds the identification header alone.
    ByteReader page(AsBytes(bytes));
    page.Take(PageMark.size() + 2 + 8);
    const auto stream = page.Read<std::uint32_t>();
    page.Take(8);
    // Jumps over the segment lengths to the packet itself, which must open with type 1, the word
    // vorbis and version 0.
    page.Take(page.Read<std::uint8_t>());
    if (page.Read<std::uint8_t>() != 1 || page.ReadText(6) != "vorbis" || page.Read<std::uint32_t>() != 0) {
        throw notASound();
    }
    Facts facts;
    facts.Channels = page.Read<std::uint8_t>();
    const auto rate = page.Read<std::uint32_t>();
    if (facts.Channels == 0 || rate == 0 || rate > 1'000'000) throw notASound();
    facts.SampleRate = static_cast<int>(rate);
    // The last page that tells a position tells the length.
    for (std::size_t at = bytes.rfind(PageMark); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : bytes.rfind(PageMark, at - 1)) {
        const std::optional<std::uint64_t> position = PositionOfPage(bytes, at, stream);
        // A position with all bits set means that no packet ends on the page, so an earlier page
        // has to tell. After a mark at 0 the loop ends, because at - 1 would wrap round and search
        // from the end again.
        if (!position || *position == NoPosition) continue;
        facts.SampleCount = static_cast<std::size_t>(*position);
        break;
    }
    // If no page told a position, SampleCount is still 0, which Sound::Load reports as empty.
    return facts;
}

Decoder::Decoder(std::string_view bytes)
    : State(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                   nullptr, nullptr)) {
    // No destructor runs after this throw, and a failed open leaves nothing to close.
    if (!State) throw GameError("This is not an Ogg Vorbis sound.");
}

Decoder::~Decoder() { stb_vorbis_close(State); }

int Decoder::SampleRate() const { return static_cast<int>(stb_vorbis_get_info(State).sample_rate); }
int Decoder::ChannelCount() const { return std::min(stb_vorbis_get_info(State).channels, 2); }
std::size_t Decoder::SampleCount() const { return stb_vorbis_stream_length_in_samples(State); }

void Decoder::Seek(float seconds) {
    const auto sample = static_cast<unsigned>(seconds * static_cast<float>(SampleRate()));
    // A seek that the library refuses falls back to the start.
    if (sample == 0 || !stb_vorbis_seek(State, sample)) stb_vorbis_seek_start(State);
}

std::size_t Decoder::Read(std::span<std::int16_t> samples) {
    const int channels = ChannelCount(), room = static_cast<int>(samples.size());
    // The room is given in single values but the answer comes in frames, so 500 stereo frames are
    // returned as 1000. Stream::Queue takes a short count as the end of the sound.
    const int frames = stb_vorbis_get_samples_short_interleaved(State, channels, samples.data(), room);
    return static_cast<std::size_t>(channels) * static_cast<std::size_t>(frames);
}

}  // namespace vh::audio
