// The seed panel: the field in which the first player types the seed of the run, its hints, and the check that the
// Chinese edition runs on typed text.
#include "level/set_seed.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/menu_gui.h"
#include "platform/text_checker7152.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using engine::Align;

constexpr Vec2 kTitleSize{700, 120};
constexpr Vec2 kEntrySize{520, 56};
constexpr Vec2 kButtonSize{160, 48};
constexpr Vec2 kHintSize{240, 40};
constexpr Vec2 kHintImageSize{40, 40};

// Pairs the path of a caption under the panel with its key in the "Interface" name table.
// buildSetSeed makes the buttons with empty captions, and RealStart fills them from these pairs.
constexpr std::pair<std::string_view, std::string_view> kButtonCaptions[] = {
    {"Buttons/RandomSeedButton/Text", "Randomize"},
    {"Buttons/AcceptButton/Text", "SetSeed"},
    {"Buttons/CloseButton/Text", "Close"},
};

Vec2 flat(Vec3 place) {
    return {place.x, place.y};
}

// Empty if the parent, the node or the component is lacking, so a caller has one result to test.
template <class T>
Ref<T> partAt(Ref<Node> parent, std::string_view path) {
    const Ref<Node> found = parent ? parent->find(path) : Ref<Node>();
    return found ? found->get<T>() : Ref<T>();
}

// The recorded places are flat, so the node's own depth is kept.
void setLocalPlace(Ref<Node> node, Vec2 place) {
    const Vec3 old = node->localPosition();
    node->setLocalPosition({place.x, place.y, old.z});
}

void showPart(Ref<Node> panel, std::string_view path, bool shown) {
    if (const Ref<Node> found = panel->find(path)) {
        found->setActive(shown);
    }
}

// isPlayer counts from 1 and mappedPlayer from 0: player 1 reads slot 0. An agent with isPlayer 0
// gives -1 and gets null, as does an index of kMaxPlayers or more.
engine::InputPlayer* inputOf(const Ref<Agent>& agent) {
    if (!agent || !gc->playerControl) {
        return nullptr;
    }
    const int index = agent->isPlayer - 1;
    return index >= 0 && index < kMaxPlayers ? gc->playerControl->mappedPlayer[index] : nullptr;
}

/// Letters and digits only, except in the Chinese edition. The edition is known once the game controller is up, which
/// the panel's template may precede.
void allowEditionSigns(SetSeed& panel) {
    if (panel.setSeedInputField && gc) {
        panel.setSeedInputField->contentType =
            gc->chineseVersion ? engine::ContentType::Any : engine::ContentType::Alphanumeric;
    }
}

/// Finds the panel's parts and records the layout that each level start restores.
void findParts(SetSeed& panel) {
    // Runs at the end of buildSetSeed and again in onCreate. The second run overwrites the
    // recorded layout, so nothing may have moved the parts by then.
    const Ref<Node> root = panel.node();
    if (!panel.myText) {
        panel.myText = partAt<Label>(root, "Text");
    }
    if (panel.myText) {
        panel.myText->text.clear();
        panel.textPos = flat(panel.myText->node()->localPosition());
        panel.textPivot = panel.myText->rectNode()->pivot();
    }
    panel.setSeedInputField = partAt<InputField>(root, "SetSeedEntryField");
    allowEditionSigns(panel);
    panel.backgroundImage = partAt<Image>(root, "Background");
    if (panel.backgroundImage) {
        panel.backgroundImageSize = panel.backgroundImage->rectNode()->sizeDelta();
        panel.backgroundImagePos = flat(panel.backgroundImage->node()->localPosition());
    }
    panel.panelEdges = partAt<Image>(root, "PanelEdges");
    if (panel.panelEdges) {
        panel.panelEdgesSize = panel.panelEdges->rectNode()->sizeDelta();
        panel.panelEdgesPos = flat(panel.panelEdges->node()->localPosition());
    }
    if (const Ref<RectNode> rect = root->get<RectNode>()) {
        panel.originalPos = rect->anchoredPosition();
    }
    panel.instructionText1 = partAt<Label>(root, "InstructionText/InstructionText1");
    panel.instructionText2 = partAt<Label>(root, "InstructionText/InstructionText2");
    panel.instructionTextImage1 = partAt<Image>(root, "InstructionText/InstructionTextImage1");
    panel.instructionTextImage2 = partAt<Image>(root, "InstructionText/InstructionTextImage2");
}

/// The controller hint row: what the two face buttons do.
void buildHints(const engine::Widget& root) {
    // Two labels of 240 and two images of 40 make the row 560 wide and 40 high.
    const engine::Widget hints =
        root.row("InstructionText").size({kHintSize.x * 2 + kHintImageSize.x * 2, kHintSize.y});
    hints.rect()->setAnchoredPosition({0, -200});
    hints.image("InstructionTextImage1", nullptr, kHintImageSize).passive();
    hints.label("InstructionText1").size(kHintSize).passive();
    hints.image("InstructionTextImage2", nullptr, kHintImageSize).passive();
    hints.label("InstructionText2").size(kHintSize).passive();
    hints.node()->setActive(false);
    // Takes the same place as the row above. Both start hidden; SetSeedCoroutine shows this one on
    // a phone and the row on a console.
    const engine::Widget mobile = root.label("InstructionTextMobile").size({kTitleSize.x, kHintSize.y});
    mobile.rect()->setAnchoredPosition({0, -200});
    mobile.align(Align::Center).passive();
    mobile.node()->setActive(false);
}

}  // namespace

// The panel must already carry its SetSeed component, which the callbacks capture and use
// untested. The names given to the widgets here are the ones that findParts, kButtonCaptions and
// SetSeedCoroutine look up, so a rename has to be made in all of them.
void buildSetSeed(Ref<Node> panel) {
    const Ref<SetSeed> seedPanel = panel->get<SetSeed>();
    const engine::Widget root(panel);
    const engine::Widget background = root.image("Background", nullptr, {760, 460}).passive();
    background.get<Image>()->color = Color::clear();
    const engine::Widget edges = root.image("PanelEdges", nullptr, {760, 460}).passive();
    edges.get<Image>()->color = Color::clear();
    const engine::Widget title = root.label("Text").size(kTitleSize).align(Align::Center);
    title.rect()->setAnchoredPosition({0, 130});
    title.passive();
    const engine::Widget entry = root.inputField("SetSeedEntryField").size(kEntrySize);
    entry.rect()->setAnchoredPosition({0, 20});
    // Without a platform keyboard, the entry's Return and the accept button store the typed seed, as the phone's
    // submit does; the close button leaves the stored seed as it was.
    const auto store = [seedPanel] {
        // Once the panel has closed, a further Return or click finds openedSetSeed false and
        // stores nothing.
        if (seedPanel->myMainGUI && seedPanel->myMainGUI->openedSetSeed) {
            seedPanel->myMainGUI->HideSetSeed(false);
        }
    };
    const engine::Widget buttons =
        root.row("Buttons").size({kButtonSize.x * 3 + engine::theme::kGap * 2, kButtonSize.y});
    buttons.rect()->setAnchoredPosition({0, -100});
    buttons.button("RandomSeedButton", "", [seedPanel] { seedPanel->RandomSeed(); }).size(kButtonSize);
    buttons.button("AcceptButton", "", store).size(kButtonSize).accent();
    buttons.button("CloseButton", "", [seedPanel] { seedPanel->FinishedEntry(); }).size(kButtonSize);
    buildHints(root);

    const Ref<InputField> field = entry.get<InputField>();
    field->onValueChanged.add([seedPanel](const std::string&) { seedPanel->TextChanged(); });
    field->onSubmitted.add([store](const std::string&) { store(); });
    field->onEndEdit.add([seedPanel](std::string seed) { seedPanel->AfterInputSeed(std::move(seed)); });
    // Has to come last, since it looks up the widgets made above and reads the sizes and places
    // they were given.
    findParts(*seedPanel);
}

void SetSeed::onCreate() {
    findParts(*this);
}

void SetSeed::RealStart() {
    // Comes before the test of myText, so the agent is renewed even on a panel without a title
    // label.
    RealStartB();
    allowEditionSigns(*this);
    if (!myText) {
        return;
    }
    myText->text.clear();
    if (backgroundImage) {
        backgroundImage->rectNode()->setSizeDelta(backgroundImageSize);
        setLocalPlace(backgroundImage->node(), backgroundImagePos);
    }
    if (panelEdges) {
        panelEdges->rectNode()->setSizeDelta(panelEdgesSize);
        setLocalPlace(panelEdges->node(), panelEdgesPos);
    }
    setLocalPlace(myText->node(), textPos);
    myText->rectNode()->setPivot(textPivot);
    // originalPos was recorded from the panel's anchored position and not its local one, so it is
    // restored the same way.
    if (const Ref<RectNode> rect = get<RectNode>()) {
        rect->setAnchoredPosition(originalPos);
    }
    myText->text = gc->nameDB->GetName("SetSeedInstr", "Interface");
    for (const auto& [button, key] : kButtonCaptions) {
        if (const Ref<Label> caption = partAt<Label>(node(), button)) {
            caption->text = gc->nameDB->GetName(key, "Interface");
        }
    }
}

// An absent GUI empties the agent, so none is carried over from an earlier level.
void SetSeed::RealStartB() {
    agent = myMainGUI ? myMainGUI->agent : Ref<Agent>();
}

// Sets up the hints once, then watches the submit button each frame until openedSetSeed turns
// false. The flag must be set before the routine reaches its loop, or the routine ends at once.
Routine SetSeed::SetSeedCoroutine() {
    if (gc->phoneVersion) {
        showPart(node(), "InstructionText", false);
        showPart(node(), "InstructionTextMobile", true);
        if (const Ref<Label> mobile = partAt<Label>(node(), "InstructionTextMobile")) {
            mobile->text = gc->nameDB->GetName("SetSeedInstrM", "Interface");
        }
    }
    if (gc->consoleVersion) {
        showPart(node(), "InstructionText", true);
        if (instructionText1 && instructionText2) {
            instructionText1->text = gc->nameDB->GetName("SetSeed", "Interface");
            instructionText2->text = gc->nameDB->GetName("Close", "Interface");
        }
        if (instructionTextImage1 && instructionTextImage2 && gc->playerControl) {
            instructionTextImage1->sprite = gc->playerControl->buttonA;
            instructionTextImage2->sprite = gc->playerControl->buttonB;
        }
    } else {
        showPart(node(), "InstructionText", false);
    }
    // The press that opened the panel must not also answer it.
    bool justStarted = true;
    while (myMainGUI && myMainGUI->openedSetSeed) {
        // Looked up anew each frame, with the GUI's agent standing in when the panel has none. A
        // null input only means that this frame's press is not read.
        const engine::InputPlayer* input = inputOf(agent ? agent : myMainGUI->agent);
        if (input && input->buttonDown("UISubmit") && !justStarted) {
            if (gc->phoneVersion) {
                myMainGUI->HideSetSeed(false);
            } else {
                // The type is set first, so that it is in place when the keyboard is asked for.
                gc->menuGUI->virtualKeyboardType = "SetSeed";
                gc->menuGUI->AccessVirtualKeyboard();
            }
        }
        // Submit is ignored on the first pass and counts from the second, one frame later.
        justStarted = false;
        co_await nextFrame();
    }
}

const std::string& SetSeed::SeedText() const {
    // The method returns a reference, so a panel without a field needs a lasting empty string to
    // refer to.
    static const std::string kNone;
    return setSeedInputField ? setSeedInputField->text() : kNone;
}

void SetSeed::setSeedText(std::string value) {
    if (setSeedInputField) {
        setSeedInputField->setText(std::move(value));
    }
}

void SetSeed::SelectInputField() {
    if (gc->phoneVersion || !setSeedInputField) {
        return;
    }
    setSeedInputField->focus();
}

// Passes true, where the accept button and Return pass false: this way out leaves the stored seed
// alone.
void SetSeed::FinishedEntry() {
    if (gc->phoneVersion || !myMainGUI) {
        return;
    }
    myMainGUI->HideSetSeed(true);
}

void SetSeed::TextChanged() {
    if (!gc->linuxVersion || !setSeedInputField) {
        return;
    }
    std::string fixed = gc->linuxFixString(setSeedInputField->text());
    // Text that needs no change is left untouched. The quiet setText keeps this handler from being
    // called again by its own correction.
    if (fixed != setSeedInputField->text()) {
        setSeedInputField->setText(std::move(fixed), engine::Notify::No);
    }
}

void SetSeed::AfterInputSeed(std::string seed) {
    if (gc->phoneVersion) {
        MobileControllerManager::SystemSetSelectedNull();
    }
    // Outside the Chinese edition the typed text stays in the field as it is. An empty entry is
    // not checked either, and draws no random text.
    if (!gc->chineseVersion || seed.empty()) {
        return;
    }
    // The field stays blank while the check runs, and CheckWordsAfterInputseed fills it again with
    // the outcome.
    setSeedText("");
    // The check takes no stand-in text, but the draw of one is part of the run's random sequence.
    [[maybe_unused]] const std::string standIn = GetENRandomSeed();
    // The answer may come after the panel has gone, so the callback tests this reference before
    // using it.
    const Ref<SetSeed> self = this;
    TextChecker7152::Instance()->DoCheck(std::move(seed), [self](std::optional<std::string> checked) {
        if (self) {
            self->CheckWordsAfterInputseed(checked.value_or(""));
        }
    });
}

void SetSeed::CheckWordsAfterInputseed(std::string seed) {
    // No answer and an empty answer both arrive as "", and both put a random Chinese seed of 8 to
    // 16 signs in the field. Other text goes back in as the check returned it.
    setSeedText(seed.empty() ? GetCNRandomSeed() : std::move(seed));
}

void SetSeed::RandomSeed() {
    // Draws Latin letters and digits in the Chinese edition too, and sets the field directly
    // without going through AfterInputSeed.
    setSeedText(GetENRandomSeed());
}

void SetSeed::onDisable() {
    if (gc->phoneVersion) {
        MobileControllerManager::SystemSetSelectedNull();
    }
}

}  // namespace gorvanth
