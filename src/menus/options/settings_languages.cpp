// The languages panel: the language of every text, and the players' own translations that replace the built-in
// texts. On the title a change shows at once, by building the title again; during a run it waits for the next floor.
// Also the first start's language select, which leads on to the controller select.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/window/open_url.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/settings_panel.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/menu_button_helper.h"
#include "platform/deployment_settings.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

struct LanguageRow {
    const char* name;
    const char* code;
};

/// In the order in which a pad walks them.
constexpr LanguageRow kLanguages[] = {
    {"EnglishButton", "english"}, {"ChineseButton", "schinese"},    {"GermanButton", "german"},
    {"SpanishButton", "spanish"}, {"BrazilianButton", "brazilian"}, {"RussianButton", "russian"},
    {"FrenchButton", "french"},   {"KoreanButton", "koreana"},
};

constexpr options::SettingsRow kFanTranslationRows[] = {
    {.name = "FanTranslationsOnButton", .press = &MenuGUI::PressedIncreaseFanTranslationsOn},
    {.name = "DoneButtonLanguages", .press = &MenuGUI::PressedCloseSettingsLanguages, .hasValue = false},
    // Consoles hide this one with the switch above it, so it comes last.
    {.name = "FanTranslationsInstructions", .press = &MenuGUI::PressedFanTranslationsButton, .hasValue = false},
};

float languageRowCount() {
    return gc->consoleVersion ? 9 : 10;
}

/// After a change on the title the title is built again; during a run the player is told when it applies.
void announceChange(MenuGUI& menu) {
    if (menu.titleScreen) {
        gc->loadLevel->QuitToMainMenu("ChangedLanguage");
        return;
    }
    menu.notificationType = "TakesEffectNextLevel";
    menu.OpenNotification();
    gc->saveLoad->SaveSettings();
}

void setChildText(Ref<Node> parent, std::string_view path, std::string text) {
    if (const Ref<Label> label = componentOf<Label>(findBelow(parent, path))) {
        label->text = std::move(text);
    }
}

}  // namespace

void options::buildLanguageRows(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = menu["SettingsLanguages/ScrollView/Content"];
    float y = rowTop(0);
    for (const LanguageRow& row : kLanguages) {
        const std::string code = row.code;
        const Widget button = menuButton(content, row.name, [gui, code] {
                                  if (gui) {
                                      gui->PressedChangeLanguage(code);
                                  }
                              }).at(Align::Top, {0, y});
        hintWhilePointedAt(button, gui);
        y -= kMenuRowStep;
    }
    placeSettingsRows(content, gui, kFanTranslationRows, std::ssize(kLanguages));
    addNoteText(content, "FanTranslationsOnButton");
}

// Opening and closing

void MenuGUI::PressedSettingsLanguages() {
    options::playMenuSound("OpenMenu");
    OpenSettingsLanguages();
}

void MenuGUI::OpenSettingsLanguages() {
    const float rows = languageRowCount();
    // The instructions' row stands under Done, past the rows that a pad counts; consoles hide it.
    const float placed = gc->consoleVersion ? rows : rows + 1;
    options::openSubPanel(
        *this, settingsLanguages, settingsLanguagesContent,
        {.firstRow = "EnglishButton", .numChoices = rows, .contentHeight = placed * options::kSettingsRowHeight});
    options::setRowText(settingsLanguagesContent, "FanTranslationsOnButton",
                        "(" + options::interfaceText("FanTranslationsOnButton2") + ")", "Text3");
    start(SetFanTranslationsOnText2());
}

void MenuGUI::PressedCloseSettingsLanguages() {
    options::playMenuSound("OpenMenu");
    CloseSettingsLanguages();
}

void MenuGUI::CloseSettingsLanguages() {
    options::closeSubPanel(*this, settingsLanguages, settingsLanguagesContent, "LanguagesButton", true);
    if (gc->mainGUI && gc->mainGUI->proTip) {
        gc->mainGUI->proTip->SetProTipEscText();
    }
}

// The language

void MenuGUI::PressedChangeLanguage(std::string myLanguage) {
    options::playMenuSound("OpenMenu");
    gc->ChangeLanguage(std::move(myLanguage));
    announceChange(*this);
}

// The players' translations

void MenuGUI::PressedIncreaseFanTranslationsOn() {
    options::playMenuSound("MenuMove");
    IncreaseFanTranslationsOn();
}

void MenuGUI::IncreaseFanTranslationsOn() {
    SessionDataBig& session = *gc->sessionDataBig;
    session.fanTranslationsOn = !session.fanTranslationsOn;
    if (session.fanTranslationsOn) {
        gc->nameDB->GetTranslations();
    }
    start(IncreaseFanTranslationsOn2());
}

Routine MenuGUI::IncreaseFanTranslationsOn2() {
    co_await nextFrame();
    gc->sessionDataBig->newLanguageNextLevel = true;
    SetFanTranslationsOnText();
    announceChange(*this);
}

void MenuGUI::SetFanTranslationsOnText() {
    start(SetFanTranslationsOnText2());
}

/// Every menu button that is shown takes its caption again, in the language now chosen. Hidden ones are left alone:
/// a caption can also show or hide its button, and the phone's own buttons of the pause menu would come out on the
/// desktop's.
Routine MenuGUI::SetFanTranslationsOnText2() {
    co_await nextFrame();
    options::setRowText(settingsLanguagesContent, "FanTranslationsOnButton",
                        options::onOffText(gc->sessionDataBig->fanTranslationsOn));
    SetupMenuText();
    for (const Ref<MenuButtonHelper> helper : node()->getAllInChildren<MenuButtonHelper>(Inactive::Skip)) {
        helper->ChangeLanguage();
    }
}

void MenuGUI::PressedFanTranslationsButton() {
    const std::string forum = DeploymentSettings::get("community.translationsForum");
    if (!forum.empty()) {
        openUrl(forum);
    }
}

// The first start's language select

void MenuGUI::OpenFirstLanguageSelect() {
    setActiveIfPresent(firstLanguageSelect, true);
    setChildText(firstLanguageSelect, "EnglishButton/Text", options::interfaceText("English"));
    setChildText(firstLanguageSelect, "TranslationFilesButton/Text", options::interfaceText("TranslationFiles"));
}

void MenuGUI::PressedFirstLanguageSelectEnglish() {
    options::playMenuSound("OpenMenu");
    start(CloseFirstLanguageSelect2());
}

void MenuGUI::PressedFirstLanguageSelectTranslationFiles() {
    options::playMenuSound("OpenMenu");
    IncreaseFanTranslationsOn();
    start(CloseFirstLanguageSelect2());
}

void MenuGUI::CloseFirstLanguageSelect() {
    start(CloseFirstLanguageSelect2());
}

Routine MenuGUI::CloseFirstLanguageSelect2() {
    co_await nextFrame();
    setActiveIfPresent(firstLanguageSelect, false);
    clearHoverMarksBelow(firstLanguageSelect);
    OpenFirstControllerSelect();
}

}  // namespace gorvanth
