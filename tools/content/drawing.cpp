/*
 * Turns an XML drawing file into separate SVG documents, one for each sprite or texture in it. The
 * content folder's styles and the file's own definitions are joined first, and class names are
 * checked against them. Then a reader for each drawing element combines its attributes with
 * defaults from the root, and works out the texel size, the pivot and the document. Shapes are
 * written back from parsed XML to markup, with mirrored and tiled copies added as text.
 */
#include "drawing.h"

#include <fmt/core.h>

#include <set>

#include "atlas.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/xml.h"
#include "markup.h"

namespace vh {
namespace {

constexpr const char* DefaultSpriteDensity = "2";
constexpr const char* DefaultTextureDensity = "1";

std::vector<float> ReadNumbers(const XmlElement& element, std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : SplitList(text, ' ')) {
        const std::optional<float> number = Parse<float>(word);
        if (!number) element.Fail(fmt::format("\"{}\" is not a number.", word));
        numbers.push_back(*number);
    }
    if (numbers.size() != count) element.Fail(fmt::format("\"{}\" should be {} number(s).", text, count));
    return numbers;
}

Vec2 ReadPair(const XmlElement& element, std::string_view text) {
    const std::vector<float> numbers = ReadNumbers(element, text, 2);
    return {numbers[0], numbers[1]};
}

std::string ChildrenMarkup(const XmlElement& parent);

// Writes the element's text ahead of its children, and recurses through ChildrenMarkup. The mirror
// attribute is no part of SVG, so it is acted on here and left out of the markup.
std::string Markup(const XmlElement& element) {
    std::string markup = "<" + element.Name;
    for (const XmlAttribute& attribute : element.Attributes) {
        if (attribute.Name != "mirror") markup += fmt::format(" {}=\"{}\"", attribute.Name, Escape(attribute.Value));
    }
    markup += fmt::format(">{}{}</{}>", Escape(element.Text), ChildrenMarkup(element), element.Name);
    if (!element.Has("mirror")) return markup;
    const float axis = ReadNumbers(element, element.Value("mirror"), 1)[0];
    // Draws the shape and its reflection, with x becoming 2 * axis - x: for an axis of 10, a point
    // at 4 appears again at 16.
    return fmt::format("{0}<g transform=\"matrix(-1 0 0 1 {1} 0)\">{0}</g>", markup, 2 * axis);
}

std::string ChildrenMarkup(const XmlElement& parent) {
    std::string markup;
    for (const XmlElement& child : parent.Children) markup += Markup(child);
    return markup;
}

/// Draws the shapes in the eight neighbouring tiles too, so that what leaves one edge comes in at the other.
std::string Tiled(const std::string& shapes, Vec2 size) {
    std::string markup;
    // In a tile 64 wide, a shape from 60 to 70 spills 6 over the right edge; the copy shifted by
    // -64 shows those 6 at the left edge.
    for (const float y : {-size.y, 0.0f, size.y}) {
        for (const float x : {-size.x, 0.0f, size.x}) {
            markup += fmt::format("<g transform=\"translate({} {})\">{}</g>", x, y, shapes);
        }
    }
    return markup;
}

/// Reads one `<sprite>` or `<texture>`, for which the file's root gives defaults.
class DrawingReader {
public:
    DrawingReader(const XmlElement& root, const XmlElement& element) : Root(root), Element(element) {}

    Drawing Read(const std::string& shared, const std::string& defaultAtlas) const {
        Element.AllowOnly({"name", "size", "pivot", "origin", "border", "labels", "density", "atlas", "class", "tile"});
        const bool isSprite = Element.Name == "sprite";
        const Vec2 size = ReadPair(Element, Setting("size"));

        Drawing drawing;
        drawing.Name = Root.Value("prefix") + Element.Required("name");
        drawing.Labels = Setting("labels");
        drawing.Border = Setting("border", "0 0 0 0");
        // Only checks that the text is four numbers; the drawing keeps the text itself.
        ReadNumbers(Element, drawing.Border, 4);
        drawing.Atlas = isSprite ? Setting("atlas", defaultAtlas) : "";
        drawing.Place = Element.Source.ToString();
        drawing.Density =
            ReadNumbers(Element, Setting("density", isSprite ? DefaultSpriteDensity : DefaultTextureDensity), 1)[0];
        drawing.Width = RoundToEven(size.x * drawing.Density);
        drawing.Height = RoundToEven(size.y * drawing.Density);
        // A size of 0 has to fail here, since PivotOf divides by the size.
        CheckSize(drawing);

        const Vec2 origin = ReadPair(Element, Setting("origin", "0 0"));
        drawing.Pivot = PivotOf(origin, size);
        // The view starts at minus the origin, so that shapes are drawn around 0, 0. A size of 20
        // 40 with an origin of 10 40 gives the view -10 -40 20 40 and, with no pivot set, a pivot
        // of 0.5, 0. Rounding to whole texels can change the proportions a little, and the shapes
        // are stretched to fill them.
        drawing.Document =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                        R"(preserveAspectRatio="none">{}{}</svg>)",
                        drawing.Width, drawing.Height, -origin.x, -origin.y, size.x, size.y, shared, Shapes(size));
        return drawing;
    }

private:
    std::string Setting(std::string_view name, std::string_view fallback = {}) const {
        // The element's own attribute wins over the root's, and the root's over the fallback.
        return Element.Value(name, Root.Value(name, fallback));
    }

    void CheckSize(const Drawing& drawing) const {
        // A sprite must leave room for its margins on the page: 2048 - 2 * 4 = 2040 texels.
        const int limit = drawing.IsSprite() ? MaxSpriteSide : MaxPageSide;
        if (std::min(drawing.Width, drawing.Height) >= 1 && std::max(drawing.Width, drawing.Height) <= limit) return;
        Element.Fail(fmt::format("Size times density must be from 1 to {} texels.", limit));
    }

    Vec2 PivotOf(Vec2 origin, Vec2 size) const {
        // An origin on the element itself overrides a pivot that comes only from the root.
        // Otherwise a pivot wins over an origin, and with neither the pivot is the centre.
        const bool ownOriginWins = Element.Has("origin") && !Element.Has("pivot");
        if (!ownOriginWins && !Setting("pivot").empty()) return ReadPair(Element, Setting("pivot"));
        return Setting("origin").empty() ? Vec2(0.5f) : Vec2(origin.x / size.x, 1 - origin.y / size.y);
    }

    std::string Shapes(Vec2 size) const {
        std::string shapes = ChildrenMarkup(Element);
        if (const std::string ground = Setting("tile"); !ground.empty()) {
            // The ground is drawn once and first, so that it lies under all nine copies of the
            // shapes.
            shapes =
                fmt::format(R"(<rect class="{} flat" x="-50%" y="-50%" width="200%" height="200%"/>)", Escape(ground)) +
                Tiled(shapes, size);
        }
        return fmt::format("<g class=\"{}\">{}</g>", Escape(Setting("class")), shapes);
    }

    const XmlElement& Root;
    const XmlElement& Element;
};

bool IsDrawing(const XmlElement& element) { return element.Name == "sprite" || element.Name == "texture"; }

/// A misspelt colour would otherwise be drawn in silence.
void CheckClasses(const XmlElement& element, const std::string& styles, std::set<std::string>& known) {
    for (const std::string& name : SplitList(element.Value("class") + ' ' + element.Value("tile"), ' ')) {
        if (known.contains(name)) continue;
        const std::string selector = '.' + name;
        // The character after the name keeps "red" from being found in ".redder". It also means
        // that a class counts as known only if its selector is somewhere followed by a space, a
        // brace or a comma; a colon or a line break will not do.
        if (!Contains(styles, selector + ' ') && !Contains(styles, selector + '{') &&
            !Contains(styles, selector + ',')) {
            element.Fail(fmt::format("No style has the class \"{}\".", name));
        }
        known.insert(name);
    }
    for (const XmlElement& child : element.Children) CheckClasses(child, styles, known);
}

}  // namespace

DrawingStyle DrawingStyle::Read(const std::filesystem::path& contentFolder) {
    const std::filesystem::path file = contentFolder / FileName;
    if (!std::filesystem::exists(file)) return {};
    return {ChildrenMarkup(XmlElement::Parse(ReadFile(file), file.string()))};
}

std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, const DrawingStyle& style) {
    const XmlElement root = XmlElement::Parse(ReadFile(file), file.string());
    // The shared styles come first, so that among CSS rules of equal weight the file's own win.
    std::string shared = style.Markup;
    // Definitions are gathered before any drawing is read, so a style element may stand after the
    // sprites that use it.
    for (const XmlElement& child : root.Children) {
        if (child.Name == "defs" || child.Name == "style") {
            shared += Markup(child);
        } else if (!IsDrawing(child)) {
            child.Fail("A drawing file holds only <sprite>, <texture>, <defs> and <style>.");
        }
    }
    std::set<std::string> knownClasses;
    // Starts at the root, because its class and tile are defaults for the drawings.
    CheckClasses(root, shared, knownClasses);

    // Made absolute first, because a bare file name has no parent path. Sprites in
    // animals/crab.svg go to the atlas "animals" unless an attribute names another.
    const std::string folderName = std::filesystem::absolute(file).parent_path().filename().string();
    std::vector<Drawing> drawings;
    for (const XmlElement& child : root.Children) {
        if (IsDrawing(child)) drawings.push_back(DrawingReader(root, child).Read(shared, folderName));
    }
    return drawings;
}

}  // namespace vh
