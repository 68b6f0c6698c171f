// What each view draws of the players' own interface: in split screen each player's world-space panels and reticles
// go on a layer that only that player's view draws, and the four-way layout shrinks the players' interface parts.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/session_data_big.h"
#include "effects/buff_display.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/health_bar.h"
#include "hud/widgets/minimap.h"
#include "input/target_image.h"
#include "items/inv_database.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

constexpr Vec3 kSmall{0.8f, 0.8f, 1};
constexpr Vec3 kFace{0.9f, 0.9f, 1};
constexpr Vec3 kWhole{1, 1, 1};
/// The shrunken buff display stands so that its money counter keeps the place it has beside the health panel.
Vec3 fourWayBuffPlace(const Ref<Node>& buffs, Vec3 normalPlace) {
    const Ref<Node> money = buffs->find("MoneySlot");
    const Vec3 counter = money ? money->localPosition() : Vec3();
    return normalPlace + counter * (1 - kSmall.x);
}

/// The players whose interface the view rules touch: 2 in co-op, 3 or 4 with four players.
int playersShown() {
    if (gc->fourPlayerMode) {
        return gc->sessionDataBig->threePlayer ? 3 : 4;
    }
    return gc->coopMode ? 2 : 1;
}

/// The root and everything below it, inactive parts too. The nests count as well as the panels: a label or a bar
/// that comes later takes its nest's layer, and a panel moved under the root takes the root's.
void setInterfaceLayer(const Ref<Node>& root, int layer) {
    if (root) {
        root->setLayerRecursively(layer);
    }
}

void setSpriteLayer(const Ref<TargetImage>& image, int layer) {
    if (image && image->spr) {
        image->spr->node()->setLayer(layer);
    }
}

void scale(const Ref<Node>& node, Vec3 factor) {
    if (node) {
        node->setLocalScale(factor);
    }
}

Ref<Node> nodeOf(const Ref<Component>& component) {
    return component ? component->node() : Ref<Node>();
}

void relayStatusEffects(const Agent& agent) {
    if (const Ref<StatusEffectDisplay> display = agent.statusEffects->myStatusEffectDisplay) {
        display->SetupPosition();
    }
}

void placeMinimap() {
    if (gc->minimap) {
        gc->minimap->SetMinimapPosition();
    }
}

}  // namespace

void CameraScript::ChangeLayers(bool doChangeInterfaceSizes) {
    if (!gc) {
        return;
    }
    const Ref<CameraScript> runner = gc->splitScreen ? gc->cameraScriptS1 : gc->cameraScript;
    runner->start(runner->ChangeLayers2(doChangeInterfaceSizes), "ChangeLayers2");
}

Routine CameraScript::ChangeLayers2(bool doChangeInterfaceSizes) {
    if (gc->coopMode || gc->fourPlayerMode) {
        co_await until([] { return gc->loadComplete; });
        if (gc->splitScreen) {
            for (int number = 1; number <= kMaxPlayers; ++number) {
                setInterfaceLayer(gc->worldSpaceHolderOf(number), Layer::interfaceOf(number));
            }
            for (int number = 1; number <= playersShown(); ++number) {
                const Ref<Agent> agent = gc->player(number);
                setSpriteLayer(agent->targetImage, Layer::interfaceOf(number));
                setSpriteLayer(agent->targetImageThrow, Layer::interfaceOf(number));
            }
        } else {
            ChangeLayersBack();
        }
    }
    if (doChangeInterfaceSizes) {
        gc->cameraScript->ChangeInterfaceSizes();
    }
}

void CameraScript::ChangeLayersBack() {
    for (int number = 1; number <= kMaxPlayers; ++number) {
        setInterfaceLayer(gc->worldSpaceHolderOf(number), Layer::Interface);
    }
    for (int number = 1; number <= playersShown(); ++number) {
        if (const Ref<Agent> agent = gc->player(number)) {
            setSpriteLayer(agent->targetImage, Layer::Interface);
        }
    }
}

void CameraScript::ChangeInterfaceSizes() {
    const int count = playersShown();
    std::array<Vec3*, 4> barPositions = {&originalHealthBarPos1, &originalHealthBarPos2, &originalHealthBarPos3,
                                         &originalHealthBarPos4};
    std::array<Vec3*, 4> buffPositions = {&originalBuffDisplayPos1, &originalBuffDisplayPos2, &originalBuffDisplayPos3,
                                          &originalBuffDisplayPos4};
    if (originalHealthBarPos1 == Vec3()) {
        for (int number = 1; number <= count; ++number) {
            const Agent& agent = *gc->player(number);
            if (const Ref<Node> bar = nodeOf(agent.healthBar)) {
                *barPositions[number - 1] = bar->localPosition();
            }
            if (const Ref<Node> buffs = nodeOf(agent.inventory->buffDisplay)) {
                *buffPositions[number - 1] = buffs->localPosition();
            }
        }
    }
    const bool fourWay = gc->fourPlayerMode && gc->splitScreen && !(gc->menuGUI && gc->menuGUI->titleScreen);
    placeMinimap();
    for (int number = 1; number <= count; ++number) {
        const Agent& agent = *gc->player(number);
        const Ref<Node> bar = nodeOf(agent.healthBar);
        const Ref<Node> buffs = nodeOf(agent.inventory->buffDisplay);
        const Ref<Node> face = agent.healthBar ? agent.healthBar->face : Ref<Node>();
        const Ref<Node> cursorText = agent.mainGUI->invInterface->cursorTextHolder;
        const Ref<Node> effects = nodeOf(agent.statusEffects->myStatusEffectDisplay);
        const Ref<Canvas> faceCanvas = face ? face->get<Canvas>() : Ref<Canvas>();
        for (const Ref<Node> part : {cursorText, agent.inventory->weaponSelectionGO, effects, buffs}) {
            scale(part, fourWay ? kSmall : kWhole);
        }
        if (fourWay) {
            // The bar shrinks where it stands, beside the portrait that every seat's panel keeps on its left. A slide
            // toward the screen's edge would only make room over a hidden portrait: here it would take the left
            // corners' bars onto theirs and the right corners' off the screen.
            scale(bar, kSmall);
            if (buffs) {
                buffs->setLocalPosition(fourWayBuffPlace(buffs, *buffPositions[number - 1]));
            }
            scale(face, kFace);
        } else {
            scale(face, kWhole);
            scale(bar, kFace);
            if (bar) {
                bar->setLocalPosition(*barPositions[number - 1]);
            }
            if (buffs) {
                buffs->setLocalPosition(*buffPositions[number - 1]);
            }
        }
        relayStatusEffects(agent);
        // The portrait stays in its panel in every layout.
        if (faceCanvas) {
            faceCanvas->setEnabled(true);
        }
    }
}

void CameraScript::HideQuestSheet() {
    if (gc->mainGUI->openedQuestSheet) {
        gc->mainGUI->HideQuestSheet();
        return;
    }
    for (const Ref<MainGUI> gui : {gc->mainGUI2, gc->mainGUI3, gc->mainGUI4}) {
        if (gui && gui->openedQuestSheet) {
            gui->HideQuestSheet();
        }
    }
}

}  // namespace gorvanth
