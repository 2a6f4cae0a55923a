#pragma once

#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vh {

class Renderer;

/// Shows a picture from the web on its object's drawing, such as a guild's flag on a banner. An address without a
/// scheme is one of the game's web service.
class URLToMaterial final : public Component {
public:
    void Describe(Members& members) override;

    const std::string& Image_url() const { return m_Image_url; }
    /// Fetches the picture at the address and shows it once it has come; until then the old one stays, and one that
    /// fails to come changes nothing.
    void SetImage_url(std::string url);

    Asset<Texture> Loaded_texture;
    bool RequestDone = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Shown(int status, const Asset<Texture>& picture);

    std::string m_Image_url;
    std::optional<HttpCall> Request;
};

}  // namespace vh
