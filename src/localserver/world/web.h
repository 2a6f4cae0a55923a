#pragma once

#include <map>
#include <string>

namespace vh::server {

struct WebRequest {
    /// A query or form field; empty when absent.
    std::string Field(const std::string& name) const { return ValueIn(Fields, name); }
    /// By its lower-case name; empty when absent.
    std::string Header(const std::string& name) const { return ValueIn(Headers, name); }

    std::string Method, Path, Body;
    std::map<std::string, std::string> Fields, Headers;

private:
    static std::string ValueIn(const std::map<std::string, std::string>& map, const std::string& name) {
        const auto found = map.find(name);
        return found == map.end() ? std::string() : found->second;
    }
};

struct WebReply {
    /// Not explicit, so that a route can return a plain text.
    WebReply(std::string body = {}, int status = 200, std::string contentType = "text/plain; charset=utf-8")
        : Body(std::move(body)), Status(status), ContentType(std::move(contentType)) {}

    std::string Body;
    int Status;
    std::string ContentType;
};

}  // namespace vh::server
