#pragma once

#include <string_view>

#include "engine/base/byte_reader.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace vh {

class UiImage;

/// What the figures and heads that show a player in a window do to their plain pictures.
namespace PreviewPictures {

/// The equipment sprite of that name without its upgrades, at its own size and, unless told not, about its own pivot.
void ShowSprite(const Ref<UiImage>& image, std::string_view spriteName, bool withPivot = true);
void Tint(const Ref<UiImage>& image, Color colour);
void Show(const Ref<UiImage>& image, bool shown);

/// The look at one place of stored looks, or the first of its kind when it is missing or unknown.
template <class Look>
Look LookAt(const Bytes& looks, std::size_t index) {
    return index < looks.size() ? ToEnum<Look>(looks[index]).value_or(Look{}) : Look{};
}

}  // namespace PreviewPictures
}  // namespace vh
