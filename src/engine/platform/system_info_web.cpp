#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten.h>

#include <random>

#include "engine/base/log.h"
#include "engine/platform/system_info.h"

// What the page knows of its device. The portal's page says so in its settings: `window.vorunhalePage.portal`.
// clang-format off
EM_JS(char*, vh_page_fact, (const char* name), {
    const page = window.vorunhalePage || {};
    const storedId = function() {
        try {
            return localStorage.getItem("vorunhale/device-id") || "";
        } catch (error) {
            return "";
        }
    };
    const facts = {
        address: function() { return window.location.href; },
        touch: function() {
            return navigator.maxTouchPoints > 0 || window.matchMedia("(pointer: coarse)").matches ? "1" : "";
        },
        portal: function() { return page.portal ? "1" : ""; },
        agent: function() { return navigator.userAgent; },
        cores: function() { return String(navigator.hardwareConcurrency || 1); },
        memory: function() { return String((navigator.deviceMemory || 0) * 1024); },
        screen: function() { return screen.width + " x " + screen.height + " @ 60Hz"; },
        offset: function() { return String(-new Date().getTimezoneOffset()); },
        device: storedId,
    };
    const fact = facts[UTF8ToString(name)];
    return allocateUTF8(fact ? fact() : "");
});

EM_JS(void, vh_keep_device_id, (const char* id), {
    try {
        localStorage.setItem("vorunhale/device-id", UTF8ToString(id));
    } catch (error) {
    }
});
// clang-format on

namespace vh {
namespace {

constexpr std::size_t DeviceIdLength = 32;

std::string Fact(const char* name) {
    char* const text = vh_page_fact(name);
    std::string fact(text);
    std::free(text);
    return fact;
}

int FactNumber(const char* name) {
    try {
        return std::stoi(Fact(name));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string KeptDeviceId() {
    std::string id = Fact("device");
    if (id.size() == DeviceIdLength) return id;
    std::random_device random;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    vh_keep_device_id(id.c_str());
    return id;
}

std::string LanguageName() {
    constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"en", "English"}, {"de", "German"},     {"es", "Spanish"},  {"fr", "French"},  {"it", "Italian"},
        {"nl", "Dutch"},   {"pt", "Portuguese"}, {"pl", "Polish"},   {"ru", "Russian"}, {"sv", "Swedish"},
        {"tr", "Turkish"}, {"zh", "Chinese"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"ar", "Arabic"}};
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), &SDL_free);
    for (const auto& [code, name] : Names) {
        if (locale && locale->language && code == locale->language) return std::string(name);
    }
    return "Unknown";
}

void DetectGraphics(SystemFacts& facts) {
    if (!SDL_GL_GetCurrentContext()) return;
    const auto ask = [](GLenum name, std::string& fact) {
        if (const GLubyte* text = glGetString(name)) fact = reinterpret_cast<const char*>(text);
    };
    ask(GL_VENDOR, facts.GraphicsVendor);
    ask(GL_RENDERER, facts.GraphicsName);
    ask(GL_VERSION, facts.GraphicsVersion);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.MaxTextureSize);
}

}  // namespace

SystemFacts SystemInfo::Detect(const std::filesystem::path&) {
    SystemFacts facts;
    facts.IsBrowser = true;
    facts.PageAddress = Fact("address");
    facts.IsMobile = !Fact("touch").empty();
    facts.Kind = facts.IsMobile ? DeviceKind::Handheld : DeviceKind::Desktop;
    facts.IsOnPortal = !Fact("portal").empty();
    // A browser may call itself offline with the local server on loopback; a page's socket reports its own end.
    facts.IsReachable = true;
    facts.DeviceId = KeptDeviceId();
    facts.ProcessorCount = FactNumber("cores");
    facts.MemoryMegabytes = FactNumber("memory");
    facts.Platform = "WebGL";
    facts.OperatingSystem = Fact("agent");
    facts.Language = LanguageName();
    facts.UtcOffsetMinutes = FactNumber("offset");
    facts.ScreenResolution = Fact("screen");
    DetectGraphics(facts);
    return facts;
}

}  // namespace vh
