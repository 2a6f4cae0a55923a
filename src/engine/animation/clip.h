#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/assets/assets.h"

namespace vh {

/// A name in a clip. Written with a final "?", it may name something that is not there.
struct ClipName {
    static ClipName Read(std::string_view text);

    std::string Text;
    bool Optional = false;
};

/// What a track drives. The first nine are the lanes of the local position, angles and scale, in that order.
enum class Channel { X, Y, Z, Pitch, Yaw, Angle, ScaleX, ScaleY, ScaleZ, Active, Enabled, Field };

/// The keys of one channel of one part.
struct Track {
    ClipName Part;
    Channel Drives = Channel::X;
    std::string ComponentName, FieldName;
    KeyList Keys;
    /// Present when every value is numbers.
    std::optional<Curve> Motion;
    SourceLine Source;
};

/// An operation that a clip calls at one moment.
struct TimedCall {
    float Time = 0;
    ClipName Part, Operation;
    std::string Argument;
    SourceLine Source;
};

/// Keys and calls over a stretch of time: the motion of a state, or a timeline. See docs/animation.md.
struct Clip {
    static constexpr std::string_view Kind = "Clip";
    static Asset<Clip> Load(const AssetEntry& entry);

    static bool IsContent(const XmlElement& child) { return child.Name == "Key" || child.Name == "Call"; }

    /// Adds an element's keys and calls, and takes its `Length` and `Loop`; other children are left alone.
    void Read(const XmlElement& element);
    /// Adds another clip's keys and calls; where both drive a channel, the other one wins.
    void Merge(const Clip& other);

    /// Where in the clip it stands after playing for this long.
    float PlaceAt(double time) const;

    float Length = 0;
    bool Loop = false;
    std::vector<Track> Tracks;
    /// In the order of their times.
    std::vector<TimedCall> Calls;

private:
    void ReadKey(const XmlElement& key);
    void ReadCall(const XmlElement& call);
    void Add(const Track& track);
    void Add(const TimedCall& call);
};

}  // namespace vh
