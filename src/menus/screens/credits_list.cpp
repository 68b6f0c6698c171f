// The rolling credits at the end of a run, and the text that the title's credits page shows as well.
#include "menus/screens/credits_list.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input_player.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/menu_gui.h"
#include "menus/screens/ending.h"
#include "progression/skin_quests.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using engine::Align;
using Kind = CreditsRow::Kind;
namespace theme = engine::theme;

constexpr std::string_view kTeam = "The Gorvanth team";
/// The team as the Chinese edition's own credits text names it.
constexpr std::string_view kTeamChinese = "Gorvanth 团队";
constexpr std::string_view kPublisher = "Brindlework";
constexpr std::string_view kPortingFirm = "Lanternfold Ports";

/// Where the text starts: right of the middle, its top at the bottom of the screen.
constexpr Vec2 kTextStart{372, -540};
/// Half the height of the reference canvas: the text has gone once its bottom passes this.
constexpr float kScreenTop = 540;
constexpr float kNormalSpeed = 60;
constexpr float kFastSpeed = 360;
/// The Chinese phone edition's text speeds up towards ten times and slows down again, smoothly.
constexpr float kPhoneFastFactor = 10;
constexpr float kPhoneSpeedUpTime = 1;
constexpr float kPhoneSlowDownTime = 0.1F;
constexpr float kKeyboardPromptX = -40;
constexpr float kPadPromptX = 0;

/// The text is laid out at twice its size and shown at half, so that it stays sharp.
constexpr float kTextScale = 0.5F;
constexpr float kTextWidth = 1200;
constexpr Vec2 kPanel{1200, 1000};
constexpr Vec2 kColumn{700, 1080};
constexpr Vec2 kPromptSize{420, 40};
constexpr float kPlateAlpha = 0.95F;

/// Who made the game, in the order that the credits name them.
const List<CreditsRow> kRows = {
    {.kind = Kind::Title, .text = "GORVANTH"},
    {.kind = Kind::Role, .text = "GameDevelopment", .names = {std::string(kTeam)}},
    {.kind = Kind::Role, .text = "MusicAndSoundDesign", .names = {std::string(kTeam)}},
    {.kind = Kind::Role, .text = "EnvironmentalArt", .names = {std::string(kTeam)}},
    {.kind = Kind::Firm, .text = std::string(kPublisher)},
    {.kind = Kind::Role, .text = "CEO", .names = {"Maren Oduya"}},
    {.kind = Kind::Role, .text = "COO", .names = {"Teodor Valk"}},
    {.kind = Kind::Role, .text = "CTO", .names = {"Ines Harrowgate"}},
    {.kind = Kind::Role, .text = "CreativeDirector", .names = {"Casimir Loe"}},
    {.kind = Kind::Role, .text = "PublicRelationsDirector", .names = {"Priya Fenwick"}},
    {.kind = Kind::Role, .text = "DirectorOfMarketing", .names = {"Joost Amberley"}},
    {.kind = Kind::NameHeading, .text = "Wren Tallis"},
    {.kind = Kind::Role, .text = "HRAccountingDirector", .names = {"Halvard Brisk"}},
    {.kind = Kind::Role, .text = "ExecutiveProducer", .names = {"Odile Marchetti"}},
    {.kind = Kind::Role, .text = "SeniorProducer", .names = {"Rufus Okafor-Lane"}},
    {.kind = Kind::Role, .text = "AssociateProducer", .names = {"Sunniva Crale"}},
    {.kind = Kind::Role, .text = "AudioProducer", .names = {"Benedek Hollis"}},
    {.kind = Kind::Role, .text = "VideoProducer", .names = {"Tamsin Yarrow"}},
    {.kind = Kind::Role, .text = "PortingProducer", .names = {"Anselm Quint"}},
    {.kind = Kind::Role, .text = "PortingDevelopers", .names = {"Lida Verhoeven", "Kofi Brannagh", "Mirela Stroud"}},
    {.kind = Kind::Role, .text = "CommunityManagers", .names = {"Eamon Pike", "Yusra Delacourt", "Niamh Oster"}},
    {.kind = Kind::Role,
     .text = "QualityAssurance",
     .names = {"Bartholomew Rusk", "Ottilie Sand", "Dariusz Kell", "Henrike Moss"}},
    {.kind = Kind::Firm, .text = std::string(kPortingFirm)},
    {.kind = Kind::Role,
     .text = "ConsoleDevelopment",
     .names = {"Corwin Ashby", "Elif Marrow", "Gideon Platt", "Saoirse Lund", "Matthias Crewe", "Ama Thistle",
               "Rolf Kettering", "Linnea Gauthier"}},
    {.kind = Kind::ConsoleCut},
    {.kind = Kind::Thanks},
    {.kind = Kind::ThankYou, .text = "For Ada Marsh, who asked for one more floor every night."},
    {.kind = Kind::ThankYou, .text = "To the Harbour Lane Games Night, where the city was first played in public."},
    {.kind = Kind::ThankYou, .text = "To the Northgate Indie Weekend for giving an unfinished game a table."},
    {.kind = Kind::ThankYou, .text = "To Copperpot Hardware for the pads and machines that every floor was tried on."},
    {.kind = Kind::ThankYou, .text = "To the Small Screens Festival for showing the game to its first strangers."},
    {.kind = Kind::ThankYou, .text = "To Juniper Okoye, who wrote the first page of the players' guide to the city."},
    {.kind = Kind::ThankYou,
     .text = "And to every player who told us what to mend while the game was being made: thank you."},
};

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

void appendRow(std::string& text, const CreditsRow& row) {
    switch (row.kind) {
        case Kind::Title:
            text += "<color=#00ffff>- " + row.text + " -</color>";
            break;
        case Kind::Role:
            text += "\n\n<color=yellow>" + interfaceText(row.text) + "</color>";
            for (const std::string& name : row.names) {
                text += "\n" + name;
            }
            break;
        case Kind::Firm:
            text += "\n\n\n<color=#00ff00>- " + row.text + " -</color>";
            break;
        case Kind::NameHeading:
            text += "\n\n<color=yellow>" + row.text + "</color>\n" + row.text;
            break;
        case Kind::Thanks:
            text += "\n\n\n<color=#00ff00>- " + interfaceText("SpecialThanks") + " -</color>";
            break;
        case Kind::ThankYou:
            text += "\n\n" + row.text;
            break;
        case Kind::ConsoleCut:
            break;
    }
}

Ref<MainGUI> firstHud() {
    return gc->mainGUI;
}

bool levelGoesOn() {
    return gc->loadComplete && !gc->levelTransitioning;
}

void setPromptX(Ref<Label> prompt, float x) {
    const Vec3 place = prompt->node()->localPosition();
    prompt->node()->setLocalPosition({x, place.y, place.z});
}

/// The keyboard's interact key by its name, when one is bound to it; without one the prompt keeps its words. Either
/// way it stands where a key's prompt stands, with no pad's picture.
void keyboardPrompt(CreditsList& credits) {
    const engine::ControllerMap* keys =
        engine::InputMapper::player(0).map(engine::ControllerType::Keyboard, "Keyboard");
    if (const engine::Binding* interact = keys ? keys->firstBinding("InteractK") : nullptr) {
        credits.instructionText1->text =
            gc->menuGUI->FixText(interact->elementName()) + " - " + interfaceText("ScrollFaster");
    }
    setPromptX(credits.instructionText1, kKeyboardPromptX);
    if (credits.instructionTextImage1) {
        credits.instructionTextImage1->node()->setActive(false);
    }
}

/// The pad's interact button as its picture, from the pad of the seat that holds the panel.
void padPrompt(CreditsList& credits) {
    const bool second = credits.agent && credits.agent->isPlayer != 1;
    const List<int>& joysticks = gc->sessionDataBig->joystickAssignments;
    guarded("Failed to load buttons", credits.node(), [&] {
        const int entry = second ? 1 : 0;
        engine::InputPlayer& input = engine::InputMapper::player(entry);
        const engine::ControllerMap* pad =
            joysticks.size() > entry ? input.map(engine::ControllerType::Joystick, "Gamepad") : nullptr;
        const engine::Binding* interact = pad ? pad->firstBinding("InteractJ") : nullptr;
        if (interact != nullptr && credits.instructionTextImage1) {
            credits.instructionTextImage1->sprite = gc->menuGUI->GetButtonSprite(interact->elementName());
        }
    });
    credits.instructionText1->text = interfaceText("ScrollFaster");
    setPromptX(credits.instructionText1, kPadPromptX);
    // Without a picture of the button, as on a touch screen, the picture would be a blank square.
    if (credits.instructionTextImage1) {
        credits.instructionTextImage1->node()->setActive(credits.instructionTextImage1->sprite != nullptr);
    }
}

/// A touch screen has no buttons to picture: the prompt names the touch controls' interact button, which speeds the
/// roll up while a finger holds it, as the phone's other touch hints name their controls.
void touchPrompt(CreditsList& credits) {
    credits.instructionText1->text = interfaceText("Interact") + " - " + interfaceText("ScrollFaster");
    setPromptX(credits.instructionText1, kKeyboardPromptX);
    if (credits.instructionTextImage1) {
        credits.instructionTextImage1->node()->setActive(false);
    }
}

/// The height that the text takes on the screen. Measuring lays it out once; moving it later does not again.
float shownHeight(const Ref<Label>& text, const Ref<RectNode>& rect) {
    const float height = text->shownSize().y;
    rect->setHeight(height);
    return height * text->node()->localScale().x;
}

bool holdsSpeedUp() {
    const engine::InputPlayer& input = engine::InputMapper::player(0);
    const bool held = input.buttonHeld("InteractK") || input.buttonHeld("InteractJ") || input.buttonHeld("ExtraInfo");
    const bool typing = gc->chatLog && gc->chatLog->chatting;
    return held && !(gc->menuGUI && gc->menuGUI->onMenu) && !typing;
}

/// The players of the Chinese phone edition's network game are told that the host decides what comes next.
void tellWaitingForHost() {
    if (!gc->multiplayerMode || !gc->chatLog) {
        return;
    }
    guarded("Failed to note the wait for the host: ", gc->chatLog->node(),
            [] { gc->chatLog->AddChatlogText_MulCheck("<color=#bfff3f>系统：</color>等待房主操作……", true); });
}

}  // namespace

const List<CreditsRow>& CreditsList::Rows() {
    return kRows;
}

std::string_view CreditsList::Publisher() {
    return kPublisher;
}

std::string_view CreditsList::Team() {
    return gc->chineseVersion ? kTeamChinese : kTeam;
}

std::string_view CreditsList::PortingFirm() {
    return kPortingFirm;
}

std::string CreditsList::CreditsText(const List<CreditsRow>& rows, bool cutForConsole) {
    std::string text;
    for (const CreditsRow& row : rows) {
        if (row.kind == Kind::ConsoleCut && cutForConsole) {
            break;
        }
        appendRow(text, row);
    }
    return text;
}

std::string CreditsList::GetCreditsList() const {
    const std::string& language = gc->sessionDataBig->gameLanguage;
    return CreditsText(kRows, gc->consoleVersion && language != "english");
}

void CreditsList::FindParts() {
    const Ref<Node> panel = node();
    myImage = componentOf<Image>(panel->find("Image"));
    myText = componentOf<Label>(panel->find("Text"));
    myTextC1 = componentOf<Label>(panel->find("TextC1"));
    textTr = componentOf<RectNode>(panel->find("Text"));
    textTrC1 = componentOf<RectNode>(panel->find("TextC1"));
    instructionText = panel->find("InstructionText");
    instructionText1 = componentOf<Label>(panel->find("InstructionText/InstructionText1"));
    instructionTextImage1 = componentOf<Image>(panel->find("InstructionText/InstructionTextImage1"));
    if (myText) {
        myText->text.clear();
    }
    initialTextPos = textTr ? textTr->node()->localPosition().y : 0;
    creditsCanvas = panel->get<Canvas>();
    creditsCanvasGroup = panel->get<CanvasGroup>();
}

void CreditsList::RealStart() {
    agent = componentOf<MainGUI>(node()->parent()) ? componentOf<MainGUI>(node()->parent())->agent : Ref<Agent>();
    backgroundImage = componentOf<Image>(node()->find("Background"));
    panelEdges = componentOf<Image>(node()->find("PanelEdges"));
    SetPrompt();
    if (myText) {
        myText->text = GetCreditsList();
    }
}

void CreditsList::SetPrompt() {
    if (!instructionText1) {
        return;
    }
    if (gc->playerAgent && gc->playerAgent->controllerType == "Keyboard") {
        keyboardPrompt(*this);
    } else if (gc->phoneVersion) {
        touchPrompt(*this);
    } else {
        padPrompt(*this);
    }
}

void CreditsList::RealStartB() {
    const Ref<MainGUI> hud = componentOf<MainGUI>(node()->parent());
    agent = hud ? hud->agent : Ref<Agent>();
}

void CreditsList::RollCredits() {
    logInfo("Roll Credits");
    // The text fades in once its roll has put it below the screen; until then the panel shows nothing of it.
    if (creditsCanvasGroup) {
        creditsCanvasGroup->alpha = 0;
    }
    if (textTr) {
        const Vec3 place = textTr->node()->localPosition();
        textTr->node()->setLocalPosition({place.x, initialTextPos, place.z});
    }
    rollCreditsRoutine = start(RollCredits2(), "RollCredits2");
}

Routine CreditsList::RollCredits2() {
    co_await nextFrame();
    const bool chinesePhone = gc->phoneVersion && gc->chineseVersion;
    Ref<Label> text = myText;
    Ref<RectNode> rect = textTr;
    if (chinesePhone) {
        tellWaitingForHost();
        setActiveIfPresent(nodeOf(myTextC1), true);
        setActiveIfPresent(nodeOf(myText), false);
        co_await nextFrame();
        text = myTextC1;
        rect = textTrC1;
    } else if (myText) {
        myText->text = GetCreditsList() + "\n";
    }
    if (creditsCanvasGroup) {
        creditsCanvasGroup->alpha = 0;
    }
    rollingCredits = true;
    if (!text || !rect) {
        co_return;
    }
    const float halfHeight = shownHeight(text, rect);
    if (chinesePhone) {
        logInfo("size1 = " + std::to_string(rect->height()));
        logInfo("totalHeight = " + std::to_string(halfHeight));
    }
    rect->setAnchoredPosition(kTextStart);
    float factor = 1;
    float velocity = 0;
    while (rollingCredits) {
        const float step = engine::Time::unscaledDeltaTime();
        if (chinesePhone) {
            const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
            const bool fast = touch && touch->creditsFast;
            factor = engine::smoothDamp(factor, fast ? kPhoneFastFactor : 1, velocity,
                                        fast ? kPhoneSpeedUpTime : kPhoneSlowDownTime, step);
        }
        Vec2 place = rect->anchoredPosition();
        place.y += factor * textSpeed * step;
        rect->setAnchoredPosition(place);
        if ((place.y - halfHeight > kScreenTop && gc->ending->endingState > 0) || !levelGoesOn()) {
            rollingCredits = false;
            break;
        }
        co_await nextFrame();
    }
    co_await seconds(1);
    if (levelGoesOn() && !SkinQuests::isEntered) {
        gc->menuGUI->yesNoType = "SkipEndingPrompt";
        gc->menuGUI->OpenYesNoScreen();
        gc->menuGUI->PressedYesButton();
    }
}

void CreditsList::TextResize() {
    guarded("", node(), [&] {
        if (myText) {
            myText->bestFit = false;
        }
    });
}

void CreditsList::onUpdate() {
    const Ref<MainGUI> hud = firstHud();
    // The credits roll on the first player's panels. The other players' HUDs have the panel too, never shown: those
    // must not fade or close the first HUD's credits as if they were theirs.
    if (hud && hud->creditsListScript != Ref<CreditsList>(this)) {
        return;
    }
    if (creditsCanvas && creditsCanvas->enabled() && !rollCreditsRoutine && gc->loadComplete && hud) {
        hud->ShowCreditsList();
    }
    if (!creditsCanvasGroup) {
        return;
    }
    const float step = engine::Time::deltaTime();
    if (rollingCredits) {
        creditsCanvasGroup->alpha = std::min(creditsCanvasGroup->alpha + step, 1.0F);
        textSpeed = holdsSpeedUp() ? kFastSpeed : kNormalSpeed;
        return;
    }
    if (hud && hud->openedCreditsList && creditsCanvasGroup->alpha > 0) {
        creditsCanvasGroup->alpha = levelGoesOn() ? std::max(creditsCanvasGroup->alpha - step, 0.0F) : 0;
        if (creditsCanvasGroup->alpha <= 0) {
            hud->openedCreditsList = false;
            if (creditsCanvas) {
                creditsCanvas->setEnabled(false);
            }
        }
    }
}

void buildCreditsList(Ref<Node> panel) {
    const Ref<CreditsList> credits = panel->get<CreditsList>();
    if (!credits) {
        return;
    }
    const engine::Widget root = engine::Widget(panel).size(kPanel);
    if (!panel->get<CanvasGroup>()) {
        root.alpha(0);
    }
    // The game goes on behind the credits: only their column is darkened.
    if (const Ref<Image> frame = panel->get<Image>()) {
        frame->color = Color(0, 0, 0, 0);
        frame->raycastTarget = false;
    }
    const engine::Widget background = root.image("Background", nullptr, kColumn).color(Color(0, 0, 0, 0.6F)).passive();
    background.rect()->setAnchoredPosition({kTextStart.x, 0});
    root.image("PanelEdges", nullptr, {kColumn.x, 4}).color(Color(1, 1, 1, 0.25F)).passive().hidden();
    root.image("Image", nullptr, {0, 0}).passive().hidden();
    for (const char* name : {"Text", "TextC1"}) {
        const engine::Widget text = root.label(name).width(kTextWidth).fontSize(theme::kHeadingSize / kTextScale);
        text.align(Align::Center).outlined().passive();
        text.rect()->setPivot({0.5F, 1});
        text.rect()->setAnchoredPosition(kTextStart);
        text.node()->setLocalScale({kTextScale, kTextScale, 1});
    }
    const Ref<Label> chinese = componentOf<Label>(panel->find("TextC1"));
    chinese->text = readFile(assetPath("text/CreditsChinese.txt"));
    chinese->node()->setActive(false);
    const engine::Widget prompt = root.group("InstructionText").size({kPromptSize.x + 60, kPromptSize.y});
    prompt.rect()->setAnchoredPosition({kTextStart.x, -470});
    // The names roll on behind the prompt: a plate across the column keeps them from showing through it.
    prompt.image("Plate", nullptr, {kColumn.x, kPromptSize.y + 16}).color(Color(0, 0, 0, kPlateAlpha)).passive();
    prompt.label("InstructionText1").size(kPromptSize).fontSize(theme::kTextSize).align(Align::Center).outlined();
    prompt.image("InstructionTextImage1", nullptr, {36, 36}).at(Align::Left).passive().hidden();
    // The panel is shown where it stands: it does not pop. While the credits show, the ending's camera draws the
    // scene aside to the right, so their column stands as far left of the middle as the text stands right of the
    // panel's.
    panel->setLocalScale({1, 1, 1});
    root.rect()->setAnchoredPosition({-2 * kTextStart.x, 0});
    credits->FindParts();
}

}  // namespace gorvanth
