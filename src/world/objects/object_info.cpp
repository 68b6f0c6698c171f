/*
 * Shows a label below an agent or object, with a name and, for agents, remarks on what the viewing
 * player may know. The template builds the nodes once, and onEnable puts a pooled label back into
 * its hidden state. While fakeActive is set, onLateUpdate first moves the fade along, then refills
 * the lines, fits a background to them and places the label. isActive gives the direction of the
 * fade: clearing it does not remove the label at once, but lets it fade until UpdateStuff calls
 * DestroyMe, which frees the object's slot and returns the label to the pool.
 */
#include "world/objects/object_info.h"

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "engine/scene/frame.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/widget.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr int kSortingOrder = -3;
constexpr float kDepth = Consts::zTalkText;
constexpr float kDropBelowAgent = 0.72f;

// Where a label starts from. The world scale is the same size, before the label has its place in a nest.
constexpr float kHiddenPosY = -0.14f;
constexpr float kHiddenScale = 0.72f;
constexpr float kHiddenWorldScale = 0.0072f;

// Changes in a sixtieth of a second
constexpr float kFadeInRate = 0.25f;
// From full alpha this takes seven steps, as 7 * 0.15 passes 1. In those steps the scale falls
// from 1 to 0.72 and the offset from 0 to -0.14, which are the hidden values again.
constexpr float kFadeOutRate = 0.15f;
constexpr float kRiseRate = 0.02f;

// The lines are set at twice their size, in canvas units.
constexpr float kTextScale = 0.5f;
constexpr float kLineHeight = 26;
constexpr Vec2 kBackgroundMargin{30, 12};

constexpr Color kOwnerColor = Color::bytes(255, 225, 0);
constexpr Color kWarningColor = Color::bytes(255, 155, 0);

// The text is a pointer to a member, so the table can be constant while the words are read from
// the viewer's own interface when needed.
struct RelationLine {
    relStatus relation;
    Color color;
    std::string InvInterface::* text;
};

// A relation that is not listed here adds no line to the label.
constexpr RelationLine kRelationLines[] = {
    {relStatus::Aligned, Color::green(), &InvInterface::alignedName},
    {relStatus::Loyal, Color::cyan(), &InvInterface::loyalName},
    {relStatus::Friendly, Color::cyan(), &InvInterface::friendlyName},
    {relStatus::Annoyed, kWarningColor, &InvInterface::annoyedName},
    {relStatus::Hostile, Color::red(), &InvInterface::hatefulName},
    {relStatus::Submissive, Color::green(), &InvInterface::submissiveName},
};

void buildObjectInfo(Ref<Node> root) {
    const Ref<ObjectInfo> info = root->add<ObjectInfo>();
    const Widget canvas = Widget(root).size({200, kLineHeight}).worldCanvas(kSortingOrder).alpha(0);
    const Widget panel = canvas.group("Panel");
    info->go = info->tr = root;
    info->tr2 = panel.node();
    info->rectTransform = canvas.rect();
    info->canvasGroup = canvas.get<CanvasGroup>();
    info->canvas = canvas.get<Canvas>();
    info->canvas->sortingLayer = SortingLayer::Interface;
    info->canvas->raycasts = false;

    const auto numbered = [](std::string name, int line) { return line == 0 ? name : name + std::to_string(line + 1); };
    for (int line = 0; line < ObjectInfo::kLineCount; ++line) {
        // Background number `line` is sized for line + 1 lines: 38 high for one, 64 for two.
        const Vec2 size(100, static_cast<float>(line + 1) * kLineHeight + kBackgroundMargin.y);
        const Widget background = panel.panel(numbered("Background", line), size);
        info->backgroundRect[line] = background.at(Align::Top, {0, kBackgroundMargin.y / 2}).hidden().rect();
    }
    for (int line = 0; line < ObjectInfo::kLineCount; ++line) {
        // Height and font size are divided by kTextScale and the node is scaled by it, so the text
        // takes up its intended size on the canvas.
        const Widget text = panel.label(numbered("ObjectInfoText", line)).size({100, kLineHeight / kTextScale});
        text.at(Align::Top, {0, static_cast<float>(-line) * kLineHeight}).align(Align::Center).noWrap();
        text.fontSize(theme::kSmallTextSize / kTextScale).alpha(1).node()->setLocalScale({kTextScale, kTextScale, 1});
        info->myText[line] = text.get<Label>();
        info->textCanvasGroup[line] = text.get<CanvasGroup>();
    }
}

const Template kObjectInfoTemplate("ObjectInfo", buildObjectInfo);

// The clamp lets a fade end at exactly 0 or 1, which the tests in UpdateStuff wait for.
void setAlpha(const ObjectInfo& info, float alpha) {
    info.canvasGroup->alpha = info.textCanvasGroup[0]->alpha = info.textCanvasGroup[1]->alpha = clamp01(alpha);
}

/// Fills a label from the top.
struct Lines {
    const ObjectInfo& info;
    int used = 0;

    // `used` is both the count of filled lines and the index of the next one, so lines appear in
    // the order of the calls.
    void add(std::string text, Color color) {
        info.myText[used]->text = std::move(text);
        info.myText[used]->color = color;
        ++used;
    }

    void addRemark(const std::string& text, Color color) { add("(" + text + (gc->chineseVersion ? "）" : ")"), color); }

    // Labels keep their text between frames. A line left over from a longer description would
    // still be drawn, and would count in the width of the background.
    void clearRest() const {
        for (int line = used; line < ObjectInfo::kLineCount; ++line) {
            info.myText[line]->text.clear();
        }
    }
};

// A fresh start of the engine looks the markers up again, in the language it has then.
const PhaseHook kForgetPlayerTexts(Phase::Reset, [] { ObjectInfo::gotPlayerText = false; });

void lookUpPlayerTexts() {
    ObjectInfo::playerText = gc->nameDB->GetName("PlayerMarker", "Interface");
    for (int number = 1; number <= kMaxPlayers; ++number) {
        ObjectInfo::playerNumberText[number - 1] =
            gc->nameDB->GetName("PlayerMarker" + std::to_string(number), "Interface");
    }
    // The texts are static and shared by all labels, so this flag spares later labels the lookup.
    ObjectInfo::gotPlayerText = true;
}

void describePlayer(Lines& lines, Ref<Agent> player) {
    // Starts from the title now shown, which stays if no case below applies, as in local co-op
    // with a player number out of range.
    std::string title = lines.info.myText[0]->text;
    if (gc->multiplayerMode) {
        title = literalMarkup(player->playerUniqueID());
    } else if (!gc->localCoop()) {
        title = ObjectInfo::playerText;
    } else if (player->isPlayer >= 1 && player->isPlayer <= kMaxPlayers) {
        title = ObjectInfo::playerNumberText[player->isPlayer - 1];
    }
    lines.add(title, Color::white());
    lines.addRemark(player->agentRealName, Color::white());
}

void addRelation(Lines& lines, Ref<Agent> agent, Ref<Agent> viewer) {
    // This is how the agent regards the viewer, not the reverse.
    const relStatus relation = agent->relationships->GetRelCode(viewer);
    for (const RelationLine& line : kRelationLines) {
        if (line.relation == relation) {
            lines.addRemark(*viewer->mainGUI->invInterface.*line.text, line.color);
        }
    }
}

// Names just the first effect and marks further ones with dots: with two effects the line reads as
// the first name followed by "..." in brackets.
void addFirstEffect(Lines& lines, Ref<Agent> agent) {
    const List<Shared<StatusEffect>>& effects = agent->statusEffects->StatusEffectList;
    if (effects.empty()) {
        return;
    }
    std::string text = gc->nameDB->GetName(effects.first()->statusEffectName, "StatusEffect");
    if (effects.size() > 1) {
        text += gc->chineseVersion ? "···" : "...";
    }
    lines.addRemark(text, Color::magenta());
}

void addEmptyPockets(Lines& lines) {
    const std::string empty = gc->nameDB->GetName("Empty", "Object");
    // With all lines taken, the word joins the last one, in a white tag because that line has a
    // colour of its own. Adding a line here would write past the last label.
    if (lines.used == ObjectInfo::kLineCount) {
        lines.info.myText[lines.used - 1]->text += " <color=white>" + empty + "</color>";
    } else {
        lines.add(empty, Color::white());
    }
}

void describeNpc(Lines& lines, Ref<Agent> agent, Ref<Agent> viewer) {
    lines.add(agent->agentRealName, agent->ownerID < 1 ? Color::white() : kOwnerColor);
    addRelation(lines, agent, viewer);
    addFirstEffect(lines, agent);
    // Guilt is told just to a viewer who is an enforcer or has the Cop quest.
    if ((viewer->enforcer || viewer->bigQuest == "Cop") && !agent->statusEffects->IsInnocent(viewer)) {
        lines.addRemark(gc->nameDB->GetName("Guilty", "Interface"), kWarningColor);
    }
    // Empty pockets are told to a viewer with StealingGlove, and not before the agent has been
    // pickpocketed at least once.
    if (viewer->statusEffects->hasSpecialAbility("StealingGlove") && agent->pickpocketedTimes > 0 &&
        agent->oma->emptyInventoryPickpocket()) {
        addEmptyPockets(lines);
    }
}

/// Returns the number of lines in use.
int fillLines(const ObjectInfo& info) {
    // Each branch below adds at least one line, so the result is never 0; fitBackground relies on
    // this when it takes linesUsed - 1 as an index.
    Lines lines{info};
    if (!info.otherAgent) {
        lines.add(info.playfieldObject->realName(), Color::white());
    } else if (info.otherAgent->isPlayer > 0) {
        describePlayer(lines, info.otherAgent);
    } else {
        describeNpc(lines, info.otherAgent, info.myAgent);
    }
    lines.clearRest();
    return lines.used;
}

void fitBackground(ObjectInfo& info, int linesUsed) {
    float widest = 0;
    for (int line = 0; line < ObjectInfo::kLineCount; ++line) {
        info.backgroundRect[line]->node()->setActive(line == linesUsed - 1);
        widest = std::max(widest, info.myText[line]->preferredWidth());
    }
    info.myBackgroundRect = info.backgroundRect[linesUsed - 1];
    // Widths are measured at the doubled text size: a widest line of 200 gives 200 * 0.5 + 30 =
    // 130.
    info.myBackgroundRect->setWidth(widest * kTextScale + kBackgroundMargin.x);
}

bool isOutOfSight(const ObjectInfo& info) {
    if (const Ref<Agent> agent = info.otherAgent) {
        // A dead agent who is to resurrect keeps its label.
        return (agent->dead() && !agent->resurrect) || agent->invisible || agent->veskVisionInvisible;
    }
    return !info.objectReal || info.objectReal->destroyed();
}

}  // namespace

void ObjectInfo::onEnable() {
    if (!gotPlayerText) {
        lookUpPlayerTexts();
    }
    // Also serves as the reset on the way in: alpha 0 and the lowered position are where a fade-in
    // begins.
    SetupForDestroy();
    isActive = false;
    currentlyOnPlayer = 1;
    // The pool has taken it out of its nest.
    hasSetParent = false;
    otherAgent = nullptr;
    objectReal = nullptr;
    myBackgroundRect = nullptr;
    tr->setLocalScale({kHiddenWorldScale, kHiddenWorldScale, kHiddenWorldScale});
    curScale = kHiddenScale;
}

void ObjectInfo::onStart() {
    if (gc->changeFont) {
        for (const Ref<Label> line : myText) {
            gc->SetFont(line);
        }
    }
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    gc->objectInfoListAll.add(this);
}

void ObjectInfo::onDestroy() {
    // The controller may already be gone when the label is destroyed.
    if (gc) {
        gc->objectInfoListAll.remove(this);
    }
}

void ObjectInfo::onLateUpdate() {
    if (!fakeActive) {
        return;
    }
    // Comes before the lines are filled, so its check of the second line sees the text of the
    // frame before.
    UpdateStuff();
    if (!playfieldObject || !myAgent) {
        // Without its target or viewer the label keeps its last text and place while it fades out.
        isActive = false;
        return;
    }
    fitBackground(*this, fillLines(*this));
    // At full view an object at y 5 has its label at 4.28; a hidden label starts at 4.14 and rises
    // as curPosY goes to 0.
    tr->setPosition({playfieldObject->objectSprite->node()->position().x,
                     playfieldObject->tr->position().y - kDropBelowAgent + curPosY, kDepth});
    tr->setLocalScale({curScale, curScale, curScale});
    if (isOutOfSight(*this)) {
        // The fade-out starts with the next frame's UpdateStuff.
        isActive = false;
    }
}

void ObjectInfo::UpdateStuff() {
    // A name that the tables lack is not shown.
    if (myText[1]->text == "(E_）") {
        canvasGroup->alpha = 0;
        return;
    }
    // A paused game freezes the fade, and the division by the time scale below needs a value other
    // than 0.
    if (Time::timeScale() == 0) {
        return;
    }
    const bool inQuarterView = gc->fourPlayerMode && gc->splitScreen;
    const float growthRate = inQuarterView ? 0.03f : 0.04f;
    const float fullScale = inQuarterView ? 0.8f : 1;
    // Dividing by the time scale keeps the fade at the same real speed in slow motion. A frame of
    // 1/30 second at normal speed counts as 2 steps, negative when fading out.
    const float steps = Time::deltaTime() * 60 / Time::timeScale() * (isActive ? 1.0f : -1.0f);

    const float alpha = canvasGroup->alpha;
    if (isActive ? alpha < 1 : alpha > 0) {
        setAlpha(*this, alpha + (isActive ? kFadeInRate : kFadeOutRate) * steps);
        curScale += growthRate * steps;
        curPosY += kRiseRate * steps;
    }
    if (isActive && canvasGroup->alpha >= 1) {
        // The steps do not land on the final size: four of them reach 0.88, or 0.84 in quarter
        // view, so size and offset are set outright once alpha is full.
        curScale = fullScale;
        curPosY = 0;
    } else if (!isActive && canvasGroup->alpha <= 0) {
        // A label fresh from onEnable is in this state too, so isActive must be set before its
        // first update with fakeActive on, or it goes straight back to the pool.
        SetupForDestroy();
        DestroyMe();
    }
}

void ObjectInfo::SetupForDestroy() {
    setAlpha(*this, 0);
    curPosY = kHiddenPosY;
}

void ObjectInfo::DestroyMe() {
    if (playfieldObject && myAgent) {
        Array<Ref<ObjectInfo>, kMaxPlayers>& labels = playfieldObject->objectInfo;
        // Player numbers start at 1, so player 2 has slot 1. The slot must be emptied before the
        // test below, or this label would count as still showing.
        labels[myAgent->isPlayer - 1] = nullptr;
        if (std::ranges::none_of(labels, [](Ref<ObjectInfo> label) { return static_cast<bool>(label); })) {
            playfieldObject->showingObjectInfo = false;
        }
    }
    gc->objectInfoList.remove(this);
    // Comes last, once the object and the controller's list no longer refer to the label. It stays
    // in objectInfoListAll, which onDestroy clears it from.
    pool::giveBack(go);
}

}  // namespace gorvanth
