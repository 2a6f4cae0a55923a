#pragma once

#include "engine/animation/channel_binding.h"

namespace vh {

/// A value for each channel of a rig.
using Pose = std::vector<ChannelValue>;

/// Moves `pose` back toward `from`, until `progress` reaches 1. Switches do not fade.
void FadeFrom(Pose& pose, const Pose& from, float progress);
/// Covers `pose` with the channels that `layer` drives.
void CoverWith(Pose& pose, const Pose& layer, float weight);

/// A clip with its parts and operations looked up on live objects.
struct BoundClip {
    struct Drive {
        const Track* Keys;
        size_t Channel;
    };
    struct Call {
        void Make() const;

        const TimedCall* What;
        Ref<Component> Target;
    };

    std::vector<Drive> Drives;
    /// In the order of their times.
    std::vector<Call> Calls;
};

/// The channels that an object's clips drive. The clips must outlive it.
class Rig {
public:
    /// Where the parts that clips name are looked for.
    enum class Reach { Descendants, Scene };

    Rig(Ref<Object> root, Reach reach) : Root(root), PartsWithin(reach) {}

    /// Logs and leaves out what cannot be found. Bind every clip before sampling any.
    BoundClip Bind(const Clip& clip);

    void Clear(Pose& pose) const { pose.assign(Channels.size(), {}); }
    void Sample(const BoundClip& clip, float place, Pose& pose) const;
    /// Takes whole turns off the angles of `pose`, so that it fades to `target` the short way round.
    void Unwind(Pose& pose, const Pose& target) const;
    void Show(const Pose& pose);

private:
    Ref<Object> FindPart(const ClipName& name) const;
    void Bind(const Track& track, BoundClip& bound);
    void Bind(const TimedCall& call, BoundClip& bound) const;

    Ref<Object> Root;
    Reach PartsWithin;
    std::vector<ChannelBinding> Channels;
};

}  // namespace vh
