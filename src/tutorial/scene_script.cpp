/*
 * Turns the steps of a scene into calls on shared game objects: text goes to the current dialogue
 * box, walks and turns to an agent's movement, the camera's target to the cinematics component. A
 * line is started as a routine on a host and waited for through the box's finished flag. Each line
 * takes the box that is current when it starts, so chooseDialogueBox has to run before the line it
 * is meant for.
 */
#include "tutorial/scene_script.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

std::string dialogueText(std::string_view key) {
    return gc->nameDB->GetName(key, "Dialogue");
}

void startLine(Ref<Component> host, Ref<Agent> speaker, std::string text) {
    const Ref<DialogueBox> box = gc->dialogueBox;
    if (!box || !host) {
        return;
    }
    // The flag may still be true from the line before; clearing it ahead of the start keeps
    // speakLine's wait from ending at once.
    box->finished = false;
    host->start(box->ShowText(speaker, std::move(text)), "ShowText");
}

Routine speakLine(Ref<Component> host, Ref<Agent> speaker, std::string text) {
    const Ref<DialogueBox> box = gc->dialogueBox;
    if (!box) {
        co_return;
    }
    startLine(host, speaker, std::move(text));
    co_await until([box] { return !box || box->finished; });
}

void walkTo(const Ref<Agent>& walker, Vec2 point) {
    if (!walker) {
        return;
    }
    walker->SetFinalDestPosition(Vec3(point, 0));
    walker->SetFinalDestObject({});
    walker->pathing = 1;
}

void releaseWalk(const Ref<Agent>& walker) {
    if (walker && walker->isPlayer != 0) {
        walker->movement->PathStop();
        walker->pathing = 0;
    }
}

void face(const Ref<Agent>& turner, const Ref<Agent>& target) {
    if (turner && target) {
        turner->movement->RotateToObject(target->tr);
    }
}

void faceEachOther(const Ref<Agent>& one, const Ref<Agent>& other) {
    face(one, other);
    face(other, one);
}

Routine faceAfterWalk(Ref<Agent> walker, Ref<Agent> target, float firstWait) {
    // walkTo sets a path but not the walking flag, so a test made at once could take a walker that
    // has not set off for one that has arrived.
    if (firstWait > 0) {
        co_await seconds(firstWait);
    }
    co_await until([walker] { return !walker || !walker->walking; });
    face(walker, target);
    releaseWalk(walker);
}

void focusOn(const Ref<Agent>& agent) {
    if (agent) {
        gc->cinematics->cameraFocus = agent->tr;
    }
}

void chooseDialogueBox(std::string_view boxType) {
    MainGUI& gui = *gc->mainGUI;
    Ref<Node> box;
    if (gc->phoneVersion) {
        box = gui.dialogueBoxMobile;
        if (const Ref<DialogueBox> script = box ? box->get<DialogueBox>() : Ref<DialogueBox>()) {
            script->HideInstruction(boxType == "Small");
        }
    } else {
        box = boxType == "Small" ? gui.node()->findDeep("DialogueBox2") : gui.dialogueBoxOld;
    }
    // Without a usable box the function leaves before the three assignments, so they keep pointing
    // at the same box together.
    const Ref<DialogueBox> script = box ? box->get<DialogueBox>() : Ref<DialogueBox>();
    if (!script) {
        return;
    }
    gui.dialogueBox = box;
    gc->dialogueBox = script;
    gui.dialogueBoxScript = script;
}

}  // namespace gorvanth
