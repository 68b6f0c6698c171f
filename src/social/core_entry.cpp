/*
 * Builds the node tree of friends and chat and fills the static references through which the rest
 * of the game reaches it. ensureRoot has buildRoot put the components together; CoreEntry then
 * looks them up, applies the edition's language and keeps the root across scenes. The language may
 * be named before or after the root exists, so it is stored and applied at both moments. The reset
 * hook empties the statics, after which ensureRoot builds a new root.
 */
#include "social/core_entry.h"

#include "core/game_controller.h"
#include "engine/scene/frame.h"
#include "platform/moderation/dirty_word.h"
#include "social/biz_message.h"
#include "social/chat_mgr.h"
#include "social/config_component.h"
#include "social/friend_mgr.h"
#include "social/im_component.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"
#include "social/social_events.h"
#include "social/ui_component.h"

namespace gorvanth {
namespace {

// Prefers the node's own component and only then looks below it, which is how SDKAgent and IM are
// found on the child "IM".
template <class T>
Ref<T> firstOf(const Ref<Node>& root) {
    if (const Ref<T> own = root->get<T>()) {
        return own;
    }
    return root->getInChildren<T>();
}

void buildRoot(Ref<Node> root) {
    const Ref<ConfigComponent> config = root->add<ConfigComponent>();
    // Without a game controller yet the module speaks its default language until a scene sets the edition's.
    const bool chinese = !gc || gc->chineseVersion;
    config->localizeConfig = LocalizeConfig::shipped();
    config->localizeConfig->SetLanguage(chinese ? SystemLanguage::Chinese : SystemLanguage::English);
    config->themeConfig = ThemeConfig::shipped();
    config->avatarConfig = AvatarConfig::shipped();
    config->shortMessageConfig = ShortMessageConfig::shipped(chinese);
    root->add<UIComponent>();
    root->add<ManagerComponent>();
    root->add<FontComponent>();
    root->add<EventComponent>();
    root->add<DirtyWordComponent>()->DirtyWordFile = DirtyWordComponent::ShippedWordFile();
    const Ref<Node> session = root->addChild("IM");
    session->add<SDKAgentComponent>();
    session->add<IMComponent>();
    // Added last, because its onCreate looks up the components added above.
    root->add<CoreEntry>();
}

// Constructed during static initialisation, so nothing has to register the reset by hand.
const PhaseHook kForget(Phase::Reset, CoreEntry::forget);

}  // namespace

void CoreEntry::InitComponents() {
    const Ref<Node> root = node();
    Config = firstOf<ConfigComponent>(root);
    UI = firstOf<UIComponent>(root);
    Manager = firstOf<ManagerComponent>(root);
    Font = firstOf<FontComponent>(root);
    SDKAgent = firstOf<SDKAgentComponent>(root);
    Event = firstOf<EventComponent>(root);
    DirtyWord = firstOf<DirtyWordComponent>(root);
    IM = firstOf<IMComponent>(root);
    // A scene may have named the edition's language before the root had found its parts.
    speakEditionsLanguage();
    root->keepAcrossScenes();
}

Ref<CoreEntry> CoreEntry::ensureRoot() {
    // IM stands for the whole root here: once it is set, a further call returns the existing
    // entry. It sits on the child node, hence the climb to the root.
    if (IM) {
        return IM->node()->root()->get<CoreEntry>();
    }
    return buildNode("FriendChatRoot", buildRoot)->get<CoreEntry>();
}

void CoreEntry::followEdition(bool chinese) {
    editionChinese = chinese;
    speakEditionsLanguage();
}

void CoreEntry::speakEditionsLanguage() {
    // Tests whether a language has been named, not which one: a stored false, meaning English,
    // passes.
    if (!editionChinese || !Config) {
        return;
    }
    if (Config->localizeConfig) {
        Config->localizeConfig->SetLanguage(*editionChinese ? SystemLanguage::Chinese : SystemLanguage::English);
    }
    if (Config->shortMessageConfig) {
        // Replaces the whole list, messages changed by a configuration included, but keeps the
        // record, so those who hold it see the new items.
        Config->shortMessageConfig->ItemConfigs = ShortMessageConfig::shipped(*editionChinese)->ItemConfigs;
    }
}

// Empties the references without destroying the node. The named edition goes too, so a new root
// starts from the game controller's language again.
void CoreEntry::forget() {
    Config = {};
    UI = {};
    Manager = {};
    Font = {};
    SDKAgent = {};
    Event = {};
    DirtyWord = {};
    IM = {};
    editionChinese.reset();
    EventPool::forget();
}

void ManagerComponent::onStart() {
    // The qualified name is needed because the member ChatMgr hides the class of the same name;
    // the same goes for FriendMgr.
    ChatMgr = makeShared<gorvanth::ChatMgr>();
    FriendMgr = makeShared<gorvanth::FriendMgr>();
    BizMessageMgr = makeShared<BizMessageManager>();
}

void ManagerComponent::onUpdate() {
    // The manager is made in onStart, so the pointer is empty until then.
    if (BizMessageMgr) {
        BizMessageMgr->OnUpdate();
    }
}

}  // namespace gorvanth
