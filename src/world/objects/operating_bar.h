#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The progress bar that a player sees while working on something.
class OperatingBar : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Node> tr2;
    Ref<PlayfieldObject> playfieldObject;
    Ref<Agent> agent;
    Ref<Canvas> canvas;
    Ref<Node> operatingBarStatic;
    Ref<Node> operatingBarDynamic;
    Ref<Node> dTr;  // the fill; its x scale is the progress
    Ref<Image> operatingBarStaticImage;
    Ref<Image> operatingBarDynamicImage;
    Ref<Image> panelEdgesImage;
    Ref<Label> myText;

    void onCreate() override;
    void onStart() override;
};

}  // namespace gorvanth
