/*
 * Resolves the names in clips to live objects and turns clips into poses that can be blended and
 * shown. Binding gives each driven field a channel index, sampling fills a pose with one entry per
 * channel, and showing hands each entry to its channel. Poses are matched by index alone, so those
 * blended together must have been sized by the same rig after its last bind.
 */
#include "engine/animation/rig.h"

#include "engine/scene/scenes.h"

namespace vh {
namespace {

constexpr float FullTurn = 360;
/// The weight from which a layer's switches win over those below it.
constexpr float SwitchWeight = 0.5f;

// Each step is searched for at any depth below the one before, so "Arm/Hand" finds an Arm first
// and then a Hand somewhere below it. Once a step is missing, the result stays null.
Ref<Object> FindBelow(Ref<Object> at, std::string_view path) {
    for (const std::string& step : SplitList(path, '/')) {
        if (at) at = at->FindDeepChild(step);
    }
    return at;
}

// Gives the last key at or before `place`: with keys at 0, 1 and 2, a place of 1.5 gives the key
// at 1. A place before the first key still gives the first, and the list must not be empty.
const std::string& TextAt(const KeyList& list, float place) {
    size_t current = 0;
    while (current + 1 < list.Keys.size() && list.Keys[current + 1].Time <= place) ++current;
    return list.Keys[current].Value;
}

}  // namespace

void FadeFrom(Pose& pose, const Pose& from, float progress) {
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i].Numbers = Lerp(from[i].Numbers, pose[i].Numbers, progress);
        pose[i].Coverage = Lerp(from[i].Coverage, pose[i].Coverage, progress);
    }
}

void CoverWith(Pose& pose, const Pose& layer, float weight) {
    for (size_t i = 0; i < pose.size(); ++i) {
        const ChannelValue& top = layer[i];
        if (top.Text && weight >= SwitchWeight) pose[i] = top;
        if (top.Coverage == 0) continue;
        // Numbers are stored already scaled by their coverage, so `top.Numbers` is multiplied by
        // the weight alone. A fully covering 8 at weight 0.25 over a 4 gives 8 * 0.25 + 4 * 0.75 =
        // 5.
        const float uncovered = 1 - top.Coverage * weight;
        pose[i].Numbers = top.Numbers * weight + pose[i].Numbers * uncovered;
        pose[i].Coverage = top.Coverage * weight + pose[i].Coverage * uncovered;
    }
}

void BoundClip::Call::Make() const {
    if (!Target) return;
    Guard(Target, [&] { ReadAt(What->Source, [&] { Target->CallOperation(What->Operation.Text, What->Argument); }); });
}

BoundClip Rig::Bind(const Clip& clip) {
    BoundClip bound;
    const auto bindEach = [&](const auto& list) {
        // Each entry is guarded by itself, so that a missing part costs its own track or call and
        // not the rest of the clip.
        for (const auto& each : list) Guard(Root, [&] { ReadAt(each.Source, [&] { Bind(each, bound); }); });
    };
    bindEach(clip.Tracks);
    bindEach(clip.Calls);
    return bound;
}

void Rig::Sample(const BoundClip& clip, float place, Pose& pose) const {
    Clear(pose);
    for (const auto& [track, channel] : clip.Drives) {
        if (Channels[channel].Glides()) {
            pose[channel] = {.Numbers = track->Motion->At(place), .Coverage = 1};
        } else if (place >= track->Keys.Keys.front().Time) {
            pose[channel] = {.Switch = track, .Text = &TextAt(track->Keys, place)};
        }
    }
}

void Rig::Unwind(Pose& pose, const Pose& target) const {
    for (size_t i = 0; i < pose.size(); ++i) {
        float& angle = pose[i].Numbers.x;
        // An angle of 350 with a target of 10 is 340 ahead, which rounds to one turn, so it
        // becomes -10 and the fade covers 20 degrees instead of 340.
        if (Channels[i].IsAngle()) angle -= FullTurn * std::round((angle - target[i].Numbers.x) / FullTurn);
    }
}

void Rig::Show(const Pose& pose) {
    for (size_t i = 0; i < Channels.size(); ++i) Channels[i].Show(pose[i]);
}

Ref<Object> Rig::FindPart(const ClipName& name) const {
    // The root's own descendants come first, so a part of the same name elsewhere in the scene
    // cannot take their place.
    if (const Ref<Object> part = FindBelow(Root, name.Text)) return part;
    if (PartsWithin == Reach::Scene) {
        for (const Ref<Object>& root : Root->TheScene()->Roots()) {
            if (const Ref<Object> part = FindBelow(root, name.Text)) return part;
        }
    }
    if (!name.Optional) throw GameError("there is no part \"{}\"", name.Text);
    return nullptr;
}

void Rig::Bind(const Track& track, BoundClip& bound) {
    const Ref<Object> part = FindPart(track.Part);
    if (!part) return;
    size_t channel = 0;
    while (channel < Channels.size() && !Channels[channel].IsFor(*part, track)) ++channel;
    // Tracks of the same field share a channel, which is what lets clips blend. New channels go at
    // the end, so the indices in clips bound earlier stay valid.
    if (channel == Channels.size()) Channels.emplace_back(*part, track, part == Root);
    if (Channels[channel].Glides() && !track.Motion) throw GameError("the keys of {} must be numbers", track.FieldName);
    bound.Drives.push_back({&track, channel});
}

void Rig::Bind(const TimedCall& call, BoundClip& bound) const {
    const Ref<Object> part = FindPart(call.Part);
    if (!part) return;
    const size_t before = bound.Calls.size();
    // One call can reach several components of the part, since each that has the operation gets an
    // entry of its own.
    for (int i = 0; i < part->ComponentCount(); ++i) {
        if (part->ComponentAt(i).HasOperation(call.Operation.Text))
            bound.Calls.push_back({&call, part->ComponentAt(i)});
    }
    if (bound.Calls.size() == before && !call.Operation.Optional) {
        throw GameError("\"{}\" has no operation \"{}\"", part->Name(), call.Operation.Text);
    }
}

}  // namespace vh
