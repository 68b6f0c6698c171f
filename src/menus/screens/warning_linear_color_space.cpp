/*
 * On start the warning label is enabled unless the active colour space is linear; without a label
 * nothing happens.
 */
#include "menus/screens/warning_linear_color_space.h"

#include "engine/render/renderer.h"
#include "engine/ui/label.h"

namespace gorvanth {

void WarningLinearColorSpace::onStart() {
    if (warningText) {
        warningText->setEnabled(engine::Renderer::activeColorSpace() != engine::ColorSpace::Linear);
    }
}

}  // namespace gorvanth
