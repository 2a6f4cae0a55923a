#pragma once

#include <array>

#include "engine/base/math.h"

/// A character's looks. They are stored and sent by number, and sprites are named after the enumerators.
namespace vh::VisualOnlyStat {

enum class HairType {
    Bald,
    Crazy,
    Stylin,
    Straight,
    Nice,
    Spiked,
    Afro,
    Shaggy,
    Coned,
    Thin,
    Old,
    PonyTail,
    Parted,
    Curly,
    Slicked,
    Mohawk,
    Powerful
};
enum class HairColorName { Brown, Blonde, Orange, Black, White, Red, Blue, Green, Pink };
enum class BeardType {
    None,
    Basic_Mustache,
    Chin_Beard,
    Chin_Curtain_Beard,
    Full_Beard,
    Goatie_Beard,
    Long_Chin_Beard,
    Sag_Mustache,
    Thin_Mustache
};
enum class Eyes {
    Basic,
    Angry,
    Baggy,
    Pretty,
    Thin,
    Sparkling,
    Dot,
    Lazy,
    Fried,
    Lovely,
    Charming,
    Blank,
    Fancy,
    Round
};
enum class SkinColor { Light, Tan, Dark };
enum class HeadType { Basic, Lips, Round };

/// Indexed by `HairColorName`.
inline constexpr std::array<Color, 9> HairColorValues{{
    {0.73f, 0.45f, 0.19f, 1},
    {1, 0.89f, 0, 1},
    {1, 0.4f, 0, 1},
    {0.4f, 0.4f, 0.4f, 1},
    {1, 1, 1, 1},
    {1, 0, 0, 1},
    {0.25f, 0.49f, 1, 1},
    {0, 1, 0, 1},
    {1, 0, 1, 1},
}};

/// Indexed by `SkinColor`.
inline constexpr std::array<Color, 3> SkinColorValues{
    {{1, 1, 1, 1}, {0.75f, 0.75f, 0.75f, 1}, {0.55f, 0.55f, 0.55f, 1}}};

/// Offered only to players whose wallet owns them.
inline constexpr std::array WalletOnlyHairStyles{HairType::Powerful};
inline constexpr std::array WalletOnlyHairColors{HairColorName::Red, HairColorName::Blue, HairColorName::Green,
                                                 HairColorName::Pink};

}  // namespace vh::VisualOnlyStat
