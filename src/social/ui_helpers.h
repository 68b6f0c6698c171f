// Small parts of the windows of friends and chat: the avatar pictures, the speech bubbles that follow their text, and
// texts whose links run actions.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

class ChatMgr;
class BizMessageManager;
class FriendSDKAgent;
class ChatSDKAgent;

/// What the windows of friends and chat reach of the social core: its managers and service agents, or none before
/// the core has started.
namespace social_core {
FriendMgr* friends();
ChatMgr* chats();
BizMessageManager* invitations();
Ref<FriendSDKAgent> friendAgent();
Ref<ChatSDKAgent> chatAgent();
}  // namespace social_core

/// A button's action that runs the owner's member only while the owner is alive.
template <class Owner>
std::function<void()> onOwner(Ref<Owner> owner, void (Owner::*action)()) {
    return [owner, action] {
        if (owner) {
            ((*owner).*action)();
        }
    };
}

/// Shows a player's picture on the image of its node: one of the configured avatars, or one downloaded.
class AvatarLoader : public Component {
public:
    Ref<Image> icon;

    /// An index outside the configured avatars is logged, and the picture stays.
    void SetIconByIndex(int avatarIndex);
    void SetIconBySprite(const Sprite* sprite);
    /// Downloads the picture; a failed download keeps the one shown.
    void SetIconByURL(std::string url);
    /// Shows a downloaded picture.
    void SetIconByTexture(std::shared_ptr<const Texture> texture);

protected:
    Ref<Image> image();

private:
    Routine download(std::string url);
};

/// The same on an image that shows only textures: a sprite is shown by its picture.
class AvatarLoaderRaw : public AvatarLoader {};

/// Decodes a downloaded PNG or JPEG picture; none when it is not one.
std::shared_ptr<const Texture> decodePicture(std::string_view bytes);

/// Sizes a bubble to its text and a margin, after each frame's updates.
class ChatBubbleBgLayout : public Component {
public:
    Ref<RectNode> bgRect;
    Ref<RectNode> textRect;
    Vec2 offset;

    void onLateUpdate() override;
};

/// Sizes a text to its lines, no wider than `maxWidth`.
class ChatBubbleTextLayout : public Component {
public:
    float maxWidth = 300;
    Ref<Label> tmpText;
    Ref<RectNode> textRt;
    float baseLineHeight = 0;

    void onCreate() override;
    void onLateUpdate() override;
};

/// A text whose rich-text links run the actions bound to their ids.
class LabelLink : public Component, public PressHandler {
public:
    Ref<Label> linkLabel;
    List<std::pair<std::string, std::function<void()>>> linkActionDict;

    std::string text() const;
    void setText(std::string value);
    float preferredWidth() const;
    float preferredHeight() const;
    /// Sets or replaces the action of a link id.
    void BindLink(std::string tag, std::function<void()> action);
    /// Runs the action of the link at that screen point, when there is one and it has an action.
    void clickAt(Vec2 screenPoint, Ref<Camera> camera = {});

    void onCreate() override;
    void onPointerClick(const PointerEvent& event) override;
    void onDestroy() override { linkActionDict.clear(); }
};

}  // namespace gorvanth
