/*
 * Builds clips from XML as a flat list of tracks and a list of calls sorted by time. Read hands
 * each Key and Call child to its reader, which makes one entry for each combination of channel or
 * moment with a named part. The Add overloads stretch Length to cover each entry, and only
 * afterwards may the element's own Length and Loop override that. Loop seams are closed last
 * because they depend on both.
 */
#include "engine/animation/clip.h"

#include "engine/scene/fields.h"

namespace vh {
namespace {

std::vector<ClipName> ReadParts(const XmlElement& element) {
    std::vector<ClipName> parts;
    for (const std::string& part : SplitList(element.Value("Of"))) parts.push_back(ClipName::Read(part));
    // Without "Of" there is still one entry, with an empty name, so that the loops over the parts
    // run once.
    if (parts.empty()) parts.emplace_back();
    return parts;
}

// Whether a field glides is known only once its type is, so values that are not numbers are no error yet.
std::optional<Curve> CurveIfNumbers(const KeyList& keys) {
    try {
        return Curve(keys);
    } catch (const GameError&) {
        return std::nullopt;
    }
}

Track ReadTrack(std::string_view name, const XmlAttribute& attribute) {
    Track track;
    track.Keys = KeyList::Parse(attribute.Value);
    track.Source = attribute.Source;
    if (const size_t dot = name.find('.'); dot != name.npos) {
        track.ComponentName = name.substr(0, dot);
        track.FieldName = name.substr(dot + 1);
        // A component's Enabled is a flag and gets no curve; its keys stay text, as do those of
        // Active.
        track.Drives = track.FieldName == "Enabled" ? Channel::Enabled : Channel::Field;
        if (track.Drives == Channel::Field) track.Motion = CurveIfNumbers(track.Keys);
        return track;
    }
    const auto channel = ParseEnum<Channel>(name);
    // "Enabled" and "Field" are also names in the enum, but they make sense only with a component,
    // so anything past Active is refused.
    if (!channel || *channel > Channel::Active) throw GameError("a key has no channel \"{}\"", name);
    track.Drives = *channel;
    if (*channel != Channel::Active) track.Motion = Curve(track.Keys);
    return track;
}

std::vector<Track> ReadTracks(const XmlAttribute& attribute) {
    // "Scale" is short for two tracks with the same keys, and leaves ScaleZ alone.
    if (attribute.Name == "Scale") return {ReadTrack("ScaleX", attribute), ReadTrack("ScaleY", attribute)};
    return {ReadTrack(attribute.Name, attribute)};
}

}  // namespace

ClipName ClipName::Read(std::string_view text) {
    // "Door?" becomes the text "Door" with Optional set.
    const bool optional = text.ends_with('?');
    if (optional) text.remove_suffix(1);
    return {std::string(text), optional};
}

Asset<Clip> Clip::Load(const AssetEntry& entry) {
    const XmlElement& element = *entry.Xml;
    element.AllowOnly({"name", "labels", "Length", "Loop"});
    for (const XmlElement& child : element.Children) {
        if (!IsContent(child)) child.Fail("a clip holds only Key and Call elements");
    }
    auto clip = std::make_shared<Clip>();
    clip->Read(element);
    return clip;
}

void Clip::Read(const XmlElement& element) {
    for (const XmlElement& child : element.Children) {
        if (child.Name == "Key") ReadKey(child);
        if (child.Name == "Call") ReadAt(child.Source, [&] { ReadCall(child); });
    }
    // Must follow the children, whose Add calls raise Length. Keys up to 2 seconds with a Length
    // of 1 give a clip of 1 second; without the attribute it stays 2.
    Length = ReadAmount(element, "Length", Length);
    if (const XmlAttribute* loop = element.Find("Loop")) ReadAt(loop->Source, [&] { ReadField(Loop, {loop->Value}); });
    // CloseLoop compares the last key's time with Length, so both Length and Loop have to be final
    // by now.
    for (Track& track : Tracks) {
        if (Loop && track.Motion) track.Motion->CloseLoop(Length);
    }
}

void Clip::Merge(const Clip& other) {
    Length = std::max(Length, other.Length);
    Loop = Loop || other.Loop;
    // The other clip's tracks go behind the existing ones, and that order decides which wins. The
    // calls go through Add instead, to keep them sorted by time.
    Tracks.insert(Tracks.end(), other.Tracks.begin(), other.Tracks.end());
    for (const TimedCall& call : other.Calls) Add(call);
}

float Clip::PlaceAt(double time) const {
    // A looping clip of 2 seconds stands at 1 after 5 seconds, while one that does not loop stays
    // at 2. The test for a positive length keeps fmod from dividing by zero.
    return static_cast<float>(Loop && Length > 0 ? std::fmod(time, Length) : std::min<double>(time, Length));
}

void Clip::ReadKey(const XmlElement& key) {
    for (const XmlAttribute& attribute : key.Attributes) {
        // "Of" names the parts; every other attribute of a key is taken as a channel.
        if (attribute.Name == "Of") continue;
        for (Track& track : ReadAt(attribute.Source, [&] { return ReadTracks(attribute); })) {
            for (const ClipName& part : ReadParts(key)) {
                track.Part = part;
                Add(track);
            }
        }
    }
}

void Clip::ReadCall(const XmlElement& call) {
    call.AllowOnly({"At", "Of", "Do", "With"});
    const ClipName operation = ClipName::Read(call.Required("Do"));
    // Two times and two parts make four calls. Without "At" the call comes at the start.
    for (const std::string& time : SplitWords(call.Value("At", "0"))) {
        for (const ClipName& part : ReadParts(call)) {
            Add(TimedCall{ReadNumber(time), part, operation, call.Value("With"), call.Source});
        }
    }
}

void Clip::Add(const Track& track) {
    // KeyList::Parse refuses an empty list and times that go backward, so back() exists and is the
    // latest key.
    Length = std::max(Length, track.Keys.Keys.back().Time);
    Tracks.push_back(track);
}

void Clip::Add(const TimedCall& call) {
    Length = std::max(Length, call.Time);
    const auto isLater = [&](const TimedCall& other) { return other.Time > call.Time; };
    // Goes in before the first call that is strictly later, so calls at the same time keep the
    // order in which they were added.
    Calls.insert(std::find_if(Calls.begin(), Calls.end(), isLater), call);
}

}  // namespace vh
