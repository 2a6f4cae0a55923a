#include "world/effects/url_to_material.h"

#include "backend/multiplayer.h"
#include "core/helpers/easy_get_url_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(URLToMaterial, Component, m_Image_url)

void URLToMaterial::OnStart() {
    if (!m_Image_url.empty() && !Request) SetImage_url(m_Image_url);
}

void URLToMaterial::SetImage_url(std::string url) {
    if (Request && !RequestDone) Request->Abort();
    m_Image_url = std::move(url);
    RequestDone = false;
    std::string address = m_Image_url;
    if (address.find("://") == std::string::npos) address = Multiplayer::ServerEnvBaseURL() + address;
    // The picture is measured before it is decoded, and one too large is refused (`Image::MaxOutsideSide`).
    Request = EasyGetURLTexture::GetTexture(address, {this, &URLToMaterial::Shown});
}

void URLToMaterial::Shown(int status, const Asset<Texture>& picture) {
    RequestDone = true;
    if (status != HttpResponse::Ok || !picture) return;
    const Ref<Renderer> drawing = Get<Renderer>();
    if (!drawing) return;
    drawing->ShowPicture(picture);
    // The last picture is let go only now that the new one is in place.
    Loaded_texture = picture;
}

void URLToMaterial::OnDestroy() {
    if (Request && !RequestDone) Request->Abort();
    Loaded_texture = nullptr;
}

}  // namespace vh
