// The editor's screen: the tab bar over one section at a time, the point tally on the right, the buttons along the
// bottom, and the prompts over it all. The code finds every part by the names given here.
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_figure.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "menus/widgets/nugget_slot.h"

namespace gorvanth {

namespace {

/// A section holds a list of 16 rows with room around it.
constexpr Vec2 kSectionSize{1360, 764};
constexpr Vec2 kSectionCentre{-220, -16};
constexpr Vec2 kTallySize{400, 821};
constexpr Vec2 kTabSize{188, 56};
constexpr Vec2 kBottomButtonSize{220, 56};
constexpr Vec2 kLookRowSize{660, 52};
constexpr Vec2 kArrowSize{56, 44};
constexpr Vec2 kFigureFrame{420, 520};
constexpr float kFigureZoom = 4.0f;
constexpr Vec2 kListSize{800, 16 * 46};
constexpr Vec2 kRowSize{770, 46};
constexpr float kPhoneRowHeight = 76;
constexpr Vec2 kDetailsSize{500, 640};
constexpr Vec2 kPromptSize{820, 340};

/// The editor on the node, looked up when a control is used, since the controls are built before it.
Ref<CharacterCreation> editorOf(Ref<Node> root) {
    return root ? root->get<CharacterCreation>() : Ref<CharacterCreation>();
}

template <class Operation>
std::function<void()> onEditor(Ref<Node> root, Operation operation) {
    return [root, operation] {
        if (const Ref<CharacterCreation> editor = editorOf(root)) {
            operation(*editor);
        }
    };
}

/// Tells the menu's hover help which control the pointer is on; the attributes answer it with their details.
class HoverInstructions : public Component, public engine::HoverHandler {
public:
    void onPointerEnter(const PointerEvent& /*event*/) override {
        if (gc && gc->mainGUI && gc->mainGUI->menuGUI) {
            gc->mainGUI->menuGUI->MousedOverInstructionText(node()->name);
        }
    }
};

/// A list row; a press chooses or drops the entry.
void buildRowOfHeight(Ref<Node> root, float height) {
    buildListRow(root, {kRowSize.x, height}, &ButtonHelper::PressedCharacterCreationButton);
}

/// The phone's rows are a finger high.
const Template kCreationRow("CharacterCreationButton", [](Ref<Node> root) { buildRowOfHeight(root, kRowSize.y); });
const Template kCreationRowPhone("CharacterCreationButtonM",
                                 [](Ref<Node> root) { buildRowOfHeight(root, kPhoneRowHeight); });

/// A button with the pad button's picture at its left, which the instruction lines show or hide.
Widget padButton(const Widget& parent, std::string name, std::function<void()> press) {
    const Widget button = parent.button(name, {}, std::move(press));
    button.image("ButtonImage", nullptr, {32, 32}).at(Align::Left, {10, 0}).passive().hidden();
    return button;
}

void buildTabBar(const Widget& root) {
    const Widget selector = root.group("MenuSelector").size({7 * kTabSize.x + 6 * 8, kTabSize.y});
    selector.floating().at(Align::Top, {kSectionCentre.x, -76});
    const Widget tabs = selector.row("Tabs", 8);
    // The bar follows the ring of the pad's shoulder steps; each button chooses its tab by its index.
    for (const int index : {6, 0, 1, 2, 3, 4, 5}) {
        const Widget tab = tabs.button(fmt::format("Tab{}", index), {},
                                       onEditor(root, [index](CharacterCreation& e) { e.SelectMenuSelector(index); }));
        tab.weight();
        tab.image("Selected", nullptr, {kTabSize.x - 12, 6}).at(Align::Bottom, {0, 4}).color(theme::kAccent).hidden();
    }
    selector.heading("Text2").floating().size({kSectionSize.x, 36}).at(Align::Bottom, {0, -40}).align(Align::Center);
}

Widget section(const Widget& root, std::string name) {
    return root.panel(std::move(name), kSectionSize, FrameStyle::Panel).at(Align::Center, kSectionCentre);
}

/// A large figure in a sunk frame; the frame carries the inventory slot that the figure's dressing marks.
void buildFigure(const Widget& parent, std::string frameName, Vec2 offset) {
    const Widget frame = parent.panel(std::move(frameName), kFigureFrame, FrameStyle::Well).at(Align::Right, offset);
    frame.node()->add<InvSlot>();
    const Ref<Node> figure = frame.node()->addChild("SlotAgent");
    CharacterFigure::build(figure, kFigureFrame, kFigureZoom);
    Widget(figure).at(Align::Center);
}

constexpr float kDetailMargin = 12;

/// The name and the description are each one control for a pad, which steps between them and presses them whole: the
/// part around the caption and the field lights up while it is selected.
Widget basicDetail(const Widget& panel, std::string name, Vec2 size, Vec2 place) {
    const Widget part = panel.group(std::move(name)).size(size).at(Align::TopLeft, place).frame(FrameStyle::Row);
    part.get<Image>()->widget = part.add<Button>();
    return part;
}

void buildBasicDetails(const Widget& root) {
    const Widget panel = section(root, "BasicDetails");
    const Widget name = basicDetail(panel, "CharacterName", {784, 130}, {28, -30});
    name.label("Text").size({760, 40}).at(Align::TopLeft, {kDetailMargin, -kDetailMargin}).bold();
    const Widget nameField =
        name.inputField("CharacterNameField").size({760, 60}).at(Align::BottomLeft, {kDetailMargin, kDetailMargin});
    nameField.get<InputField>()->characterLimit = CharacterCreation::kNameLimit;
    // A typed text is checked, then cleaned and stored.
    nameField.get<InputField>()->onEndEdit.add([root = root.node()](const std::string& typed) {
        if (const Ref<CharacterCreation> editor = editorOf(root)) {
            editor->CheckInputName(typed);
        }
    });
    const Widget description = basicDetail(panel, "CharacterDescription", {784, 490}, {28, -168});
    description.label("Text").size({760, 40}).at(Align::TopLeft, {kDetailMargin, -kDetailMargin}).bold();
    const Widget text = description.inputField("CharacterDescriptionField")
                            .size({760, 420})
                            .at(Align::BottomLeft, {kDetailMargin, kDetailMargin});
    text.get<InputField>()->multiLine = true;
    text.get<InputField>()->characterLimit = CharacterCreation::kDescriptionLimit;
    text.get<InputField>()->onEndEdit.add([root = root.node()](const std::string& typed) {
        if (const Ref<CharacterCreation> editor = editorOf(root)) {
            editor->CheckInputDescription(typed);
        }
    });
    buildFigure(panel, "BasicCharacterCreationBigSlot", {-60, 40});
    panel.button("WorkshopSubmit", {}, onEditor(root, [](CharacterCreation& e) { e.OpenWorkshopSubmission(); }))
        .size({kFigureFrame.x, 56})
        .at(Align::BottomRight, {-60, 30});
    panel.label("InstructionTextBasicDetails").size({600, 40}).at(Align::BottomLeft, {90, 24}).dim().hidden();
    panel.image("InstructionTextBasicDetailsImage1", nullptr, {36, 36}).at(Align::BottomLeft, {40, 26}).hidden();
}

/// A row of values: the name, the value between two arrows that step it back and forth.
Widget valueRow(const Widget& parent, const Widget& root, std::string name, Vec2 place,
                void (CharacterCreation::*decrease)(std::string), void (CharacterCreation::*increase)(std::string)) {
    const Widget row = parent.button(name, {}).size(kLookRowSize).at(Align::TopLeft, place);
    Widget(row["Text"]).floating().size({320, kLookRowSize.y}).at(Align::Left, {20, 0}).align(Align::Left).bestFit();
    row.arrowButton("Left", "<", onEditor(root, [decrease, name](CharacterCreation& e) { (e.*decrease)(name); }))
        .size(kArrowSize)
        .at(Align::Right, {-200, 0});
    row.label("Text2").size({120, kLookRowSize.y}).at(Align::Right, {-80, 0}).align(Align::Center).bold();
    row.arrowButton("Right", ">", onEditor(root, [increase, name](CharacterCreation& e) { (e.*increase)(name); }))
        .size(kArrowSize)
        .at(Align::Right, {-12, 0});
    return row;
}

void buildAppearance(const Widget& root) {
    const Widget panel = section(root, "Appearance");
    const char* const rows[] = {"BodyType",  "BodyColor", "HairType", "HairColor", "FacialHair",
                                "SkinColor", "LegsColor", "EyesType", "EyesColor", "StartingHeadPiece"};
    float y = -24;
    for (const char* name : rows) {
        valueRow(panel, root, name, {40, y}, &CharacterCreation::DecreaseAppearance,
                 &CharacterCreation::IncreaseAppearance);
        y -= kLookRowSize.y + 8;
    }
    panel.button("Randomize", {}, onEditor(root, [](CharacterCreation& e) { e.RandomizeAppearance(); }))
        .size(kLookRowSize)
        .at(Align::TopLeft, {40, y - 4})
        .accent();
    buildFigure(panel, "CharacterCreationBigSlot", {-60, 50});
    panel.label("ImportBodyInstructions").size({kFigureFrame.x, 60}).at(Align::BottomRight, {-60, 10}).dim();
}

void buildAttributes(const Widget& root) {
    const Widget panel = section(root, "Attributes");
    float y = -40;
    for (const char* name : {"Endurance", "Speed", "Strength", "Accuracy"}) {
        const Widget row =
            valueRow(panel, root, name, {40, y}, &CharacterCreation::DecreaseStat, &CharacterCreation::IncreaseStat);
        row.node()->add<HoverInstructions>();
        Widget(row["Text"]).width(300);
        const Widget slider = row.slider("Slider", 0, 3, [root = root.node(), name](float) {
            if (const Ref<CharacterCreation> editor = editorOf(root)) {
                editor->SetStat(name);
            }
        });
        slider.size({kLookRowSize.x - 60, 28}).at(Align::Bottom, {0, -44});
        y -= 150;
    }
    const Widget details = panel.panel("Details", kDetailsSize, FrameStyle::Well).at(Align::Right, {-40, 0});
    details.heading("DetailsTitle").floating().dock(Align::Top, 60, {20, 20, 20, 0}).align(Align::Center).bestFit();
    details.label("DetailsText").floating().fill({24, 100, 24, 24}).align(Align::TopLeft);
}

/// How far above the foot of the load list's details pane its summary ends: clear of the buttons beneath it.
constexpr float kLoadSummaryFoot = 44;

/// One of the five lists: the rows in a recycling list fed by its controller, and the details pane beside it.
void buildList(const Widget& root, std::string panelName, std::string_view kind, bool withImage) {
    const Widget panel = section(root, std::move(panelName));
    const Widget list = panel.list("ScrollView", kListSize).at(Align::Left, {20, 0});
    list.get<ScrollView>()->wheelStep = 0;
    list.node()->find("Scrollbar")->name = "Scrollbar";
    const Ref<Node> feeder = panel.node()->addChild("ScrollerController");
    const Ref<ScrollerController> controller = feeder->add<ScrollerController>();
    controller->myScroller = list.get<RecyclingList>();
    controller->cellTemplate = &kCreationRow;
    controller->phoneCellTemplate = &kCreationRowPhone;
    controller->menuType = kind;
    const Widget details = panel.panel("Details", {kSectionSize.x - kListSize.x - 60, kDetailsSize.y}, FrameStyle::Well)
                               .at(Align::Right, {-20, 0});
    if (withImage) {
        details.image("DetailsImage", nullptr, {96, 96}).at(Align::Top, {0, -20}).hidden();
    }
    const float top = withImage ? 126 : 24;
    details.heading("DetailsTitle").floating().dock(Align::Top, 50, {20, top, 20, 0}).align(Align::Center).bestFit();
    if (kind == "Load") {
        // The summary leaves the title empty and takes its place, and it may run to every choice a character has:
        // its words shrink to stand whole above the list's delete and cancel buttons, which reach over the foot.
        const Widget image = details.group("Image").floating().fill({24, 24, 24, kLoadSummaryFoot});
        image.label("DetailsText").floating().fill().align(Align::TopLeft).bestFit();
    } else {
        details.label("DetailsText").floating().fill({24, top + 70, 24, 24}).align(Align::TopLeft);
    }
}

/// The load list holds the pointer as a question does, since a pad reaches nothing else of the editor while it is
/// open either: a clear blocker over the whole screen, built before its rows, keeps the tabs and the bottom buttons
/// from being pressed under it. It is built after them, so that it stands over them.
void buildLoadList(const Widget& root) {
    buildList(root, "LoadSelection", "Load", false);
    const Widget panel = root["LoadSelection"];
    const Widget blocker = panel.backdrop("Blocker").fill({-theme::kShadeReach}).color(Color::clear()).tag("Blocker");
    blocker.node()->setAsFirstSibling();
    // The list's own title stands over the title of the tab under it, which would name the wrong page.
    panel.image("TitleBacking", nullptr, {kSectionSize.x, 40}).at(Align::Top, {0, 44}).color(theme::kInk).passive();
    panel.heading("LoadSelectionTitle")
        .floating()
        .size({kSectionSize.x, 36})
        .at(Align::Top, {0, 36})
        .align(Align::Center);
    const Widget buttons = panel.row("LoadButtons").floating().size({460, 56}).at(Align::BottomRight, {-40, 30});
    padButton(buttons, "DeleteCharacterButton", onEditor(root, [](CharacterCreation& e) { e.ToggleDeleteMode(); }))
        .weight();
    padButton(buttons, "Cancel", onEditor(root, [](CharacterCreation& e) { e.CloseLoad(); })).weight();
}

void buildTally(const Widget& root) {
    const Widget tally = root.panel("PointTally", kTallySize, FrameStyle::Panel).at(Align::Right, {-40, 10});
    const Widget view = tally.scrollView("ScrollView", kTallySize - Vec2(24, 24));
    view.content().column("Image", 0).label("DetailsText");
}

void buildBottomButtons(const Widget& root) {
    const Widget bar = root.row("Buttons", 16).floating().size({kSectionSize.x, kBottomButtonSize.y});
    bar.at(Align::Bottom, {kSectionCentre.x, 82});
    padButton(bar, "SaveCharacterButton", onEditor(root, [](CharacterCreation& e) { e.PressedSave(); }))
        .accent()
        .width(kBottomButtonSize.x);
    padButton(bar, "LoadCharacterButton", onEditor(root, [](CharacterCreation& e) { e.PressedLoad(); }))
        .width(kBottomButtonSize.x);
    padButton(bar, "ClearCharacterButton", onEditor(root, [](CharacterCreation& e) { e.PressedClearCharacter(); }))
        .width(kBottomButtonSize.x);
    padButton(bar, "ShareCodeButton", onEditor(root, [](CharacterCreation& e) { e.ShareCodePannel_OnClick(); }))
        .width(kBottomButtonSize.x);
    bar.label("SortByText").width(120).align(Align::Right);
    padButton(bar, "SortByButton", onEditor(root, [](CharacterCreation& e) { e.PressedSortBy(); }))
        .width(kBottomButtonSize.x);
    if (buildingForPhone()) {
        padButton(bar, "AcceptButton", onEditor(root, [](CharacterCreation& e) { e.AcceptSelect(); }))
            .width(kBottomButtonSize.x);
    }
    bar.spacer();
    padButton(bar, "Cancel", onEditor(root, [](CharacterCreation& e) { e.OpenCancelPrompt(); }))
        .width(kBottomButtonSize.x);
}

/// A pad's hint lines: their width, and how far right of the point that they are placed at they start.
constexpr float kPadLineWidth = 390;
constexpr float kPadLineStart = 310;
constexpr float kHintImageSize = 32;
constexpr float kHintGap = 8;

void buildInstructions(const Widget& root) {
    root.label("InstructionTextMain").floating().dock(Align::Bottom, 30, {40, 0, 40, 48}).dim().align(Align::Center);
    const Widget hints = root.group("InstructionText").floating().dock(Align::Bottom, 38, {40, 0, 40, 6});
    // The two triggers that page a list stand side by side before their one line, the left one first.
    const auto picture = [&](int i, float x) {
        hints.image(fmt::format("InstructionTextImage{}", i), nullptr, {kHintImageSize, kHintImageSize})
            .at(Align::Left, {x, 0})
            .hidden();
    };
    for (int i = 1; i <= 3; i++) {
        float image = 260 + 440 * static_cast<float>(i - 1);
        if (i == 3) {
            picture(4, image);
            image += kHintImageSize + kHintGap;
        }
        picture(i, image);
        // A pad puts every line at the same place within its parent, so each line has a parent of its own, placed for
        // the line to start just right of its picture; the lines then stand apart.
        const Widget place = hints.group(fmt::format("InstructionTextPlace{}", i))
                                 .size({0, 0})
                                 .at(Align::Left, {image + kHintImageSize + kHintGap - kPadLineStart, 0});
        place.label(fmt::format("InstructionText{}", i))
            .floating()
            .size({kPadLineWidth, 36})
            .at(Align::Left)
            .align(Align::Left)
            .dim();
    }
    hints.image("InstructionTextImageLB", nullptr, {40, 32}).at(Align::Left, {20, 0}).hidden();
    hints.image("InstructionTextImageRB", nullptr, {40, 32}).at(Align::Left, {70, 0}).hidden();
}

/// A question or the share code's panel over the editor stands on a shade over the whole screen, as the menu's
/// questions do, which dims the editor and keeps the pointer off its tabs and buttons until the panel is done with.
/// The shade is drawn first and the frame over it, so the frame is a child of its own.
Widget overEditor(const Widget& root, std::string name, Vec2 size) {
    const Widget panel = root.group(std::move(name)).size(size).hidden();
    // Its tag ends the walk of the panels' pointer under it, which would light up a button of the editor.
    panel.backdrop("Shade").fill({-theme::kShadeReach}).tag("Blocker");
    panel.panel("Frame", size, FrameStyle::Window).fill();
    return panel;
}

/// A question over the editor, answered through the menu's shared Yes and No unless it answers Yes itself.
void buildPrompt(const Widget& root, std::string name, bool twoAnswers, std::function<void()> yes = {}) {
    const Widget prompt = overEditor(root, std::move(name), kPromptSize);
    prompt.label("Text").floating().fill({40, 40, 40, 120}).align(Align::Center);
    const Widget buttons = prompt.row("Answers", 24).floating().size({kPromptSize.x - 80, 60});
    buttons.at(Align::Bottom, {0, 36});
    const auto menu = [] { return gc && gc->mainGUI ? gc->mainGUI->menuGUI : Ref<MenuGUI>(); };
    if (twoAnswers) {
        if (!yes) {
            yes = [menu] { menu()->PressedYesButton(); };
        }
        // Neither answer is accented: the question comes up on No, and an orange Yes beside it would read as the
        // answer that Return or a pad's confirm gives. The selection's outline alone tells which answer that is.
        buttons.button("YesButton", "Yes", std::move(yes)).weight();
        buttons.button("NoButton", "No", [menu] { menu()->PressedNoButton(); }).weight();
    } else {
        buttons.button("OKButton", "OK", [menu] { menu()->PressedOKButton(); }).accent().weight();
    }
}

void buildOverlays(const Widget& root) {
    const Widget workshop = root.panel("WorkshopSubmission", {1000, 700}, FrameStyle::Window).hidden();
    const Widget body = workshop.column("Body").fill().padding({40});
    body.inputField("WorkshopContentName").height(60);
    const Widget description = body.inputField("WorkshopContentDescription").height(200);
    description.get<InputField>()->multiLine = true;
    const Widget asNew = body.group("WorkshopPublishAsNew").height(50);
    asNew.toggle("Checkbox", {}).size({50, 50}).at(Align::Left);
    asNew.label("Text").floating().fill({70, 0, 0, 0});
    body.group("WorkshopContentImage").height(90).label("Text").fill().fontSize(22).dim();
    body.spacer();
    body.group("TosInstructionsRoom").height(40);
    const Widget buttons = body.row("Buttons", 24).height(60);
    const Widget tos = buttons
                           .button("WorkshopTosButton", {},
                                   onEditor(root, [](CharacterCreation& e) { e.PressSubmitWorkshopTosButton(); }))
                           .weight();
    tos.label("TextInstructions").floating().size({920, 40}).at(Align::TopLeft, {0, 48}).fontSize(22).dim();
    buttons
        .button("WorkshopCancelButton", {},
                onEditor(root, [](CharacterCreation& e) { e.PressedCloseWorkshopSubmission(); }))
        .weight();
    buttons
        .button("WorkshopSubmitButton", {},
                onEditor(root, [](CharacterCreation& e) { e.PressSubmitWorkshopContent(); }))
        .accent()
        .weight();
    // The upload's overlay covers the panel, and stays up until its result is read; the questions and the result
    // come after it, so that they are drawn over it and take the pointer.
    const Widget overlay = root.backdrop("WorkshopSubmissionOverlay").hidden();
    overlay.label("WorkshopSubmissionOverlayText").fill().align(Align::Center).fontSize(48).bold();
    for (const char* name : {"SavePrompt", "ClearCharacterPrompt", "CancelPrompt", "DeletePrompt"}) {
        buildPrompt(root, name, true);
    }
    buildPrompt(root, "WorkshopSubmitPrompt", true,
                onEditor(root, [](CharacterCreation& e) { e.SubmitWorkshopContent(); }));
    buildPrompt(root, "Notification", false);
    const Widget share = overEditor(root, "ShareCodePannel", {900, 220});
    share.label("ShareCodeText").floating().size({820, 40}).at(Align::Top, {0, -22}).align(Align::Center).dim();
    const Widget input = share.group("ShareCodeInput").size({820, 60}).at(Align::Center);
    input.inputField("ShareCodeInputField").fill();
    const Widget answers = share.row("ShareCodeAnswers", 24).floating().size({820, 50});
    answers.at(Align::Bottom, {0, 20});
    answers.button("CopyShareCodeButton", {}, onEditor(root, [](CharacterCreation& e) { e.GetShareCode(); })).weight();
    answers.button("ApplyShareCodeButton", {}, onEditor(root, [](CharacterCreation& e) { e.SetShareCode(); }))
        .accent()
        .weight();
    answers
        .button("CloseShareCodeButton", {}, onEditor(root, [](CharacterCreation& e) { e.ShareCodePannel_OnClick(); }))
        .weight();
}

void buildCharacterCreation(Ref<Node> node) {
    const Widget root = Widget(node).fill();
    makeClosed(root.canvas(hud_order::kOverPanels));
    // Opaque: the character select under it would show through as ghosts of its texts. Its tag ends the walk of the
    // panels' pointer here, so that a character select slot under the editor does not take the pointer and name
    // itself at it.
    root.frame(FrameStyle::None).color(theme::kInk).tag("MenuBackground");
    const Widget title = root.heading("CharacterCreationTitle").floating().dock(Align::Top, 60, {40, 8, 40, 0});
    title.align(Align::Center).fontSize(theme::kHeadingSize * 1.4f);
    buildTabBar(root);
    buildBasicDetails(root);
    buildAppearance(root);
    buildAttributes(root);
    buildList(root, "TraitSelection", "Traits", false);
    buildList(root, "ItemSelection", "Items", true);
    buildList(root, "AbilitiesSelection", "Abilities", true);
    buildList(root, "BigQuestsSelection", "BigQuest", false);
    buildTally(root);
    buildBottomButtons(root);
    buildLoadList(root);
    buildInstructions(root);
    const Widget nuggets = root.group("NuggetSlot").size({200, 40}).at(Align::TopRight, {-40, -30});
    nuggets.node()->add<NuggetSlot>();
    buildOverlays(root);
    // A pad's cursor on the pages and prompts: the editor lays it over the selected control.
    root.image("PadSelection", nullptr, {0, 0}).frame(FrameStyle::Outline).color(theme::kAccent).passive().hidden();
    // The panels' own copy of the screen already carries the editor; it is created once the screen is built.
    node->getOrAdd<CharacterCreation>();
    node->setActive(true);
}

const Template kCharacterCreation("CharacterCreation", buildCharacterCreation);

}  // namespace

}  // namespace gorvanth
