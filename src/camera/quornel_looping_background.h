#pragma once

#include <memory>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/math/curve.h"

namespace gorvanth::engine {
class Texture;
}

namespace gorvanth {

/// The slideshow behind the title menu: each picture fades in while it slides across, the next slides back the other
/// way. It shows only while the title screen does.
class QuornelLoopingBackground : public Component {
public:
    /// Read by the announcement board, which shows only over the title menu.
    static inline bool isInMainMenu = false;

    /// Made from the "Title" sprites of `pictureNames` when the title first shows, so that a game that never shows
    /// it, such as one started on a floor or without a screen, keeps no copy of their pixels.
    List<std::shared_ptr<const engine::Texture>> looping;
    List<std::string> pictureNames;
    Ref<Image> display;
    Vec2 offset;      ///< canvas units that a picture slides to either side of its place
    float speed = 1;  ///< timer units a second of real time
    Color originalColor = Color(1, 1, 1, 1);
    engine::Curve alphaColor;  ///< the picture's alpha over the timer
    engine::Curve posLerp;     ///< how far along its slide, 0 to 1, over the timer; at 1 the next picture comes
    float timer = 0;
    int currentIndex = 0;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void show(int index, float alpha);
    void makePictures();
};

}  // namespace gorvanth
