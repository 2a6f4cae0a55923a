/*
 * Turns text into finite numbers and colours, and numbers into text for reading back or for
 * display. Parsers return no value for bad input instead of throwing, and accept only text that is
 * used up to its end.
 */
#include "engine/base/numbers.h"

#include <fast_float/fast_float.h>
#include <fmt/core.h>

namespace vh {
namespace {

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    Real value{};
    const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects leftovers as in "1.5x", and also "inf" and "nan", which fast_float itself accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Group(std::string digits) {
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    // Works from the right, so that insertions do not shift places still to come: "-1234567"
    // becomes "-1234,567", then "-1,234,567". `first` keeps a comma from following the minus sign.
    for (std::size_t at = digits.size(); at > first + 3;) digits.insert(at -= 3, ",");
    return digits;
}

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Colors::White},      {"black", Colors::Black},
    {"clear", Colors::Clear},      {"grey", Colors::Grey},
    {"red", Colors::Red},          {"green", Colors::Green},
    {"lime", Colors::Green},       {"blue", Colors::Blue},
    {"cyan", Colors::Cyan},        {"yellow", Colors::Yellow},
    {"orange", {1, 0.647f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
    {"magenta", {1, 0, 1, 1}},     {"brown", {0.647f, 0.165f, 0.165f, 1}}};

}  // namespace

std::optional<float> detail::ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> detail::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : NamedColors) {
        if (name == text) return color;
    }
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    // One digit per channel in the short form: "#f80" gives 15/15, 8/15 and 0/15.
    const std::size_t width = text.size() == 4 ? 1 : 2;
    // Alpha stays 1 when the text has no digits for it.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; 1 + i * width < text.size(); ++i) {
        const char* digits = text.data() + 1 + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so a pointer short of the
        // end means a bad channel.
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string FormatShortest(float value) { return fmt::format("{}", value); }
std::string FormatShortest(double value) { return fmt::format("{}", value); }

std::string FormatUpTo(double value, int decimals) {
    // Rounded here because fmt rounds exact halves to even: 2.5 with no decimals must give "3",
    // not "2".
    const double unit = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    std::string text = fmt::format("{:.{}f}", std::round(value * unit) / unit + 0.0, decimals);
    // Without decimals the zeros belong to the number, and "100" would shrink to "1". Otherwise
    // "3.00" becomes "3." and then loses its point.
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string FormatGrouped(double value) { return Group(FormatUpTo(value, 0)); }
std::string FormatGrouped(std::int64_t value) { return Group(std::to_string(value)); }
std::string FormatGrouped(std::uint64_t value) { return Group(std::to_string(value)); }

}  // namespace vh
