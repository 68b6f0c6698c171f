// The steps that every settings panel takes as it opens and closes, and the layout of its rows.
#include "menus/options/settings_panel.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/menu_scrolling_helper.h"
#include "menus/widgets/scroll_helpers.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {
namespace options {
namespace {

// The value box is 180 wide and ends 20 in from the row's right edge, which together take the 200
// that kCaptionBesideValue leaves free on the right. If one of them changes alone, the caption can
// run into the value.
constexpr Vec2 kValueTextSize{180, 60};
constexpr float kValueTextInset = -20;
/// A row's note: the height and letters of its line, and its room from the row's sides and bottom. The row's caption
/// and value rise by the lift to make room for it.
constexpr float kNoteHeight = 24;
constexpr float kNoteFontSize = 16;
constexpr float kNoteInset = 16;
constexpr float kNoteLift = 12;
/// A scroll bar's value at the top of its list.
constexpr float kScrollTop = 1;

// A row that is missing or carries no Selectable falls through to the first Selectable under the
// content. Null content then gives an empty reference, which the caller passes on as the
// selection.
Ref<Selectable> firstRow(Ref<Node> content, std::string_view name) {
    if (const Ref<Selectable> named = componentOf<Selectable>(findBelow(content, name))) {
        return named;
    }
    return content ? content->getInChildren<Selectable>() : Ref<Selectable>();
}

// The menu keeps one instruction label at a time, and this points it at the given panel's. Opening
// empties the line so that an old hint does not show; closing keeps what the hub's line held. A
// panel without the label leaves the reference empty.
void takeInstructionLine(MenuGUI& menu, Ref<Node> panel, bool empty) {
    menu.instructionText = componentOf<Label>(findBelow(panel, "InstructionText"));
    if (empty && menu.instructionText) {
        menu.instructionText->text.clear();
    }
}

void scrollToTop(MenuGUI& menu, Ref<Node> panel) {
    // Replaced even when the panel has no bar, so that the menu does not hold on to the bar of the
    // panel before.
    menu.curScrollBar = componentOf<ScrollBar>(findBelow(panel, "Scrollbar"));
    if (menu.curScrollBar) {
        menu.curScrollBar->setValue(kScrollTop);
    }
}

void setContentHeight(Ref<Node> content, float height) {
    if (const Ref<RectNode> rect = componentOf<RectNode>(content)) {
        rect->setSizeDelta({0, height});
    }
}

}  // namespace

void showBarWhereRowsScroll(Ref<Node> panel) {
    const Ref<ScrollView> view = componentOf<ScrollView>(findBelow(panel, "ScrollView"));
    const Ref<Node> bar = findBelow(panel, "Scrollbar");
    if (view && bar) {
        // The threshold is one whole row step: a view whose range is less than that keeps its bar
        // hidden.
        bar->setActive(view->range().y >= kMenuRowStep);
    }
}

void playMenuSound(std::string sound) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::move(sound));
}

bool phoneLayout() {
    // With no controller in the scene the answer is false, and buildSettingsRows then leaves out
    // the phone's rows.
    const Ref<GameController> game = componentOf<GameController>(findInScene("GameController"));
    return game && game->phoneVersion;
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

std::string onOffText(bool on) {
    return interfaceText(on ? "On" : "Off");
}

std::string steppedLightingType(const std::string& current, bool up) {
    static constexpr std::string_view kLightings[] = {"Full", "Med", "None"};
    constexpr int kCount = std::ssize(kLightings);
    for (int at = 0; at < kCount; ++at) {
        if (kLightings[at] == current) {
            // Going down adds kCount - 1 instead of subtracting 1, because -1 % 3 is -1 in C++ and
            // would index before the array. Down from "Full" gives (0 + 2) % 3 = 2, "None"; up
            // from "None" gives (2 + 1) % 3 = 0, "Full".
            return std::string(kLightings[(at + (up ? 1 : kCount - 1)) % kCount]);
        }
    }
    return current;
}

void openSubPanel(MenuGUI& menu, Ref<Node> panel, Ref<Node> content, const PanelOpening& opening) {
    setActiveIfPresent(panel, true);
    // The mark goes before the selection moves on, while curSelected still refers to the row being
    // left.
    clearHoverMark(menu.curSelected);
    menu.setCurrentSelect(firstRow(content, opening.firstRow));
    takeInstructionLine(menu, panel, true);
    // A panel that gives no count leaves curNumChoices as it was.
    if (opening.numChoices) {
        menu.curNumChoices = *opening.numChoices;
    }
    // The height is set before the scrolling steps below, since the view's range, which decides
    // whether the bar shows, depends on how tall the content is.
    if (opening.contentHeight) {
        setContentHeight(content, *opening.contentHeight);
    }
    scrollToTop(menu, panel);
    showBarWhereRowsScroll(panel);
}

void closeSubPanel(MenuGUI& menu, Ref<Node> panel, Ref<Node> content, std::string_view hubRow, bool writesSettings) {
    // Values must already be in the session when this runs, as the files are requested here,
    // before the panel is hidden. Debug mode skips both files.
    if (writesSettings && !gc->debugMode) {
        gc->saveLoad->SaveSettings();
        gc->saveLoad->SaveTechSettings();
    }
    setActiveIfPresent(panel, false);
    clearHoverMarksBelow(content);
    menu.setCurrentSelect(componentOf<Selectable>(findBelow(menu.settingsContent, hubRow)));
    takeInstructionLine(menu, menu.settings, false);
}

void setRowText(Ref<Node> content, std::string_view row, std::string text, std::string_view child) {
    // The row is found first and the text within it, because rows share child names such as
    // "Text2". A row or text that is not there is passed over, so callers may write rows that a
    // layout lacks.
    if (const Ref<Label> label = componentOf<Label>(findBelow(findBelow(content, row), child))) {
        label->text = std::move(text);
    }
}

void addNoteText(const Widget& content, std::string_view row) {
    const Widget button(content.node()->find(row));
    // The caption and the value go up, and the note stands in one line across the row under them.
    for (const Ref<Label> text : button.node()->getAllInChildren<Label>(Inactive::Include)) {
        if (const Ref<RectNode> rect = text->node()->get<RectNode>()) {
            rect->setAnchoredPosition(rect->anchoredPosition() + Vec2(0, kNoteLift));
        }
    }
    button.label("Text3")
        .size({kMenuRowSize.x - 2 * kNoteInset, kNoteHeight})
        .at(Align::Bottom, {0, kNoteInset / 4})
        .fontSize(kNoteFontSize)
        .noWrap()
        .dim()
        .align(Align::Center);
}

void hideOnPhone(const Widget& content, Ref<MenuGUI> menu, std::initializer_list<const char*> rows) {
    for (const char* row : rows) {
        // The nodes are only added to the menu's list here; this call hides nothing itself.
        menu->_objects_need_to_hide_on_moblie_platform.add(content.node()->find(row));
    }
}

float rowTop(int index) {
    // Positions count downwards from the content's top, so they are negative. Half the gap between
    // rows stands above the first: were the step 80 and the row 70 high, row 0 would be at -5 and
    // row 2 at -165.
    return -(kMenuRowStep - kMenuRowSize.y) / 2 - kMenuRowStep * static_cast<float>(index);
}

void hintWhilePointedAt(const Widget& button, Ref<MenuGUI> menu) {
    // The helper is looked up once, so the button must carry it by now. Without it, entering shows
    // no hint, while leaving still calls the menu.
    const Ref<MenuButtonHelper> helper = button.get<MenuButtonHelper>();
    const Ref<PointerSignals> pointer = button.add<PointerSignals>();
    pointer->onEnter.add([helper] {
        if (helper) {
            helper->TriggerInstructions();
        }
    });
    pointer->onExit.add([menu] {
        if (menu) {
            menu->MousedOffInstructionText();
        }
    });
}

void placeSettingsRows(const Widget& content, Ref<MenuGUI> menu, std::span<const SettingsRow> rows, int firstIndex) {
    float y = rowTop(firstIndex);
    for (const SettingsRow& row : rows) {
        // Copied so that the click handler, which outlives this call, does not refer to the
        // caller's table. A null press makes a button that does nothing.
        auto press = row.press;
        const Widget button = menuButton(content, row.name, [menu, press] {
                                  if (menu && press) {
                                      ((*menu).*press)();
                                  }
                              }).at(Align::Top, {0, y});
        hintWhilePointedAt(button, menu);
        if (row.hasValue) {
            button["Text"].fill(kCaptionBesideValue).align(Align::Left);
            button.label(row.valueChild)
                .size(kValueTextSize)
                .at(Align::Right, {kValueTextInset, 0})
                .align(Align::Right);
        }
        y -= kMenuRowStep;
    }
}

}  // namespace options

void buildSettingsRows(const Widget& menu) {
    const Ref<MenuGUI> gui = menu.node()->get<MenuGUI>();
    // All eight panels get their list and bar in either layout, though the operation panel's rows
    // are built for the phone only.
    for (const char* panel : {"Settings", "SettingsGraphics", "SettingsAudio", "SettingsGameplay", "SettingsOperation",
                              "SettingsLanguages", "SettingsTwitch", "ControlSetup"}) {
        const Widget list = menu[std::string(panel) + "/ScrollView"];
        list.fill(options::kSettingsList);
        // The bar that the pad, the wheel and the pointer scroll the rows with, at the right edge of the list.
        const Insets beside{0, options::kSettingsList.top, options::kSettingsList.right, options::kSettingsList.bottom};
        // The bar takes the list's top, right and bottom insets, so the two line up.
        const Ref<ScrollBar> bar = menu[panel]
                                       .scrollBar("Scrollbar")
                                       .dock(Align::Right, engine::theme::kScrollBarWidth, beside)
                                       .get<ScrollBar>();
        list.get<ScrollView>()->attach(bar);
        // A pad's moves down a long column keep the chosen row near the middle of the view, and the bar follows rows
        // that come and go as the panel opens.
        const Ref<MenuScrollingHelper> follow = list.add<MenuScrollingHelper>();
        follow->mainMenu = gui;
        follow->centerTR = list.node();
        follow->contentTR = list["Content"].node();
        follow->scrollbar = bar;
        list.add<ScrollBarFixer>();
    }
    // The rows come after the loop, once each list has its place and its bar.
    options::buildHubRows(menu, gui);
    options::buildGraphicsRows(menu, gui);
    options::buildAudioRows(menu, gui);
    options::buildGameplayRows(menu, gui);
    options::buildLanguageRows(menu, gui);
    options::buildStreamVoteRows(menu, gui);
    options::buildControlRows(menu, gui);
    options::buildOldControlRows(menu, gui);
    options::buildFirstStartRows(menu, gui);
    if (options::phoneLayout()) {
        options::buildPhoneRows(menu, gui);
    }
}

}  // namespace gorvanth
