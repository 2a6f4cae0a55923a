#pragma once

#include <any>

#include "engine/animation/clip.h"
#include "engine/scene/fields.h"

namespace vh {

/// What clips want one channel to show.
struct ChannelValue {
    /// Already multiplied by `Coverage`; the rest value makes up the remainder.
    Vec4 Numbers{0};
    float Coverage = 0;
    /// For a channel that switches instead of gliding: the track, and the text of its current key.
    const Track* Switch = nullptr;
    const std::string* Text = nullptr;
};

/// One channel of one live object. It takes the channel over while a clip drives it, and then puts back what it found.
class ChannelBinding {
public:
    /// Throws when the part has no such component or field.
    ChannelBinding(Object& part, const Track& track, bool keepsMirroring);

    bool IsFor(const Object& part, const Track& track) const;
    bool IsAngle() const { return Drives >= Channel::Pitch && Drives <= Channel::Angle; }
    bool Glides() const { return m_Glides; }

    void Show(const ChannelValue& value);

private:
    void Glide(const ChannelValue& value);
    void Switch(const ChannelValue& value);
    void Take();
    void Release();

    float ReadTransform() const;
    void WriteTransform(float value) const;
    void WriteFlag(bool value) const;

    Ref<Object> Part;
    Channel Drives;
    const Track* First;
    Ref<Component> Target;
    Field TargetField;
    bool m_Glides = true, KeepsMirroring = false, Held = false;

    Vec4 Rest{0};
    std::any SavedField;
    const std::string* ShownText = nullptr;
};

}  // namespace vh
