/*
 * Cuts known folder prefixes out of sprite names.
 */
#include "core/helpers/sprite_getter.h"

#include "engine/base/text.h"

namespace vh::SpriteGetter {
namespace {

constexpr std::string_view FolderPrefixes[] = {"accessories-", "body armor-", "helmets-",      "leg armor-",
                                               "player body-", "shoes-",      "usable_items-", "weapons-",
                                               "hairstyles-",  "eyes-",       "beards-"};

}  // namespace

std::string StripEquipSpriteFolderPrefix(std::string_view nameWithPrefix) {
    std::string name(nameWithPrefix);
    for (const std::string_view prefix : FolderPrefixes) {
        // A prefix is removed wherever it stands, not just in front: "old shoes-red" becomes "old
        // red". The loop goes on after a match, and a name without a prefix comes back unchanged.
        if (Contains(name, prefix)) name = ReplaceAll(name, prefix, "");
    }
    return name;
}

}  // namespace vh::SpriteGetter
