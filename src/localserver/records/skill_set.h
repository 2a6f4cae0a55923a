#pragma once

#include "engine/base/ordered_map.h"
#include "localserver/store/record.h"

namespace vh::server {

/// A character's skills, keyed by user name. The client reads every other attribute of this row as a skill.
struct SkillSet : Record {
    static constexpr std::string_view Table = "Skills";

    std::uint32_t Level(std::string_view skill) const;
    void SetLevel(std::string_view skill, std::uint32_t level) const;
    /// The skills with a level above 0.
    OrderedMap<std::string, std::uint32_t> Learnt() const;
    /// The skill's first and second value at the level learnt, which may be 0.
    float Value1(std::string_view skill) const;
    float Value2(std::string_view skill) const;

    Attribute<std::uint32_t> Points{Data, "p"};
    Attribute<bool> CanDowngrade{Data, "d", true};
};

}  // namespace vh::server
