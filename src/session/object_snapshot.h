#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/byte_reader.h"
#include "engine/base/math.h"

namespace vh {

/// One object's entry in the master client's snapshot "oD".
struct ObjectSnapshot {
    std::string Name;
    Vec3 Position{0}, Velocity{0};
    /// Euler angles in degrees; present when the snapshot carries rotations.
    std::optional<Vec3> Angles, AngularVelocity;
    std::optional<std::int16_t> Counter;

    /// Appends the entry. The rotation part is written whenever `withRotation` is, with zeros for what is missing.
    void Write(Bytes& bytes, bool withRotation, bool withCounter) const;
    /// Throws when the bytes end early.
    static ObjectSnapshot Read(ByteReader& reader, bool withRotation, bool withCounter);
    /// Every entry of a snapshot's byte array.
    static std::vector<ObjectSnapshot> ReadAll(ByteSpan bytes, bool withRotation, bool withCounter);
};

}  // namespace vh
