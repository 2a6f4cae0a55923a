/*
 * Checks an address, records it for the current run, and passes it to SDL only if that run has
 * asked for the system's browser.
 */
#include "engine/platform/browser.h"

#include <SDL.h>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"

namespace vh {
namespace {

struct Visits {
    bool Real = false;
    std::vector<std::string> Urls;
};
RunLocal<Visits> Opened;

bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:")) &&
           !AnyOf(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

void Browser::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return Log::Warning("\"{}\" is not a web address, so it was not opened.", url);
    // Recorded before the attempt, so an address that SDL fails to open is listed as well.
    Opened->Urls.push_back(url);
    // SDL starts the desktop's opener with the address as one argument; no shell reads it.
    if (Opened->Real && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Browser::UseSystemBrowser() { Opened->Real = true; }

const std::vector<std::string>& Browser::OpenedUrls() { return Opened->Urls; }

}  // namespace vh
