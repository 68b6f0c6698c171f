// The phone HUD's list of missions: a copy of the first instruction of each quest-sheet slot, and the big quest.
#include "hud/quests/quest_text.h"

#include <optional>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/widgets/minimap.h"
#include "items/inv_item.h"
#include "menus/screens/character_sheet.h"
#include "net/multiplayer_agents_gui.h"
#include "quests/quest.h"
#include "quests/quest_slot_big.h"
#include "quests/quests.h"
#include "text/fixed_texts.h"
#include "text/text_localization_helper.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

constexpr float kFadedSlot = 0.3F;
constexpr float kHiddenBigQuest = 0.1F;
constexpr float kShownBigQuest = 0.9F;
constexpr float kRefreshAgain = 2;
constexpr int kMissionLines = 4;
constexpr float kLineSize = 24;
/// The room between two lines belongs to the upper line's box, so that the lines' touch areas meet and a finger
/// between two of them opens the sheet as well, where it would aim.
constexpr float kLineGap = 4;
constexpr Vec2 kListSize{480, 5 * (kLineSize + 6)};
constexpr float kFromTheEdge = 16;
/// How far down from the top edge the top seats' health panels reach, and the rows of weapon, armour and ability
/// slots that go on from them toward the middle.
constexpr float kTopSeatsDepth = 136;

void buildQuestText(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    const Widget list =
        Widget(root).size(kListSize).at(Align::TopRight, {-kFromTheEdge, -kFromTheEdge}).column("Lines", 0);
    QuestText& text = *root->add<QuestText>();
    for (int i = 0; i < kMissionLines; ++i) {
        const Widget line = list.label("Line" + std::to_string(i + 1)).fontSize(kLineSize).outlined().hidden();
        text.m_Lines.add(line.get<Label>());
    }
    text.m_LineBig = list.label("LineBig").fontSize(kLineSize).outlined().get<Label>();
    for (const Ref<Label> line : root->getAllInChildren<Label>(engine::Inactive::Include)) {
        line->node()->get<engine::SizeFitter>()->extra.y = kLineGap;
    }
    // The big quest's line names it only; its progress is on the sheet.
    text.m_LineBig->node()->add<TextLocalizationHelper>()->textName = "BigQuest";
    // The phone has no key for the missions sheet: a finger on the missions opens it.
    for (const Ref<Label> line : root->getAllInChildren<Label>(engine::Inactive::Include)) {
        line->raycastTarget = true;
        line->node()->add<engine::CanvasGroup>();
    }
    root->add<engine::PointerSignals>()->onClick.add([] {
        if (gc->mainGUI) {
            gc->mainGUI->ToggleFromButton("QuestSheet");
        }
    });
}

const Template kQuestText("QuestText", buildQuestText);

void strike(Label& line, bool struck, Color base, Color deleted) {
    const std::string_view open = "<s>";
    std::string text = line.text;
    if (text.starts_with(open)) {
        text = text.substr(open.size(), text.size() - open.size() - std::string_view("</s>").size());
    }
    line.text = struck ? "<s>" + text + "</s>" : text;
    line.color = struck ? deleted : base;
}

/// The name of the thing the mission is about.
std::string targetName(const Quest& quest) {
    return quest.questTarget1 ? quest.questTarget1->realName() : std::string();
}

/// What a mission's short line names after its instruction: the item to fetch or bring, or the one to deal with. None
/// for the kinds whose line says it in its own words.
std::optional<std::string> subjectOf(const QuestSlot& slot, const Quest& quest) {
    const std::string& kind = quest.questType;
    if (oneOf(kind, {"Retrieve", "RetrieveDontKill", "Deliver", "MayorQuest", "KillAndRetrieve"})) {
        const Ref<InvSlot> itemSlot = slot.questInstructionItem1;
        return itemSlot && itemSlot->item ? itemSlot->item->invItemRealName : std::string();
    }
    if (oneOf(kind, {"PlantItem", "DestroyAndRetrieve", "Rescue", "Kill", "UseAll", "DestroyAll", "RoughUp", "Destroy",
                     "FindBombs", "GiveStatusEffect", "FreeSlave", "Escort", "UseObject"})) {
        return targetName(quest);
    }
    return std::nullopt;
}

/// Where a shown line's words lie on the screen.
std::optional<Rect> wordsOf(const Label& line) {
    const Ref<RectNode> rect = line.node()->get<RectNode>();
    if (!line.node()->activeInHierarchy() || !line.enabled() || line.text.empty() || !rect || rect->width() <= 0) {
        return std::nullopt;
    }
    Rect words = rect->screenRect();
    const float scale = words.width / rect->width();
    const float width = std::min(words.width, line.preferredWidth() * scale);
    if (line.align == Align::TopRight || line.align == Align::Right || line.align == Align::BottomRight) {
        words.x += words.width - width;
    }
    words.width = width;
    return words;
}

/// Whether the open missions sheet, or one of the local players' open character sheets or the figures beside it, lies
/// over the rectangle.
bool anOpenSheetCovers(const Rect& area) {
    if (const Ref<MainGUI> gui = gc->mainGUI; gui && gui->openedQuestSheet && gui->questSheet) {
        const Ref<RectNode> frame = gui->questSheet->get<RectNode>();
        if (frame && gui->questSheet->activeInHierarchy() && frame->screenRect().overlaps(area)) {
            return true;
        }
    }
    for (int seat = 1; seat <= gc->localPlayerSlots(); ++seat) {
        const Ref<MainGUI> gui = gc->mainGUIOf(seat);
        if (!gui || !gui->openedCharacterSheet || !gui->characterSheet) {
            continue;
        }
        List<Ref<Node>> parts = {gui->characterSheet};
        if (gui->characterSheetScript) {
            parts.add(gui->characterSheetScript->myStatsScreen);
        }
        // The room's player list comes with player 1's sheet, over the figures.
        if (const Ref<MultiplayerAgentsGUI> list = MultiplayerAgentsGUI::Instance();
            seat == 1 && list && list->showUp && list->mainRect) {
            parts.add(list->mainRect->node());
        }
        for (const Ref<Node>& part : parts) {
            const Ref<RectNode> rect = part && part->activeInHierarchy() ? part->get<RectNode>() : Ref<RectNode>();
            if (rect && rect->screenRect().overlaps(area)) {
                return true;
            }
        }
    }
    return false;
}

std::string withoutFullWidthColons(std::string text) {
    const std::string colon = "：";
    for (std::size_t at = text.find(colon); at != std::string::npos; at = text.find(colon)) {
        text.erase(at, colon.size());
    }
    return text;
}

}  // namespace

void QuestText::onStart() {
    instance = this;
    // The lines mirror player 1's quest sheet.
    if (!quest_origin && gc->mainGUI) {
        quest_origin = gc->mainGUI->questSheetScript;
    }
    if (quest_origin && m_Slots.empty()) {
        for (const Ref<QuestSlot> slot : quest_origin->questSlot) {
            m_Slots.add(slot);
        }
        m_SlotsBig = quest_origin->questSlotBig;
    }
}

void QuestText::onEnable() {
    if (gc) {
        PlaceOnScreen();
    }
    Init();
}

void QuestText::PlaceOnScreen() {
    const Widget list(node());
    // In a view that players share, the corners hold their panels and the top seats' rows of slots reach into the
    // middle of the top edge, so the lines stand below them.
    if (gc->localCoop() && !gc->splitScreen) {
        list.at(Align::Top, {0, -(kTopSeatsDepth + kFromTheEdge)});
        return;
    }
    // Alone, the lines keep to the left of the small map, ending where the map begins.
    const Ref<RectNode> map = gc->minimap ? gc->minimap->node()->get<RectNode>() : Ref<RectNode>();
    if (!map || map->anchorMin() != fractionOf(Align::TopRight)) {
        return;
    }
    list.at(Align::TopRight, {map->anchoredPosition().x - map->size().x - kFromTheEdge, -kFromTheEdge});
    // Lines of empty slots are hidden now but may be filled later; they line up all the same.
    for (const Ref<Label> line : node()->getAllInChildren<Label>(engine::Inactive::Include)) {
        line->align = Align::TopRight;
    }
}

void QuestText::onLateUpdate() {
    if (!gc) {
        return;
    }
    // With several players the sheets fill the middle band between the top and bottom seats, and alone the figures
    // beside the sheet and the missions sheet reach the top right, so no place is left there for the lines: a line
    // under a sheet or its figures comes back as soon as the sheet closes.
    const bool phone = gc->phoneVersion;
    for (const Ref<Label> line : node()->getAllInChildren<Label>()) {
        const Ref<engine::CanvasGroup> group = line->node()->get<engine::CanvasGroup>();
        if (!group) {
            continue;
        }
        const std::optional<Rect> words = phone ? wordsOf(*line) : std::nullopt;
        const bool covered = words && anOpenSheetCovers(*words);
        group->alpha = covered ? 0.0F : 1.0F;
        group->blocksRaycasts = !covered;
    }
}

void QuestText::onDestroy() {
    if (instance == Ref<QuestText>(this)) {
        instance = {};
    }
}

void QuestText::Init() {
    if (gc && gc->mainGUI && gc->mainGUI->questSheetScript) {
        gc->mainGUI->questSheetScript->UpdateQuest();
    }
    RefreshText();
}

void QuestText::StartIE_RefreshText() {
    if (isActiveAndEnabled()) {
        start(IE_RefreshText(), "IE_RefreshText");
    }
}

Routine QuestText::IE_RefreshText() {
    co_await realSeconds(kRefreshAgain);
    RefreshText();
}

void QuestText::ForceRefresh() {
    if (quest_origin) {
        quest_origin->node()->setActive(true);
        quest_origin->node()->setActive(false);
    }
}

void QuestText::RefreshText() {
    if (m_LineBig) {
        m_LineBig->node()->setActive(!gc->customCampaign);
    }
    if (quest_origin) {
        quest_origin->UpdateQuest();
    }
    if (m_SlotsBig) {
        m_SlotsBig->GetQuestInfo();
    }
    for (const Ref<Label> line : m_Lines) {
        if (line) {
            line->text.clear();
            line->node()->setActive(false);
            line->color = ColorBase;
        }
    }
    for (int i = 0; i < m_Lines.size(); ++i) {
        const Ref<Label> line = m_Lines[i];
        const Ref<QuestSlot> slot = i < m_Slots.size() ? m_Slots[i] : Ref<QuestSlot>();
        // The instruction's own switches count, not the sheet's: the lines go on while the sheet is closed.
        const Ref<Label> instructionLabel = slot ? slot->questInstruction1 : Ref<Label>();
        if (!line || !instructionLabel || !instructionLabel->node()->activeSelf() || !instructionLabel->enabled()) {
            continue;
        }
        line->node()->setActive(true);
        const std::string instruction = slot->questInstruction1->text;
        const Shared<Quest> quest = slot->myQuest;
        std::string text = withoutFullWidthColons(instruction);
        if (quest && !gc->chineseVersion) {
            // The sheet shows what the instruction is about as a picture beside it, which this short line lacks: the
            // name follows the instruction instead, so that a line never stops at its colon.
            const bool ownWords = oneOf(quest->questType, {"KillAll", "PrisonBreak"});
            const std::string about = ownWords ? targetName(*quest) : subjectOf(*slot, *quest).value_or("");
            if (!about.empty()) {
                text += (text.ends_with(":") ? " " : labelColon()) + about;
            }
        } else if (quest) {
            const std::string& kind = quest->questType;
            if (kind == "KillAll") {
                text = "击败" + targetName(*quest) + "们";
            } else if (kind == "PrisonBreak") {
                text = "帮助" + targetName(*quest) + instruction;
            } else if (const std::optional<std::string> about = subjectOf(*slot, *quest)) {
                text = instruction + *about;
            }
        }
        line->text = text;
        const questStatusType code = quest ? quest->questStatusCode : questStatusType::NotAccepted;
        const bool over = oneOf(code, {questStatusType::Done, questStatusType::Failed, questStatusType::Completed});
        const bool fading = slot->canvasGroup && slot->canvasGroup->alpha < kFadedSlot;
        strike(*line, over || fading, ColorBase, ColorDelete);
    }
    if (!m_LineBig || !m_SlotsBig) {
        return;
    }
    // The panel decides its opacity only for a player who has opened the sheet, and keeps the last one otherwise,
    // from another level or from before the first opening: then player 1's own case decides.
    const Ref<Agent> player = gc->playerAgent;
    const bool noOpener = !m_SlotsBig->questSheet || !m_SlotsBig->questSheet->openedByPlayer;
    const bool playerHasOne = player && gc->quests->CanHaveBigQuest(player) && !player->bigQuest.empty();
    const float shown = m_SlotsBig->canvasGroup ? m_SlotsBig->canvasGroup->alpha : 1.0F;
    const float alpha = noOpener ? (playerHasOne ? 1.0F : 0.0F) : shown;
    if (alpha < kHiddenBigQuest) {
        m_LineBig->setEnabled(false);
        return;
    }
    m_LineBig->setEnabled(true);
    const bool done = gc->playerAgent && gc->quests->CheckIfBigQuestCompleteFloor(gc->playerAgent);
    strike(*m_LineBig, !(alpha >= kShownBigQuest && !done), ColorBase, ColorDelete);
}

}  // namespace gorvanth
