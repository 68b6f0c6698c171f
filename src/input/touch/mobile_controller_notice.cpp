// The touch-control manager's server notice: whether online play and chat are open, shown in the notice panel.
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "input/touch/disable_input_by_notice.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/menu_gui.h"
#include "net/fake_server_notice.h"
#include "text/name_db.h"

namespace gorvanth {

void MobileControllerManager::CheckServerNotice() {
    CheckServerNotice2({});
}

void MobileControllerManager::CheckServerNotice2(Ref<Node> scrollView) {
    if (fakeServerNotice) {
        fakeServerNotice->text = gc->nameDB->GetName("Loading", "Interface");
        fakeServerNotice->node()->setActive(true);
    }
    logWarning("Check Server Notice");
    const Ref<MobileControllerManager> self(this);
    start(FakeServerNotice::TryToGetNoticeWithRelayConnection(
              scrollView,
              [self](bool opened, bool allowChat, std::string notice, bool doNotShow, bool allowLiwu) {
                  if (self) {
                      self->DealServerNotice(opened, allowChat, std::move(notice), doNotShow, allowLiwu);
                  }
              }),
          "TryToGetNoticeWithRelayConnection");
}

void MobileControllerManager::DealServerNotice(bool opened, bool allowChat, std::string notice, bool doNotShow,
                                               bool /*allowLiwu*/) {
    setFakeServerOpend(opened);
    DisableInputByNotice::ShouldDisableByNotice = !allowChat;
    if (!fakeServerNotice) {
        return;
    }
    fakeServerNotice->text = std::move(notice);
    const Ref<Node> panel = fakeServerNotice->node();
    // A notice reused from before is not shown again, nor one that comes back after the player went on to the wide
    // room browser or the LAN panel, which put it away.
    const Ref<MenuGUI> menu = gc->menuGUI;
    const auto shown = [](const Ref<Node>& node) { return node && node->activeInHierarchy(); };
    const bool covered = menu && (shown(menu->multiplayerJoin) || shown(menu->multiplayerLAN));
    panel->setActive(!doNotShow && !covered);
    if (const Ref<Node> group = panel->find("QQ")) {
        group->setActive(true);
    }
    if (const Ref<Node> lan = panel->find("MultiplayerLANButton")) {
        lan->setActive(opened);
    }
}

}  // namespace gorvanth
