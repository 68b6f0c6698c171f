/*
 * Gives the windows null-tolerant access to the core's managers and agents, and implements the
 * components that set pictures, size bubbles and dispatch link clicks. A picture from a URL runs
 * as a routine: send, wait, decode, then the same setter that a ready texture uses. The sprite and
 * texture setters each clear the other source, so the image has one source at a time. Bubble sizes
 * are worked out again in every late update, and link actions are looked up by tag when a click
 * lands.
 */
#include "social/ui_helpers.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "engine/web/http.h"
#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"

namespace gorvanth {

namespace social_core {

// Tests both levels, as the manager component can be there without its friend manager. The pointer
// is borrowed from that component, so fetch it again when needed instead of storing it.
FriendMgr* friends() {
    return CoreEntry::Manager && CoreEntry::Manager->FriendMgr ? CoreEntry::Manager->FriendMgr.get() : nullptr;
}

ChatMgr* chats() {
    return CoreEntry::Manager && CoreEntry::Manager->ChatMgr ? CoreEntry::Manager->ChatMgr.get() : nullptr;
}

BizMessageManager* invitations() {
    return CoreEntry::Manager && CoreEntry::Manager->BizMessageMgr ? CoreEntry::Manager->BizMessageMgr.get() : nullptr;
}

// The result can be empty in two ways, with no agent component or with its field unset, so callers
// test it before use.
Ref<FriendSDKAgent> friendAgent() {
    return CoreEntry::SDKAgent ? CoreEntry::SDKAgent->FriendSDKAgent : Ref<FriendSDKAgent>();
}

Ref<ChatSDKAgent> chatAgent() {
    return CoreEntry::SDKAgent ? CoreEntry::SDKAgent->ChatSDKAgent : Ref<ChatSDKAgent>();
}

}  // namespace social_core

// Looks the image up on first use and keeps it; an icon assigned beforehand wins. The result may
// still be empty, which is why the setters test it.
Ref<Image> AvatarLoader::image() {
    if (!icon) {
        icon = get<Image>();
    }
    return icon;
}

void AvatarLoader::SetIconByIndex(int avatarIndex) {
    const Shared<AvatarConfig> avatars = CoreEntry::Config ? CoreEntry::Config->avatarConfig : Shared<AvatarConfig>();
    // A missing configuration takes the same path as a bad index and is tested first, because the
    // size is read through it. With 5 avatars, 0 to 4 pass, while -1 and 5 are logged.
    if (!avatars || avatarIndex < 0 || avatarIndex >= avatars->Avatars.size()) {
        logError("头像索引index=" + std::to_string(avatarIndex) + ",不在头像配置区间!请检查配置！");
        return;
    }
    SetIconBySprite(Sprites::get("FriendAvatars", avatars->Avatars[avatarIndex]));
}

void AvatarLoader::SetIconBySprite(const Sprite* sprite) {
    if (const Ref<Image> shown = image()) {
        shown->texture = nullptr;
        shown->sprite = sprite;
        shown->preserveAspect = true;
    }
}

void AvatarLoader::SetIconByTexture(std::shared_ptr<const Texture> texture) {
    if (const Ref<Image> shown = image()) {
        shown->sprite = nullptr;
        shown->texture = std::move(texture);
        shown->preserveAspect = true;
    }
}

// Returns at once; the picture changes later, when the routine has finished.
void AvatarLoader::SetIconByURL(std::string url) {
    start(download(std::move(url)));
}

// The url is taken by value so that the routine owns it across the wait; a reference could outlive
// the caller's string.
Routine AvatarLoader::download(std::string url) {
    // The url is copied into the request, not moved, because the log lines below still need it.
    const Shared<HttpExchange> exchange = Http::send({.url = url});
    co_await Http::finished(exchange);
    if (!exchange->response.succeeded()) {
        logWarning("Avatar download failed: " + url + " " + exchange->response.error);
        co_return;
    }
    if (std::shared_ptr<const Texture> texture = decodePicture(exchange->response.body)) {
        SetIconByTexture(std::move(texture));
    } else {
        logWarning("Avatar download is no picture: " + url);
    }
}

// Decodes into a surface, converts it to one pixel format and copies that into a texture. Each
// exit has to free the surfaces that exist by then.
std::shared_ptr<const Texture> decodePicture(std::string_view bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    // The stream reads the caller's bytes in place, so they must stay valid until the load
    // returns. The 1 passed to IMG_Load_RW makes it close the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (loaded == nullptr) {
        return nullptr;
    }
    // Fixes the byte order to red, green, blue, alpha whatever the picture's own format, so that
    // rows can be copied straight into Rgba values. The first surface is freed right after,
    // whether or not the conversion worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, TextureFilter::Linear);
    std::vector<Rgba> pixels(static_cast<std::size_t>(rgba->w) * rgba->h);
    // Copies row by row because a surface row may be padded: 3 pixels take 12 bytes, but the pitch
    // could be 16. One copy of the whole block would then shift every row after the first.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&pixels[static_cast<std::size_t>(y) * rgba->w],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(Rgba));
    }
    texture->write({0, 0, rgba->w, rgba->h}, pixels);
    SDL_FreeSurface(rgba);
    return texture;
}

void ChatBubbleBgLayout::onLateUpdate() {
    if (bgRect && textRect) {
        // A text 200 wide with an offset of 24 gives a background 224 wide.
        bgRect->setSize({textRect->width() + offset.x, textRect->height() + offset.y});
    }
}

// References assigned beforehand are kept. The line height is worked out once, from the font size
// at creation.
void ChatBubbleTextLayout::onCreate() {
    if (!tmpText) {
        tmpText = get<Label>();
    }
    if (!textRt) {
        textRt = get<RectNode>();
    }
    // The standard font's line at the text's size.
    if (tmpText) {
        baseLineHeight = Font::kLineHeight * tmpText->fontSize;
    }
}

void ChatBubbleTextLayout::onLateUpdate() {
    if (!tmpText || !textRt) {
        return;
    }
    // With a limit of 300, a text that wants 420 gets 300 and one that wants 120 gets 120.
    const float width = std::min(tmpText->preferredWidth(), maxWidth);
    textRt->setWidth(width);
    // The count is raised to at least 1, so an empty text still keeps the height of one line.
    textRt->setHeight(baseLineHeight * static_cast<float>(std::max(tmpText->lineCount(), 1)));
}

void LabelLink::onCreate() {
    if (!linkLabel) {
        linkLabel = get<Label>();
    }
}

std::string LabelLink::text() const {
    return linkLabel ? linkLabel->text : std::string();
}

void LabelLink::setText(std::string value) {
    if (linkLabel) {
        linkLabel->text = std::move(value);
    }
}

float LabelLink::preferredWidth() const {
    return linkLabel ? linkLabel->preferredWidth() : 0;
}

float LabelLink::preferredHeight() const {
    return linkLabel ? linkLabel->preferredHeight() : 0;
}

void LabelLink::BindLink(std::string tag, std::function<void()> action) {
    // A text with links takes the pointer; one without lets it through to what lies behind, such as its bubble.
    if (linkLabel) {
        linkLabel->raycastTarget = true;
    }
    // Binding a tag again overwrites its entry in place, so repeated binding does not lengthen the
    // list.
    for (int index = 0; index < linkActionDict.size(); ++index) {
        if (linkActionDict[index].first == tag) {
            linkActionDict[index].second = std::move(action);
            return;
        }
    }
    linkActionDict.add({std::move(tag), std::move(action)});
}

void LabelLink::clickAt(Vec2 screenPoint, Ref<Camera> camera) {
    if (!linkLabel) {
        return;
    }
    const std::optional<std::string> link = linkLabel->linkAt(screenPoint, camera);
    if (!link) {
        return;
    }
    for (const auto& [id, action] : linkActionDict.items()) {
        if (id == *link && action) {
            action();
            // Leaves straight after the action, so the loop does not go on over a list the action
            // may have changed, for instance through BindLink.
            return;
        }
    }
}

void LabelLink::onPointerClick(const PointerEvent& event) {
    clickAt(event.position, event.camera);
}

}  // namespace gorvanth
