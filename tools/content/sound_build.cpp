/*
 * Turns a recipe file into Ogg Vorbis clips, one output file for each recipe. A recipe is mixed
 * into plain samples, which a new `VorbisEncoder` cuts into blocks; the blocks become packets, and
 * the packets are gathered into pages that end up in `Bytes`. An encoder holds the state of one
 * stream, so it serves for a single clip.
 */
#include "sound_build.h"

#include "sound_mix.h"
#include "sound_voices.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace vh {
namespace {

constexpr float Quality = 0.2f;
constexpr size_t ChunkSize = 4096;

/// Compresses one clip to Ogg Vorbis.
class VorbisEncoder {
public:
    // The order is fixed: `State` is set up from a finished `Info`, and `Block` from `State`.
    explicit VorbisEncoder(size_t channelCount) {
        vorbis_info_init(&Info);
        if (vorbis_encode_init_vbr(&Info, static_cast<long>(channelCount), synth::SampleRate, Quality) != 0)
            throw std::runtime_error("The Vorbis encoder refuses its settings.");
        vorbis_comment_init(&Comment);
        vorbis_analysis_init(&State, &Info);
        vorbis_block_init(&State, &Block);
        ogg_stream_init(&Stream, 1);
    }
    // `State` points to `Info` and `Block` points to `State`, so a copy would point into the old
    // object.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
    // Undoes the set-up backwards. `Info` goes last because `State` still refers to it.
    ~VorbisEncoder() {
        ogg_stream_clear(&Stream);
        vorbis_block_clear(&Block);
        vorbis_dsp_clear(&State);
        vorbis_comment_clear(&Comment);
        vorbis_info_clear(&Info);
    }

    std::string Encode(const synth::Channels& channels) {
        ogg_packet headers[3];
        vorbis_analysis_headerout(&State, &Comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&Stream, &header);
        // Ends the header pages here, because the format wants the audio to begin on a fresh page.
        WritePages();
        for (size_t start = 0; start < channels[0].size(); start += ChunkSize) {
            // The last chunk may be shorter: 10000 samples go in as 4096, 4096 and 1808.
            const size_t count = std::min(ChunkSize, channels[0].size() - start);
            float** buffers = vorbis_analysis_buffer(&State, static_cast<int>(count));
            for (size_t i = 0; i < channels.size(); ++i) std::copy_n(&channels[i][start], count, buffers[i]);
            Analyse(count);
        }
        // A count of zero tells the encoder that the input has ended, so that it gives out the
        // blocks it still holds.
        Analyse(0);
        WritePages();
        return Bytes;
    }

private:
    void Analyse(size_t sampleCount) {
        vorbis_analysis_wrote(&State, static_cast<int>(sampleCount));
        // One chunk may complete several blocks or none, as libvorbis holds samples back until a
        // block is full.
        while (vorbis_analysis_blockout(&State, &Block) == 1) {
            vorbis_analysis(&Block, nullptr);
            vorbis_bitrate_addblock(&Block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&State, &packet) == 1;)
                ogg_stream_packetin(&Stream, &packet);
        }
    }
    void WritePages() {
        // `ogg_stream_flush` gives out a page even when it is not full, so no packet stays behind.
        for (ogg_page page; ogg_stream_flush(&Stream, &page) != 0;) {
            Bytes.append(page.header, page.header + page.header_len);
            Bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info Info;
    vorbis_comment Comment;
    vorbis_dsp_state State;
    vorbis_block Block;
    ogg_stream_state Stream;
    std::string Bytes;
};

/// An address may hold slashes, which a file's name cannot.
std::string FileName(const std::string& address) {
    // `a/b` becomes `a%2Fb.ogg`.
    std::string name;
    for (const char letter : address) name += letter == '/' ? std::string("%2F") : std::string(1, letter);
    return name + ".ogg";
}

}  // namespace

std::vector<OutputFile> BuildSounds(std::string_view recipeText, std::string_view fileName) {
    std::vector<OutputFile> sounds;
    for (const synth::Recipe& recipe : synth::ParseRecipes(recipeText, fileName)) {
        const synth::Channels channels = synth::Mix(recipe);
        sounds.push_back({"sounds/" + FileName(recipe.Name), VorbisEncoder(channels.size()).Encode(channels)});
    }
    return sounds;
}

}  // namespace vh
