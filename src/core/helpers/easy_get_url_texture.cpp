/*
 * Sends a request for a picture and decodes the body only when the status is `Ok`.
 */
#include "core/helpers/easy_get_url_texture.h"

namespace vh::EasyGetURLTexture {

HttpCall GetTexture(std::string url, const Callback<int, Asset<Texture>>& callback) {
    return Http::Send({.Url = std::move(url)}, TheRun(), [callback](const HttpResponse& response) {
        // The receiver may have gone during the request; testing first also saves the decoding.
        if (!callback.IsWanted()) return;
        const bool arrived = response.Status == HttpResponse::Ok;
        callback(response.Status, arrived ? Texture::Decode(AsBytes(response.Body)) : nullptr);
    });
}

}  // namespace vh::EasyGetURLTexture
