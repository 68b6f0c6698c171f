// A value picked along a track, and the bar beside a scroll view. Each moves its handle inside the handle's parent.
#pragma once

#include "engine/ui/geometry.h"
#include "engine/ui/widgets/selectable.h"

namespace gorvanth::engine {

class Slider : public Selectable, public DragHandler {
public:
    Axis axis = Axis::Horizontal;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectNode> fill;
    Ref<RectNode> handle;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value, Notify notify = Notify::Yes);
    float normalizedValue() const { return inverseLerp(minValue, maxValue, value_); }

    void onPointerDown(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void onDrag(const PointerEvent& event) override;

private:
    float value_ = 0;
};

class ScrollBar : public Selectable, public DragHandler {
public:
    Axis axis = Axis::Vertical;
    Ref<RectNode> handle;
    Signal<float> onValueChanged;

    /// From 0 to 1, which is the top or the right.
    float value() const { return value_; }
    void setValue(float value, Notify notify = Notify::Yes);
    /// The share of the track that the handle covers.
    float size() const { return size_; }
    void setSize(float size);

    /// A press beside the handle brings it there.
    void onPointerDown(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void onDrag(const PointerEvent& event) override;

private:
    void placeHandle();
    float shownSize() const;

    float value_ = 1;
    float size_ = 1;
    /// From the handle's middle to where it is held, as a share of the track.
    float grip_ = 0;
};

}  // namespace gorvanth::engine
