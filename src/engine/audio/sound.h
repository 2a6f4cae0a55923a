#pragma once

#include <cstdint>

#include "engine/assets/assets.h"

namespace vh {

/// A clip in Ogg Vorbis. It stays compressed until a device plays it.
class Sound {
public:
    static constexpr std::string_view Kind = "Sound";
    static Asset<Sound> Load(const AssetEntry& entry);

    /// Its address.
    const std::string& Name() const { return m_Name; }
    /// In seconds.
    float Length() const { return static_cast<float>(SampleCount) / static_cast<float>(m_SampleRate); }
    int SampleRate() const { return m_SampleRate; }
    bool IsStereo() const { return ChannelCount == 2; }
    std::string_view Bytes() const { return m_Bytes; }

    /// In stereo, left and right in turn.
    std::vector<std::int16_t> Decode() const;

private:
    std::string m_Name, m_Bytes;
    int m_SampleRate = 1, ChannelCount = 1;
    std::size_t SampleCount = 0;
};

}  // namespace vh
