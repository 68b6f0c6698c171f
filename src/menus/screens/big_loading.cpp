#include "menus/screens/big_loading.h"

#include "core/game_controller.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "menus/screens/pro_tip.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr Vec2 kNoticeSize{1200, 160};
/// Over the loading panel's turning icon, which stands between it and the headline.
constexpr float kNoticeY = 300;
constexpr float kNoticeTextSize = 72;

std::string loadingNotice() {
    return gc->nameDB->GetName("Loading", "Interface");
}

/// The headline under the notice already says that the game is loading, as it does on the way to the home base or
/// into the tutorial: the same words twice, one large and one smaller, would read as a fault.
bool headlineSaysLoading() {
    if (!gc || !gc->proTip) {
        return false;
    }
    const std::string notice = loadingNotice();
    const std::string words = notice.substr(0, notice.find("……"));
    return !words.empty() && gc->proTip->text().find(words) != std::string::npos;
}

}  // namespace

void buildBigLoading(Ref<Node> parent) {
    const engine::Widget notice = engine::Widget(parent).label("BigLoading").size(kNoticeSize);
    notice.fontSize(kNoticeTextSize).bold().align(engine::Align::Center).outlined().passive();
    notice.rect()->setAnchoredPosition({0, kNoticeY});
    notice.node()->add<BigLoading>();
}

void BigLoading::onStart() {
    if (engine::prefs::getInt(kShownKey) == 1) {
        node()->setActive(false);
        return;
    }
    onUpdate();
}

void BigLoading::onUpdate() {
    if (const Ref<Label> text = get<Label>()) {
        text->text = headlineSaysLoading() ? std::string() : loadingNotice();
    }
}

void BigLoading::onDisable() {
    engine::prefs::setInt(kShownKey, 1);
    // Hidden with its loading screen, it does not come back with the next one either.
    node()->setActive(false);
}

}  // namespace gorvanth
