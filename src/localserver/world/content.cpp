/*
 * Loads the built assets and the stat tables, and finds the components placed in an area's scene.
 * `Load` comes first, because the other functions read what it fills. `Find` walks the scene from
 * its roots and hands each object's matrix down to its children.
 */
#include "localserver/world/content.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace vh::server::Content {
namespace {

RunLocal<StatTables> Tables;

std::string SceneOf(int area) { return fmt::format("Assets/Scenes/area{}", area); }

// A missing attribute leaves `value` as it was passed in, which is how each caller gives its
// default.
Vec3 VectorOf(const XmlElement& object, std::string_view attribute, Vec3 value) {
    if (const std::string text = object.Value(attribute); !text.empty()) ReadField(value, {text});
    return value;
}

void Collect(const XmlElement& object, const Mat4& parent, std::string_view type, std::vector<PlacedComponent>& found) {
    // Starting from the parent's matrix lets its scale and rotation act on the child's position. A
    // child at (1, 0, 0) in an unturned parent at (10, 0, 0) with scale 2 lands at (12, 0, 0).
    const Mat4 moved = glm::translate(parent, VectorOf(object, "position", Vec3(0)));
    const Mat4 turned = moved * glm::mat4_cast(FromAngles(VectorOf(object, "rotation", Vec3(0))));
    const Mat4 matrix = glm::scale(turned, VectorOf(object, "scale", Vec3(1)));
    for (const XmlElement& child : object.Children) {
        // Column 3 of the matrix is the object's position in the world. The two pointers lead into
        // the scene's own tree.
        if (child.Name == type) found.push_back({object.Value("name"), Vec3(matrix[3]), &child, &object});
        if (child.Name == "Object") Collect(child, matrix, type, found);
    }
}

}  // namespace

void Load(const std::filesystem::path& folder) {
    if (!is_directory(folder)) throw GameError("There is no content in {}.", folder.string());
    Assets::AddFolder(folder);
    *Tables = StatTables::FromFolder(folder / "tables");
}

const StatTables& Stats() { return *Tables; }

bool HasArea(int area) { return Assets::Exists<SceneTemplate>(SceneOf(area)); }

std::vector<PlacedComponent> Find(int area, std::string_view componentType) {
    std::vector<PlacedComponent> found;
    if (!HasArea(area)) return found;
    for (const XmlElement& root : Assets::Get<SceneTemplate>(SceneOf(area))->Definition.Children) {
        Collect(root, Mat4(1), componentType, found);
    }
    return found;
}

}  // namespace vh::server::Content
