#pragma once

#include <string>
#include <vector>

namespace vh {

/// The player's web browser.
class Browser {
public:
    /// Opens an http, https or mailto address. Anything else could start a program, so it is refused with a warning.
    static void OpenUrl(const std::string& url);

    /// Until this is called addresses are only recorded, so a test never opens a page.
    static void UseSystemBrowser();
    static const std::vector<std::string>& OpenedUrls();
};

}  // namespace vh
