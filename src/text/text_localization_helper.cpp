#include "text/text_localization_helper.h"

#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "text/name_db.h"

namespace gorvanth {

void TextLocalizationHelper::onCreate() {
    const Ref<Label> own = get<Label>();
    if (!own) {
        return;
    }
    if (!textComponent && !own->richText) {
        textComponent = own;
    }
    if (!textProComponent && own->richText) {
        textProComponent = own;
    }
}

void TextLocalizationHelper::onEnable() {
    // A screen can be built before the controller has its services. It gets its text when it is next shown.
    if (!gc || !gc->nameDB) {
        return;
    }
    const std::string text = gc->nameDB->GetName(textName, textType);
    for (const Ref<Label>& label : {textComponent, textProComponent}) {
        if (label) {
            label->text = text;
        }
    }
}

}  // namespace gorvanth
