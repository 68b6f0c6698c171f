// The big image: a sign's or a picture's text over a background, on each player's own screen. With four players the
// panel is shorter and its text scrolls down from the top.
#include "menus/screens/big_image.h"

#include "core/game_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/main_gui.h"

namespace gorvanth {
namespace {

using engine::Align;
namespace theme = engine::theme;

constexpr Vec2 kBackgroundSize{840, 500};
constexpr Vec2 kPictureSize{200, 200};
constexpr Vec2 kTextSize{780, 260};
constexpr float kFourPlayerBackgroundHeight = 504;
constexpr float kFourPlayerBackgroundY = 210;

// Finds the parts by the names that buildBigImage gives them, so a rename must be made in both
// places. A part that is not found is skipped.
void showScrolling(Ref<Node> panel, bool shown) {
    for (const char* part : {"ScrollViewBigImage", "ScrollbarBigImage"}) {
        if (const Ref<Node> found = panel->findDeep(part)) {
            found->setActive(shown);
        }
    }
}

}  // namespace

// The panel must already carry its BigImage, which is used here without a check. The layout is
// recorded last, once the parts are placed, since RealStart and PlaceTextBesidePicture work from
// those values.
void buildBigImage(Ref<Node> panel) {
    BigImage& sign = *panel->get<BigImage>();
    const engine::Widget root(panel);
    const engine::Widget background = root.image("Background", nullptr, kBackgroundSize).passive();
    background.get<Image>()->color = Color::clear();
    const engine::Widget picture = root.image("Image", nullptr, kPictureSize).passive();
    picture.rect()->setAnchoredPosition({0, 120});
    picture.get<Image>()->preserveAspect = true;
    const engine::Widget text = root.label("Text").size(kTextSize).fontSize(theme::kHeadingSize).align(Align::Center);
    text.rect()->setAnchoredPosition({0, -100});
    text.passive();
    const engine::Widget scroll = root.group("ScrollViewBigImage").size(kTextSize);
    scroll.node()->setActive(false);
    const engine::Widget bar = root.scrollBar("ScrollbarBigImage").size({16, kTextSize.y});
    // x is 780 / 2 + 20 = 410: past the text's half width of 390, within the background's 420.
    bar.rect()->setAnchoredPosition({kTextSize.x / 2 + 20, -100});
    bar.node()->setActive(false);

    sign.myImage = picture.get<Image>();
    sign.myText = text.get<Label>();
    sign.myText->text.clear();
    sign.backgroundImage = background.rect();
    sign.backgroundImageSize = sign.backgroundImage->size();
    // Recorded as local positions, not anchored ones, because they are later put back with
    // setLocalPosition.
    const Vec3 backgroundPlace = background.node()->localPosition();
    sign.backgroundImagePos = {backgroundPlace.x, backgroundPlace.y};
    const Vec3 textPlace = text.node()->localPosition();
    sign.textPos = {textPlace.x, textPlace.y};
    sign.textPivot = text.rect()->pivot();
}

// Takes the agent from the MainGUI above, empties the text and applies the layout of the current
// mode. It can run again after the mode changes, as the usual branch restores what the four-player
// one altered.
void BigImage::RealStart() {
    const Ref<MainGUI> owner = node()->getInParent<MainGUI>();
    agent = owner ? owner->agent : Ref<Agent>();
    if (!myText || !backgroundImage) {
        return;
    }
    myText->text.clear();
    const Ref<RectNode> textRect = myText->rectNode();
    if (gc->fourPlayerMode) {
        showScrolling(node(), true);
        // Only the height and y change here; the width and x stay as they were.
        backgroundImage->setSize({backgroundImage->width(), kFourPlayerBackgroundHeight});
        const Vec3 place = backgroundImage->node()->localPosition();
        backgroundImage->node()->setLocalPosition({place.x, kFourPlayerBackgroundY, place.z});
        // With the pivot on its top edge, the text grows downward as it gets longer.
        textRect->setPivot({0.5F, 1});
        return;
    }
    showScrolling(node(), false);
    backgroundImage->setSize(backgroundImageSize);
    backgroundImage->node()->setLocalPosition({backgroundImagePos.x, backgroundImagePos.y, 0});
    myText->node()->setLocalPosition({textPos.x, textPos.y, 0});
    textRect->setPivot(textPivot);
}

void BigImage::PlaceTextBesidePicture() {
    if (gc->fourPlayerMode || !myText || !backgroundImage) {
        return;
    }
    // Asks for the picture's own active flag, so the answer does not depend on whether the panel
    // around it is hidden.
    const bool pictureShown = myImage && myImage->node()->activeSelf();
    const float y = pictureShown ? textPos.y : backgroundImagePos.y;
    myText->node()->setLocalPosition({textPos.x, y, 0});
}

// Only looks up the agent again; the text and layout stay as they are. Without a MainGUI above,
// the agent becomes empty.
void BigImage::RealStartB() {
    const Ref<MainGUI> owner = node()->getInParent<MainGUI>();
    agent = owner ? owner->agent : Ref<Agent>();
}

}  // namespace gorvanth
