// Builds panels in the theme. A Widget is a node in the making: one kind of method adds a child and returns it, the
// other changes the node and returns it again. It converts to a handle of the node or of any of its components.
//
//     const Widget window = Widget(root).screenCanvas().window("SetSeed", "Enter a seed", {640, 330});
//     const Widget body = window.column("Body").fillWindow();
//     body.label("Hint", "The same seed builds the same city.").dim();
//     menu->seedField = body.inputField("SetSeedEntryField", "Seed");
//     const Widget buttons = body.row("Buttons");
//     buttons.button("Cancel", "Cancel", [menu] { menu->Close(); }).weight();
//     buttons.button("Okay", "Okay", [menu] { menu->Accept(); }).accent().weight();
//
// Lengths are units of the 1920 x 1080 canvas. A new child is centred in its parent unless a row, column or grid
// places it. tools/ui_preview shows everything there is.
#pragma once

#include "engine/ui/geometry.h"
#include "engine/ui/theme.h"

namespace gorvanth::engine {

class Widget {
public:
    /// Gives the node a RectNode if it has none.
    explicit Widget(Ref<Node> node);

    Ref<Node> node() const { return node_; }
    Ref<RectNode> rect() const;
    /// Throws when the node has no such component.
    template <class T>
    Ref<T> get() const {
        const Ref<T> component = node_->get<T>();
        if (!component) {
            fail("Widget lacks a component: " + node_->name);
        }
        return component;
    }
    template <class T>
    Ref<T> add() const {
        return node_->add<T>();
    }
    operator Ref<Node>() const { return node_; }
    template <class T>
    operator Ref<T>() const {
        return get<T>();
    }
    /// A child by name or path. Throws when there is none.
    Widget operator[](std::string_view path) const;

    // Canvases, on this node.
    Widget screenCanvas(int sortingOrder = 0) const;
    /// Fills one player's view.
    Widget viewCanvas(Ref<Camera> camera, int sortingOrder = 0) const;
    /// At the default scale a unit is as large as on the screen canvas, at zoom 1.
    Widget worldCanvas(int sortingOrder = 0, float scale = 0.01F) const;
    /// A nested canvas, to hide a panel by; build it below its outer canvas. With an order it overrides sorting.
    Widget canvas(std::optional<int> sortingOrder = {}) const;

    // New children that hold others.
    /// Draws nothing, and fills this node.
    Widget group(std::string name) const;
    Widget safeArea(std::string name = "SafeArea") const;
    /// Fills this node, dims what is behind and stops the pointer.
    Widget backdrop(std::string name) const;
    Widget panel(std::string name, Vec2 size, FrameStyle style = FrameStyle::Panel) const;
    /// Has the children "Header" and "Title".
    Widget window(std::string name, std::string title, Vec2 size) const;
    /// These three fill this node. Inside another, a row is one control high and a column or grid fits its children.
    Widget column(std::string name, float spacing = theme::kGap) const;
    Widget row(std::string name, float spacing = theme::kGap) const;
    Widget grid(std::string name, Vec2 cellSize, int columns = 0, float spacing = theme::kGap / 2) const;
    /// Takes up the free room of a row or column.
    Widget spacer() const;
    /// Has "Viewport/Content", a column that grows with what is put in `content()`, and "Scrollbar".
    Widget scrollView(std::string name, Vec2 size) const;
    /// A scroll view with a RecyclingList.
    Widget list(std::string name, Vec2 size) const;
    Widget content() const { return (*this)["Viewport/Content"]; }

    // New children that show something.
    /// In a column a label is as high as its text, until it is given a height.
    Widget label(std::string name, std::string text = {}) const;
    Widget heading(std::string name, std::string text = {}) const;
    /// Keeps the sprite's aspect. Without a sprite it is a rectangle of plain colour.
    Widget image(std::string name, const Sprite* sprite, Vec2 size) const;
    Widget divider(std::string name = "Divider") const;
    /// Has the image "Fill", whose `fillAmount` is the value.
    Widget bar(std::string name, Vec2 size, Color color = theme::kAccent) const;

    // New controls.
    /// Has the label "Text" and the tag "Button".
    Widget button(std::string name, std::string text, std::function<void()> onClick = {}) const;
    /// A button for a narrow sign such as an arrow, drawn at the text's size: a button's own margins would leave a
    /// small button no room for it.
    Widget arrowButton(std::string name, std::string sign, std::function<void()> onClick = {}) const;
    /// Has "Background/Checkmark" and the label "Label".
    Widget toggle(std::string name, std::string text, std::function<void(bool)> onChange = {}) const;
    /// Has "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
    Widget slider(std::string name, float min, float max, std::function<void(float)> onChange = {}) const;
    /// Has "Sliding Area/Handle".
    Widget scrollBar(std::string name, Axis axis = Axis::Vertical) const;
    /// Has the labels "Placeholder" and "Text", and the tag "InputField".
    Widget inputField(std::string name, std::string placeholder = {}) const;
    /// Makes this node itself a button, as the root of a list cell's template must be.
    Widget asButton(std::string text, FrameStyle style = FrameStyle::Button) const;

    // Placing this node.
    /// Puts its own corner, side or middle on its parent's, and moves it from there (y up). It keeps its size.
    Widget at(Align place, Vec2 offset = {}) const;
    Widget size(Vec2 size) const;
    Widget width(float width) const;
    Widget height(float height) const;
    /// Stretches with its parent.
    Widget fill(Insets margin = {}) const;
    /// Fills a window below its header.
    Widget fillWindow() const;
    /// A strip along the Top, Bottom, Left or Right of its parent.
    Widget dock(Align side, float thickness, Insets margin = {}) const;
    /// In a row or column: takes this share of the free room.
    Widget weight(float weight = 1) const;
    /// Leaves it out of its parent's row, column or grid.
    Widget floating() const;
    /// Takes the size of its label, row, column or grid.
    Widget fitWidth(float maxWidth = kInfinity) const;
    Widget fitHeight() const;

    // Changing this node.
    Widget tag(std::string tag) const;
    /// Deactivates it.
    Widget hidden() const;
    /// Gives it a CanvasGroup.
    Widget alpha(float alpha) const;
    /// Cuts its children to its rectangle.
    Widget masked(Insets padding = {}) const;
    /// Gives it an image, or changes the one it has.
    Widget frame(FrameStyle style) const;
    /// Of its own image or label.
    Widget color(Color color) const;
    /// Lets the pointer through its own image.
    Widget passive() const;
    /// Of its row, column or grid.
    Widget padding(Insets padding) const;
    /// Aligns its text; or the children of its row, column or grid, which are then no longer stretched.
    Widget align(Align align) const;
    /// Marks a button as the main one.
    Widget accent() const;
    Widget inGroup(Ref<ToggleGroup> group) const;

    // Changing the label on this node, or else the first one below it.
    Widget fontSize(float size) const;
    Widget bold() const;
    /// Small and grey, for hints.
    Widget dim() const;
    /// For text that stands directly over the game.
    Widget outlined() const;
    Widget bestFit(float minSize = 12) const;
    Widget noWrap() const;

private:
    Widget child(std::string name, Vec2 size) const;
    Widget scrollFrame(std::string name, Vec2 size) const;
    Ref<Label> firstLabel() const;

    Ref<Node> node_;
};

}  // namespace gorvanth::engine
