// The scene as a whole: making objects from templates, finding and destroying them, and loading scenes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace gorvanth::engine {

/// A named recipe for an object. Define one at namespace scope beside the class that it serves:
///     const Template kDoorTemplate("Door", buildDoor);
/// The builder adds children and components to the root and sets their fields; no hook runs until it returns.
class Template {
public:
    using Builder = std::function<void(Ref<Node> root)>;

    Template(std::string name, Builder builder);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    /// Registers a generated template for good. A name that is taken keeps its template.
    static const Template& define(std::string name, Builder builder);
    /// Null when there is none.
    static const Template* find(std::string_view name);
    /// Throws when there is none.
    static const Template& named(std::string_view name);
    static List<std::string> names();

    const std::string& name() const { return name_; }
    /// "<name>(Clone)", the name of each instance, made once rather than for every instance.
    const std::string& cloneName() const { return cloneName_; }
    /// Builds onto a node, which is how one template nests or extends another.
    void buildInto(Ref<Node> node) const { builder_(node); }

private:
    std::string name_;
    std::string cloneName_;
    Builder builder_;
};

/// Position and rotation are in the world. Where absent, the template's own stay, relative to the parent.
struct Placement {
    std::optional<Vec3> position;
    std::optional<float> rotation;
    Ref<Node> parent;
};

/// Makes "<name>(Clone)" and runs its creation hooks at once: the root's in component order, then the children's.
Ref<Node> instantiate(const Template& source, const Placement& placement = {});
Ref<Node> instantiate(std::string_view templateName, const Placement& placement = {});
/// Builds a one-off object the way a template is built.
Ref<Node> buildNode(std::string name, const Template::Builder& builder, const Placement& placement = {});

void destroyObject(Object* object, float delay);
void destroyObjectNow(Object* object);

/// Destroys a node with all below it, or one component, at the end of the frame or after a delay in game time.
template <class T>
void destroy(Ref<T> target, float delay = 0) {
    destroyObject(target.handle().find(), delay);
}

inline void destroy(Object* target, float delay = 0) {
    destroyObject(target, delay);
}

template <class T>
void destroyNow(Ref<T> target) {
    destroyObjectNow(target.handle().find());
}

/// The first active node with that name. In a path ("Canvas/Panel") the rest may be inactive. Walks the whole scene.
Ref<Node> findNode(std::string_view path);
Ref<Node> findWithTag(std::string_view tag);
List<Ref<Node>> findAllWithTag(std::string_view tag);
List<Ref<Node>> rootNodes();

namespace detail {

std::vector<Component*> collectInScene(ComponentTest test, Inactive inactive);
/// False when no component of a class that the verdicts call a T, or that they do not know yet, stands on an active
/// node, so that a walk of the active nodes would find none. While anything is being built, a node may be walked
/// before its activity is settled, and the answer is true.
bool anyActive(const ClassVerdicts& verdicts);

}  // namespace detail

template <class T>
List<Ref<T>> findAllOfType(Inactive inactive = Inactive::Skip) {
    // The teardown of a floor asks for several classes that are then nowhere active, and each walk passes every
    // active node of the scene.
    if (inactive == Inactive::Skip && !detail::anyActive(detail::verdictsOf<T>())) {
        return {};
    }
    return detail::castComponents<T>(detail::collectInScene(detail::isComponent<T>, inactive));
}

template <class T>
Ref<T> findOfType(Inactive inactive = Inactive::Skip) {
    const List<Ref<T>> all = findAllOfType<T>(inactive);
    return all.empty() ? Ref<T>() : all.first();
}

/// The builder makes the scene's roots with Node::create. Their hooks run, in that order, once all of them exist.
void registerScene(std::string name, std::function<void()> builder);
/// At the end of the frame, destroys every root that is not kept across scenes and builds the scene.
void loadScene(std::string name);
void loadSceneNow(std::string name);
const std::string& activeSceneName();

}  // namespace gorvanth::engine
