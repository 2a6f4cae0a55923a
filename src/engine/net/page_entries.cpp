/*
 * Keeps one handler for each object name and passes a call on to the handler of the object it
 * names.
 */
#include <map>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/net/page_socket.h"

namespace vh {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
RunLocal<std::map<std::string, PageEntries::Handler, std::less<>>> Objects;

}  // namespace

void PageEntries::Add(std::string object, Handler handler) { (*Objects)[std::move(object)] = std::move(handler); }

void PageEntries::Remove(std::string_view object) {
    if (const auto found = Objects->find(object); found != Objects->end()) Objects->erase(found);
}

bool PageEntries::Call(std::string_view object, std::string_view entry, std::string_view text) {
    const auto found = Objects->find(object);
    if (found == Objects->end()) return false;
    // The handler may remove its own object.
    const Handler handler = found->second;
    // A call counts as delivered even when the handler throws.
    Guard(object, [&] { handler(entry, text); });
    return true;
}

}  // namespace vh
