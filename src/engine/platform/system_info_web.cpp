/*
 * Learns about the device from the page around the program. The function vh_page_fact answers one
 * named question at a time as text, which Fact copies and FactNumber turns into a number. Detect
 * asks them in turn, and takes language and graphics from the shared SDL and OpenGL queries. The
 * device identifier lives in local storage, so the folder passed to Detect goes unused.
 */
#include <SDL.h>
#include <emscripten.h>

#include "engine/base/log.h"
#include "engine/platform/system_info_common.h"

// What the page knows of its device. The portal's page says so in its settings: `window.vorunhalePage.portal`.
// clang-format off
EM_JS(char*, vh_page_fact, (const char* name), {
    const page = window.vorunhalePage || {};
    const storedId = function() {
        // The browser may refuse storage by throwing. The empty answer then makes KeptDeviceId
        // draw a new identifier.
        try {
            return localStorage.getItem("vorunhale/device-id") || "";
        } catch (error) {
            return "";
        }
    };
    const facts = {
        address: function() { return window.location.href; },
        touch: function() {
            // Facts that are yes or no come as "1" or an empty text, so Detect needs only to test
            // for emptiness.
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

std::string Fact(const char* name) {
    char* const text = vh_page_fact(name);
    std::string fact(text);
    // The text was allocated on the heap by the JavaScript side and belongs to this function, so
    // it is freed once copied.
    std::free(text);
    return fact;
}

int FactNumber(const char* name) {
    try {
        // Conversion throws on a text without leading digits or beyond the range of an int; both
        // count as 0.
        return std::stoi(Fact(name));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string KeptDeviceId() {
    std::string id = Fact("device");
    if (id.size() == system_info::DeviceIdLength) return id;
    id = system_info::NewDeviceId();
    // If storage refuses, the identifier still serves this visit, and the next visit draws
    // another.
    vh_keep_device_id(id.c_str());
    return id;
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
    // Browsers tell memory in gigabytes, so 8 arrives here as 8192. One that does not tell gives
    // 0.
    facts.MemoryMegabytes = FactNumber("memory");
    facts.Platform = "WebGL";
    facts.OperatingSystem = Fact("agent");
    facts.Language = system_info::LanguageName();
    // JavaScript counts the minutes that local time is behind, so the page turns the sign: New
    // York in winter is 300 there and -300 here.
    facts.UtcOffsetMinutes = FactNumber("offset");
    facts.ScreenResolution = Fact("screen");
    system_info::DetectGraphics(facts);
    return facts;
}

}  // namespace vh
