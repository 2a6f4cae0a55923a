#pragma once

#include "engine/net/http.h"
#include "engine/render/sprite.h"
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
    /// Stops any fetch and gives the drawing back the look that it had before the first fetched picture.
    void ShowOwnPicture();

    Asset<Texture> Loaded_texture;
    bool RequestDone = false;
    /// An empty reply then means that there is no picture, and the drawing goes back to its own look; otherwise it
    /// changes nothing, as any failed fetch.
    bool EmptyMeansNone = false;

private:
    /// What a sprite or a cloth showed before this component's first picture.
    struct OwnLook {
        Asset<Sprite> Picture;
        Vec2 Size{0};
        int Fill = 0;
    };

    void OnStart() override;
    void OnDestroy() override;
    void Arrived(const HttpResponse& response);
    void Shown(const Asset<Texture>& picture);

    std::string m_Image_url;
    std::optional<HttpCall> Request;
    std::optional<OwnLook> Own;
};

}  // namespace vh
