// The augmentation booth: its three trait services, their tooltips and the list window that carries them out.
#include "world/objects/machines/augmentation_booth.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/lists/scrolling_menu.h"
#include "net/object_mult_object.h"
#include "text/name_db.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<AugmentationBooth> kAugmentationBooth("AugmentationBooth",
                                                           {.animator = true, .extraCollider = true});

constexpr int kDamageThreshold = 30;

// Called for a new booth and for a recycled one, so both start from the same settings.
void setBoothVars(AugmentationBooth& booth) {
    machines::standAgainstWall(booth, kDamageThreshold);
    booth.pickUppable = true;
    booth.customShadow = true;
    booth.electronic = true;
    booth.canChargeRobot = true;
    booth.canExplosiveStimulate = true;
    booth.vendingMachine = true;
}

/// What each service says when the user has nothing it could change.
struct TraitService {
    // Serves as button text, menu type and tooltip lookup name at once, so changing it affects all
    // three.
    const char* key;
    const char* nothingToDo;
    // Run on the user's own menu. OpenTraitMenu judges the outcome by whether customTraitList is
    // still empty afterwards.
    void (ScrollingMenu::*fill)();
};

// The order of the rows is the order of the buttons. PressedButton names the same keys by hand, so
// a new row needs its key there too, or its button merely ends the interaction.
constexpr TraitService kServices[] = {
    {"UpgradeTrait", "CantUpgradeTrait", &ScrollingMenu::GetTraitsUpgradeTrait},
    {"RemoveTrait", "CantRemoveTrait", &ScrollingMenu::GetTraitsRemoveTrait},
    {"ChangeTraitRandom", "CantChangeTraitRandom", &ScrollingMenu::GetTraitsChangeTraitRandom},
};

/// The tooltip's text rows, in order.
List<Ref<Label>> tooltipLabels(Ref<Node> tooltip) {
    List<Ref<Label>> labels;
    // A missing tooltip gives an empty list. Children without a Label are skipped, so positions
    // count labels and not children: with an image first and two labels after it, entry 0 is the
    // second child.
    for (int index = 0; tooltip && index < tooltip->childCount(); ++index) {
        if (const Ref<Label> label = tooltip->childAt(index)->get<Label>()) {
            labels.add(label);
        }
    }
    return labels;
}

}  // namespace

void AugmentationBooth::onCreate() {
    ObjectReal::onCreate();
    setBoothVars(*this);
}

void AugmentationBooth::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setBoothVars(*this);
}

void AugmentationBooth::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Written only when set, which spares ora a needless write.
    if (collectedPart()) {
        setCollectedPart(false);
    }
}

void AugmentationBooth::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
    AddExtraColliderWallS();
}

// Use

void AugmentationBooth::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBrokenShowButtons()) {
        return;
    }
    // Refused before any menu opens, so the interaction has to be ended here.
    if (agent->mechFilled) {
        agent->SayDialogue("CantMechUseAugmentationBooth");
        StopInteraction();
        return;
    }
    ShowObjectButtons();
}

void AugmentationBooth::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // From afar only the hack-explode button is offered; the services and the part need a user at
    // the booth.
    if (machines::usingFar(*this)) {
        machines::addHackExplode(*this);
        return;
    }
    // Possessing someone blocks the three services but not the alien part, whose button is still
    // tried below.
    if (interactingAgent->possessing) {
        interactingAgent->SayDialogue("CantAugmentPossessing");
    } else {
        for (const TraitService& service : kServices) {
            machines::addButton(*this, service.key);
        }
    }
    ShowCollectAlienPartButton();
    while (buttonsExtra.size() < buttons.size()) {
        buttonsExtra.add("");
    }
}

void AugmentationBooth::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    // These return before StopInteraction, so whatever the base call above began for them isn't
    // cut short here.
    if (oneOf(buttonText, {"HackExplode", "CollectPart", "CollectZuRizPart"})) {
        return;
    }
    if (oneOf(buttonText, {"UpgradeTrait", "RemoveTrait", "ChangeTraitRandom"})) {
        OpenTraitMenu(buttonText);
        return;
    }
    StopInteraction();
}

void AugmentationBooth::OpenTraitMenu(const std::string& menuType) {
    const Ref<Agent> user = interactingAgent;
    if (!user) {
        return;
    }
    const Ref<ScrollingMenu> menu = user->mainGUI->scrollingMenuPersonalScript;
    for (const TraitService& service : kServices) {
        if (menuType != service.key) {
            continue;
        }
        // The same menu object serves each of the services, so its agent is set and the previous
        // list cleared before the fill. Leftover traits would make an empty result look like a
        // full one and open the window.
        menu->agent = user;
        menu->customTraitList.clear();
        if (menuType == "ChangeTraitRandom") {
            // The same booth on the same floor swaps alike each time it is asked.
            machines::seedForObject(*this);
        }
        ((*menu).*service.fill)();
        if (menu->customTraitList.empty()) {
            user->SayDialogue(service.nothingToDo);
            StopInteraction();
            return;
        }
        user->mainGUI->ShowScrollingMenuPersonal(menuType, {});
        return;
    }
}

void AugmentationBooth::EnteredButton(std::string buttonText) {
    ObjectReal::EnteredButton(buttonText);
    const Ref<Agent> user = interactingAgent;
    // A text that isn't among the current buttons is ignored, and so is any hover while nobody
    // uses the booth.
    if (!user || !buttons.contains(buttonText)) {
        return;
    }
    const Ref<InvInterface> inventory = user->mainGUI->invInterface;
    // Only the "Keyboard" controller type uses the plain tooltip; any other type gets the
    // world-space one.
    const Ref<Node> tooltip = user->controllerType == "Keyboard" ? inventory->tooltip : inventory->tooltipWorldSpace;
    const List<Ref<Label>> labels = tooltipLabels(tooltip);
    const bool done = buttonText == "Done";
    // Each row has its own size test, so a tooltip with fewer labels is filled as far as it goes.
    // For "RemoveTrait", row 0 takes the name, row 1 the description, and row 2 is blanked so that
    // no earlier text lingers. "Done" blanks all three.
    if (labels.size() > 0) {
        labels[0]->text = done ? "" : gc->nameDB->GetName(buttonText, "StatusEffect");
    }
    if (labels.size() > 1) {
        labels[1]->text = done ? "" : gc->nameDB->GetName(buttonText, "Description");
    }
    if (labels.size() > 2) {
        labels[2]->text = "";
    }
}

// Breaking and the collectable part

void AugmentationBooth::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void AugmentationBooth::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void AugmentationBooth::CollectPart() {
    ObjectReal::CollectPart();
    setCollectedPart(true);
}

bool AugmentationBooth::CollectedPart() {
    return collectedPart();
}

bool AugmentationBooth::collectedPart() const {
    // The flag sits in bool1 here, while the cash machine keeps its own in bool3: what a slot
    // means is up to each class.
    return ora->bool1();
}

void AugmentationBooth::setCollectedPart(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
