/*
 * Drives one channel of one object from the blended clip values that reach Show. The first driven
 * value makes Take record what the channel held, and each later value is written by Glide for
 * numbers or by Switch for texts. Once no clip drives the channel any more, Release writes the
 * recorded state back. Held marks the span between the two, and Rest, SavedField and ShownText
 * mean something only within it.
 */
#include "engine/animation/channel_binding.h"

namespace vh {
namespace {

// AxisOf needs the first nine channels to stay in groups of three in the enum: Yaw is 4, and 4 % 3
// gives lane 1, the y axis.
constexpr int Axes = 3;

bool IsPosition(Channel channel) { return channel <= Channel::Z; }
bool IsScale(Channel channel) { return channel >= Channel::ScaleX && channel <= Channel::ScaleZ; }
int AxisOf(Channel channel) { return static_cast<int>(channel) % Axes; }

Vec3 WithLane(Vec3 vector, Channel channel, float value) {
    vector[AxisOf(channel)] = value;
    return vector;
}

Ref<Component> ComponentNamed(const Object& object, std::string_view name) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).Type().Name == name) return object.ComponentAt(i);
    }
    throw GameError("\"{}\" has no {}", object.Name(), name);
}

}  // namespace

ChannelBinding::ChannelBinding(Object& part, const Track& track, bool keepsMirroring)
    : Part(part),
      Drives(track.Drives),
      First(&track),
      m_Glides(Drives < Channel::Active),
      KeepsMirroring(keepsMirroring) {
    // Channels above Active, which are Enabled and Field, belong to a component; the others act on
    // the part itself and leave Target empty.
    if (Drives > Channel::Active) Target = ComponentNamed(part, track.ComponentName);
    if (Drives != Channel::Field) return;
    TargetField = Target->FindField(track.FieldName);
    if (!TargetField) throw GameError("{} has no field \"{}\"", track.ComponentName, track.FieldName);
    // A field glides only if it exposes floats. One of another type is switched from key to key.
    m_Glides = !TargetField.Floats().empty();
}

bool ChannelBinding::IsFor(const Object& part, const Track& track) const {
    return Drives == track.Drives && Part.Pointer() == &part && First->ComponentName == track.ComponentName &&
           First->FieldName == track.FieldName;
}

void ChannelBinding::Show(const ChannelValue& value) {
    const bool driven = value.Coverage > 0 || value.Text;
    // Leaves early when there is nothing to show or restore, or when the part or its needed
    // component is gone, as everything below dereferences them.
    if ((!driven && !Held) || !Part || (Drives > Channel::Active && !Target)) return;
    if (!driven) return Release();
    if (!Held) Take();
    m_Glides ? Glide(value) : Switch(value);
}

void ChannelBinding::Glide(const ChannelValue& value) {
    const float remainder = 1 - value.Coverage;
    // A scale is a factor on the rest value. With a rest of 2 and a key of 1.5 at coverage 0.5,
    // Numbers holds 0.75 and the result is 2 * (0.75 + 0.5) = 2.5.
    if (IsScale(Drives)) return WriteTransform(Rest.x * (value.Numbers.x + remainder));
    // Positions and angles are offsets from the rest value, so a smaller coverage simply adds
    // less.
    if (!TargetField) return WriteTransform(Rest.x + value.Numbers.x);
    // Fields take absolute values. A rest of 10 and a key of 20 at coverage 0.25 give 5 + 10 *
    // 0.75 = 12.5.
    const Vec4 blended = value.Numbers + Rest * remainder;
    int lane = 0;
    for (float& number : TargetField.Floats()) number = blended[lane++];
    Target->OnFieldsChanged();
}

// Written only when the key changes, so code that sets the same field in between is not fought every frame.
void ChannelBinding::Switch(const ChannelValue& value) {
    // Compares the addresses of the key texts and not their contents, so two keys with equal text
    // still count as a change.
    if (std::exchange(ShownText, value.Text) == value.Text) return;
    const auto write = [&] {
        const FieldSource source{*value.Text, Part};
        if (TargetField) {
            TargetField.Read(source);
            return Target->OnFieldsChanged();
        }
        bool flag = false;
        ReadField(flag, source);
        WriteFlag(flag);
    };
    Guard(Part, [&] { ReadAt(value.Switch->Source, write); });
}

void ChannelBinding::Take() {
    Held = true;
    if (!TargetField) {
        // A flag is kept as 0 or 1 in Rest.x: the component's enabled state for Enabled, the
        // object's own active state for Active.
        Rest.x = m_Glides ? ReadTransform() : static_cast<float>(Target ? Target->IsEnabled() : Part->IsActiveSelf());
        return;
    }
    if (!m_Glides) SavedField = TargetField.Save();
    int lane = 0;
    for (const float number : TargetField.Floats()) Rest[lane++] = number;
}

void ChannelBinding::Release() {
    Held = false;
    // Forgetting the text makes the next takeover write its first key even if that is the one
    // shown last.
    ShownText = nullptr;
    // An empty value has coverage 0, so each formula in Glide comes out as the rest value.
    if (m_Glides) return Glide({});
    if (!TargetField) return WriteFlag(Rest.x != 0);
    TargetField.Restore(SavedField);
    Target->OnFieldsChanged();
}

float ChannelBinding::ReadTransform() const {
    const Vec3 all = IsPosition(Drives) ? Part->LocalPosition() : IsAngle() ? Part->LocalAngles() : Part->Scale();
    return all[AxisOf(Drives)];
}

// Reads the whole vector and replaces one lane, so that bindings for the other axes of the same
// part keep their values.
void ChannelBinding::WriteTransform(float value) const {
    Object& part = *Part;
    if (IsPosition(Drives)) return part.SetLocalPosition(WithLane(part.LocalPosition(), Drives, value));
    if (IsAngle()) return part.SetLocalAngles(WithLane(part.LocalAngles(), Drives, value));
    // The sign comes from the current scale and not from Rest, so a part flipped while the clip
    // runs stays flipped: 1.2 over a current -1 becomes -1.2.
    if (KeepsMirroring) value = std::copysign(value, ReadTransform());
    part.SetScale(WithLane(part.Scale(), Drives, value));
}

void ChannelBinding::WriteFlag(bool value) const { Target ? Target->SetEnabled(value) : Part->SetActive(value); }

}  // namespace vh
