#pragma once

#include "engine/net/http.h"
#include "engine/render/texture.h"

namespace vh::EasyGetURLTexture {

/// Fetches a picture and calls back with the status and the picture, which is null after any failure.
HttpCall GetTexture(std::string url, const Callback<int, Asset<Texture>>& callback);

}  // namespace vh::EasyGetURLTexture
