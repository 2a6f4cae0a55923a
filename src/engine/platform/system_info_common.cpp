/*
 * Finds the facts that take only a random device, SDL and the current OpenGL context. Nothing is
 * kept between calls, and a graphics name that the driver withholds leaves the caller's default
 * standing.
 */
#include <GLES3/gl3.h>
#include <SDL.h>

#include <memory>
#include <random>
#include <string_view>
#include <utility>

#include "engine/platform/system_info_common.h"

namespace vh::system_info {

std::string NewDeviceId() {
    std::random_device random;
    // Each draw is padded to eight digits, so 10 becomes "0000000a" and the whole comes to the 32
    // that DeviceIdLength demands.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string LanguageName() {
    constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"en", "English"}, {"de", "German"},     {"es", "Spanish"},  {"fr", "French"},  {"it", "Italian"},
        {"nl", "Dutch"},   {"pt", "Portuguese"}, {"pl", "Polish"},   {"ru", "Russian"}, {"sv", "Swedish"},
        {"tr", "Turkish"}, {"zh", "Chinese"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"ar", "Arabic"}};
    // Only the first locale of the list is compared: a user who prefers Danish to German gets
    // "Unknown". The list may be null, hence the test inside the loop.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), &SDL_free);
    for (const auto& [code, name] : Names) {
        if (locale && locale->language && code == locale->language) return std::string(name);
    }
    return "Unknown";
}

void DetectGraphics(SystemFacts& facts) {
    // OpenGL can answer only while a context is current on this thread.
    if (!SDL_GL_GetCurrentContext()) return;
    const auto ask = [](GLenum name, std::string& fact) {
        if (const GLubyte* text = glGetString(name)) fact = reinterpret_cast<const char*>(text);
    };
    ask(GL_VENDOR, facts.GraphicsVendor);
    ask(GL_RENDERER, facts.GraphicsName);
    ask(GL_VERSION, facts.GraphicsVersion);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.MaxTextureSize);
}

}  // namespace vh::system_info
