#include "menus/screens/big_loading.h"

#include "core/game_controller.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr Vec2 kNoticeSize{1200, 160};
/// Over the loading panel's turning icon, which stands between it and the headline.
constexpr float kNoticeY = 300;
constexpr float kNoticeTextSize = 72;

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
    if (const Ref<Label> text = get<Label>(); text && text->text.empty()) {
        text->text = gc->nameDB->GetName("Loading", "Interface");
    }
}

void BigLoading::onDisable() {
    engine::prefs::setInt(kShownKey, 1);
    // Hidden with its loading screen, it does not come back with the next one either.
    node()->setActive(false);
}

}  // namespace gorvanth
