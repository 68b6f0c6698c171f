// A mission's panel on the quest sheet: a tinted background and edges, the lines of what to do with the items,
// objects or people they are about, the starting items, the first reward, the state line and the accept button.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/maingui/hud_layout.h"
#include "hud/quests/quest_slot.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

constexpr Vec2 kSlotSize{660, 118};
constexpr Vec2 kItemSize{48, 48};
constexpr Vec2 kPictureSize{64, 64};
constexpr float kPictureScale = 0.75F;
constexpr float kFigureRise = 8;
constexpr Vec2 kLineSize{170, 30};
constexpr Vec2 kButtonSize{150, 36};
constexpr float kTextSize = 20;

/// An item slot of the panel, made from the inventory's slot and named for its place.
Ref<Node> itemSlot(const Widget& parent, std::string name, Align place, Vec2 offset) {
    const Ref<Node> slot = instantiate("InvSlot", {.parent = parent.node()});
    slot->name = std::move(name);
    Widget(slot).size(kItemSize).at(place, offset);
    return slot;
}

void line(const Widget& parent, std::string name, Align place, Vec2 offset, Vec2 size = kLineSize) {
    parent.label(std::move(name)).size(size).at(place, offset).fontSize(kTextSize).outlined().passive();
}

}  // namespace

void buildQuestSlot(Ref<Node> root) {
    const Widget slot = Widget(root).size(kSlotSize);
    slot.rect()->setPivot({1, 1});
    slot.add<CanvasGroup>();
    slot.image("QuestBackground", nullptr, kSlotSize).fill().passive();
    slot.group("PanelEdges").fill().frame(FrameStyle::Panel).passive();
    slot.image("QuestColorIndicator", nullptr, {28, 28}).at(Align::Left, {-34, 0}).passive();
    line(slot, "QuestTitle", Align::TopLeft, {10, -4});
    // The title ends in a line break; hung from the top, its text stays inside the panel's edge.
    root->find("QuestTitle")->get<Label>()->align = Align::TopLeft;
    line(slot, "OptionalText", Align::TopRight, {-10, -4});
    line(slot, "QuestInstruction1", Align::TopLeft, {10, -30});
    line(slot, "QuestInstruction2", Align::TopLeft, {250, -30});
    line(slot, "QuestInstruction3", Align::TopLeft, {10, -84});
    itemSlot(slot, "QuestInstructionItem1", Align::TopLeft, {180, -30});
    itemSlot(slot, "QuestInstructionItem2", Align::TopLeft, {420, -30});
    // Pictures 1 and 2 stand centred on the instruction items; the third, the mayor's podium, on the reward, which
    // that mission leaves empty. A little smaller than drawn, a person's figure stays inside the item's box.
    for (const auto& [name, place, box] : {std::tuple{"QuestImage1", Align::TopLeft, Vec2(180, -30)},
                                           {"QuestImage2", Align::TopLeft, Vec2(420, -30)},
                                           {"QuestImage3", Align::TopRight, Vec2(-12, -30)}}) {
        const Widget picture = slot.image(name, nullptr, kPictureSize).at(place, {}).passive();
        const Vec2 inward{place == Align::TopRight ? -1.0F : 1.0F, -1};
        picture.rect()->setPivot({0.5F, 0.5F});
        picture.rect()->setAnchoredPosition(box + inward * (kItemSize / 2));
        picture.node()->setLocalScale({kPictureScale, kPictureScale, 1});
        // The figure of a person the mission is about. Its parts stand low in their pictures, below the feet's
        // line; raised, it sits in the middle of its box.
        addPortraitFigure(picture, kFigureRise);
    }
    line(slot, "QuestStartingItems", Align::BottomLeft, {10, 40});
    itemSlot(slot, "QuestStartingItem1", Align::BottomLeft, {120, 8});
    itemSlot(slot, "QuestStartingItem2", Align::BottomLeft, {172, 8});
    // Between the second picture and the reward; a longer label than "Reward" shrinks to stay on its one line.
    line(slot, "QuestRewards", Align::TopRight, {-70, -30}, {106, 30});
    root->find("QuestRewards")->get<Label>()->bestFit = true;
    itemSlot(slot, "QuestReward1", Align::TopRight, {-12, -30});
    itemSlot(slot, "QuestReward2", Align::TopRight, {-12, -82});
    line(slot, "QuestStatus", Align::BottomLeft, {10, 6}, {300, 30});
    const Widget button = slot.button("QuestActionButton", "").size(kButtonSize).at(Align::BottomRight, {-10, 6});
    button.image("ButtonImage", nullptr, {28, 28}).at(Align::Left, {4, 0}).passive();
    line(slot, "QuestActionButtonReplacementText", Align::BottomRight, {-10, 6}, kButtonSize);
    // Only the pad's focus rests on the fake slot; it draws nothing.
    const Ref<Node> fake = itemSlot(slot, "FakeSlot", Align::TopLeft, {0, 0});
    for (const Ref<Image> drawn : fake->getAllInChildren<Image>(engine::Inactive::Include)) {
        drawn->setEnabled(false);
    }
    // The starting items and the second reward are not listed on the sheet.
    for (const char* unlisted : {"QuestStartingItems", "QuestStartingItem1", "QuestStartingItem2", "QuestReward2"}) {
        root->find(unlisted)->setActive(false);
    }
    root->add<QuestSlot>();
}

}  // namespace gorvanth
