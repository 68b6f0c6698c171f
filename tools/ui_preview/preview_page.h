#pragma once

namespace gorvanth::engine {

/// Fills the scene with a camera and the page.
void buildPreviewPage();

}  // namespace gorvanth::engine
