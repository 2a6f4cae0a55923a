/*
 * Reads gravity and layer exemptions from an asset's XML, then takes the exempted pairs out of the
 * table behind `Meet`.
 */
#include "engine/physics/physics_rules.h"

#include "engine/scene/fields.h"

namespace vh {
namespace {

struct Exemption {
    void Describe(Members& members);

    LayerMask Layers{0}, With{0};
};

struct Written {
    void Describe(Members& members);

    // Takes the default from the rules themselves, so that it is written in one place.
    Vec3 Gravity = PhysicsRules().Gravity;
    std::vector<Exemption> Ignore;
};

VH_DESCRIBE_STRUCT(Exemption, Layers, With)
VH_DESCRIBE_STRUCT(Written, Gravity, Ignore)

}  // namespace

Asset<PhysicsRules> PhysicsRules::Load(const AssetEntry& entry) {
    Written written;
    ReadMembers([&](Members& members) { written.Describe(members); }, *entry.Xml, nullptr, {"name", "labels"});
    auto rules = std::make_shared<PhysicsRules>();
    rules->Gravity = written.Gravity;
    for (const Exemption& exemption : written.Ignore) {
        for (int layer = 0; layer < Layers::MaxCount; ++layer) {
            std::uint32_t& meets = rules->Meets[static_cast<std::size_t>(layer)].Bits;
            // Both sides are cleared to keep `Meet` symmetric: exempting layer 2 with 5 removes 5
            // from layer 2 and 2 from layer 5.
            if (exemption.Layers.Has(layer)) meets &= ~exemption.With.Bits;
            if (exemption.With.Has(layer)) meets &= ~exemption.Layers.Bits;
        }
    }
    return rules;
}

}  // namespace vh
