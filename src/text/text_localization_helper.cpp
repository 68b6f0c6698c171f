#include "text/text_localization_helper.h"

#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "text/name_db.h"

namespace gorvanth {

void TextLocalizationHelper::onCreate() {
    if (!textComponent) {
        textComponent = get<Label>();
    }
}

void TextLocalizationHelper::onEnable() {
    // A screen can be built before the controller has its services. It gets its text when it is next shown.
    if (textComponent && gc && gc->nameDB) {
        textComponent->text = gc->nameDB->GetName(textName, textType);
    }
}

}  // namespace gorvanth
