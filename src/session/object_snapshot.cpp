/*
 * Packs object states into bytes and unpacks them again. Entries follow each other without a count
 * or separator, so the reader must pass the same two flags as the writer, or every later field is
 * read from the wrong place.
 */
#include "session/object_snapshot.h"

#include "core/helpers/byte_array_helper.h"

namespace vh {

namespace {

void AddVector(Bytes& bytes, Vec3 vector) {
    for (const float each : {vector.x, vector.y, vector.z}) ByteArrayHelper::AddFloat(bytes, each);
}

Vec3 ReadVector(ByteReader& reader) {
    const float x = ByteArrayHelper::ReadFloat(reader);
    const float y = ByteArrayHelper::ReadFloat(reader);
    return {x, y, ByteArrayHelper::ReadFloat(reader)};
}

}  // namespace

void ObjectSnapshot::Write(Bytes& bytes, bool withRotation, bool withCounter) const {
    // The name has no terminator; this single byte, which can express at most 255, tells Read
    // where it ends.
    bytes.push_back(static_cast<std::uint8_t>(Name.size()));
    ByteArrayHelper::AddString(bytes, Name);
    AddVector(bytes, Position);
    AddVector(bytes, Velocity);
    if (withRotation) {
        AddVector(bytes, Angles.value_or(Vec3(0)));
        AddVector(bytes, AngularVelocity.value_or(Vec3(0)));
    }
    // A missing counter goes out as 0 and reads back as a present 0.
    if (withCounter) ByteArrayHelper::AddShort(bytes, Counter.value_or(0));
}

ObjectSnapshot ObjectSnapshot::Read(ByteReader& reader, bool withRotation, bool withCounter) {
    ObjectSnapshot entry;
    const auto length = reader.Read<std::uint8_t>();
    entry.Name = ByteArrayHelper::ReadString(reader, length);
    entry.Position = ReadVector(reader);
    entry.Velocity = ReadVector(reader);
    // Without its flag a part stays empty rather than zero, so callers can tell that it was not
    // carried.
    if (withRotation) {
        entry.Angles = ReadVector(reader);
        entry.AngularVelocity = ReadVector(reader);
    }
    if (withCounter) entry.Counter = ByteArrayHelper::ReadShort(reader);
    return entry;
}

std::vector<ObjectSnapshot> ObjectSnapshot::ReadAll(ByteSpan bytes, bool withRotation, bool withCounter) {
    std::vector<ObjectSnapshot> entries;
    ByteReader reader(bytes);
    while (!reader.AtEnd()) entries.push_back(Read(reader, withRotation, withCounter));
    return entries;
}

}  // namespace vh
