/*
 * Fetches a picture and shows it on the object's renderer. `SetImage_url` starts the request,
 * `Arrived` checks and decodes the reply, and `Shown` saves the drawing's own look before
 * replacing it, so that `ShowOwnPicture` can restore it. `RequestDone` tells whether a request is
 * still under way, and each abort depends on it.
 */
#include "world/effects/url_to_material.h"

#include "backend/multiplayer.h"
#include "engine/base/byte_reader.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes/cloth.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(URLToMaterial, Component, m_Image_url, EmptyMeansNone)

void URLToMaterial::OnStart() {
    if (!m_Image_url.empty() && !Request) SetImage_url(m_Image_url);
}

void URLToMaterial::SetImage_url(std::string url) {
    // The older fetch is stopped first, so that its late reply cannot replace the newer picture.
    if (Request && !RequestDone) Request->Abort();
    m_Image_url = std::move(url);
    RequestDone = false;
    std::string address = m_Image_url;
    // An address such as `flags/3` has no scheme and gets the server's base address in front.
    if (address.find("://") == std::string::npos) address = Multiplayer::ServerEnvBaseURL() + address;
    Request = Http::Send({.Url = std::move(address)}, this, &URLToMaterial::Arrived);
}

void URLToMaterial::Arrived(const HttpResponse& response) {
    RequestDone = true;
    if (response.Status != HttpResponse::Ok) return;
    if (response.Body.empty()) {
        if (EmptyMeansNone) ShowOwnPicture();
        return;
    }
    // The picture is measured before it is decoded, and one too large is refused (`Image::MaxOutsideSide`).
    if (const Asset<Texture> picture = Texture::Decode(AsBytes(response.Body))) Shown(picture);
}

void URLToMaterial::Shown(const Asset<Texture>& picture) {
    const Ref<Renderer> drawing = Get<Renderer>();
    if (!drawing) return;
    // Saved only while nothing is held; otherwise a second picture would record the first one as
    // the drawing's own look.
    if (!Own) {
        if (const Ref<SpriteRenderer> sprite = drawing.As<SpriteRenderer>()) {
            Own = OwnLook{sprite->Sprite, sprite->Size(), static_cast<int>(sprite->Fill)};
        } else if (const Ref<Cloth> cloth = drawing.As<Cloth>()) {
            Own = OwnLook{cloth->Sprite};
        }
    }
    drawing->ShowPicture(picture);
    // The last picture is let go only now that the new one is in place.
    Loaded_texture = picture;
}

void URLToMaterial::ShowOwnPicture() {
    if (Request && !RequestDone) Request->Abort();
    RequestDone = true;
    if (!Own) return;
    if (const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>()) {
        sprite->Sprite = Own->Picture;
        sprite->SetSize(Own->Size);
        sprite->Fill = static_cast<SpriteFill>(Own->Fill);
    } else if (const Ref<Cloth> cloth = Get<Cloth>()) {
        cloth->Sprite = Own->Picture;
    }
    // With this cleared, the next fetched picture saves the look afresh.
    Own.reset();
    Loaded_texture = nullptr;
}

void URLToMaterial::OnDestroy() {
    if (Request && !RequestDone) Request->Abort();
    Loaded_texture = nullptr;
}

}  // namespace vh
