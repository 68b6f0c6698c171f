#include "engine/scene/scene_tree.h"

#include "engine/base/map.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace gorvanth::engine {

namespace {

struct Doomed {
    Ref<Object> object;
    double deadline = 0;
};

struct SceneState {
    NodeList roots;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> fixedUpdating;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<Component>> lateUpdating;
    /// How many times a live component has stopped being live, and that count when each list was last swept: a list
    /// swept since the last of them holds only live components.
    std::uint64_t left = 0;
    std::uint64_t fixedUpdatingSwept = 0;
    std::uint64_t updatingSwept = 0;
    std::uint64_t lateUpdatingSwept = 0;
    std::vector<Doomed> doomed;
    std::string name;
    std::optional<std::string> pendingName;
    bool building = false;
    /// Objects whose builders are running; one builder may make others.
    int objectsBuilding = 0;
};

/// Never destroyed: the scene may still stand when the program ends.
SceneState& scene = *new SceneState;

Map<std::string, std::function<void()>>& sceneBuilders() {
    static Map<std::string, std::function<void()>> builders;
    return builders;
}

}  // namespace

NodeList& SceneTree::roots() {
    return scene.roots;
}

bool SceneTree::buildingScene() {
    return scene.building;
}

bool SceneTree::buildingAnything() {
    return scene.building || scene.objectsBuilding > 0;
}

Ref<Node> SceneTree::build(std::string name, const Template::Builder& builder, const Placement& placement) {
    const Ref<Node> root = new Node(std::move(name), placement.parent.get());
    root->underConstruction_ = true;
    ++scene.objectsBuilding;
    try {
        builder(root);
    } catch (...) {
        --scene.objectsBuilding;
        destroyNow(root);
        throw;
    }
    --scene.objectsBuilding;
    if (placement.position) {
        root->setPosition(*placement.position);
    }
    if (placement.rotation) {
        root->setRotation(*placement.rotation);
    }
    if (!scene.building || root->parent()) {
        root->underConstruction_ = false;
        root->refreshActivity();
    }
    return root;
}

void SceneTree::load(std::string name, bool freeLastScene) {
    const std::function<void()> builder = sceneBuilders()[name];
    for (const Ref<Node> root : rootNodes()) {
        if (!root->persistent_) {
            destroyNow(root);
        }
    }
    // A game left for the menus, or the menus left for a game, passes through a small scene for a frame. The scene
    // before it, with the whole floor that was played, would otherwise be held beside the next one through its build
    // and on the menus until a game starts. What was destroyed by the last such load is freed here, before the next
    // scene is built, which takes the same memory again. What this load destroys stays readable for the frame in
    // between, as every destroyed object does until the second reclaim after it.
    if (freeLastScene) {
        reclaim();
    }
    scene.name = std::move(name);
    detail::clocks.sceneLoaded = detail::clocks.game;

    scene.building = true;
    guarded("Error building scene ", scene.name, builder);
    scene.building = false;

    ComponentRefs affected;
    for (Node* root : scene.roots) {
        root->underConstruction_ = false;
        root->updateActiveFlags(affected);
    }
    for (const Ref<Component> component : affected) {
        component->refresh();
    }
}

void SceneTree::loadIfPending() {
    if (const std::optional<std::string> name = std::exchange(scene.pendingName, {})) {
        guarded("Error loading scene ", *name, [&] { load(*name, true); });
    }
}

void SceneTree::enlist(Component& component) {
    const auto join = [&](bool detail::FrameHooks::* hook, std::vector<Ref<Component>>& list) {
        if (component.hooks_.*hook && !std::exchange(component.listed_.*hook, true)) {
            list.emplace_back(&component);
        }
    };
    if (!component.started_) {
        join(&detail::FrameHooks::start, scene.starting);
    }
    join(&detail::FrameHooks::fixedUpdate, scene.fixedUpdating);
    join(&detail::FrameHooks::update, scene.updating);
    join(&detail::FrameHooks::lateUpdate, scene.lateUpdating);
}

void SceneTree::startIfDue(Component& component) {
    if (component.live_ && !std::exchange(component.started_, true)) {
        guarded("Error in the start of ", &component, [&] { component.onStart(); });
    }
}

void SceneTree::runStarts() {
    while (!scene.starting.empty()) {
        for (const Ref<Component> component : std::exchange(scene.starting, {})) {
            if (component) {
                component->listed_.start = false;
                startIfDue(*component);
            }
        }
    }
}

void SceneTree::noteLeaving() {
    ++scene.left;
}

void SceneTree::runHook(std::vector<Ref<Component>>& list, std::uint64_t& sweptAt, bool detail::FrameHooks::* listed,
                        void (Component::*hook)(), std::string_view failure) {
    runStarts();
    // What is enabled during the walk waits for the next one. Each entry's handle is looked up once, and again only
    // after a start, which may have destroyed anything: the walk passes every component of the floor in each frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<Component> component = list[i];
        Component* target = component.get();
        if (target != nullptr && !target->started_) {
            startIfDue(*target);
            target = component.get();
        }
        if (target != nullptr && target->live_) {
            guarded(failure, component, [&] { (target->*hook)(); });
        }
    }
    if (sweptAt == scene.left) {
        return;
    }
    std::erase_if(list, [&](Ref<Component> component) {
        Component* const target = component.get();
        if (target != nullptr && !target->live_) {
            target->listed_.*listed = false;
        }
        return target == nullptr || !target->live_;
    });
    sweptAt = scene.left;
}

void SceneTree::runFixedUpdates() {
    runHook(scene.fixedUpdating, scene.fixedUpdatingSwept, &detail::FrameHooks::fixedUpdate, &Component::onFixedUpdate,
            "Error in the fixed update of ");
}

void SceneTree::runUpdates() {
    runHook(scene.updating, scene.updatingSwept, &detail::FrameHooks::update, &Component::onUpdate,
            "Error in the update of ");
}

void SceneTree::runLateUpdates() {
    runHook(scene.lateUpdating, scene.lateUpdatingSwept, &detail::FrameHooks::lateUpdate, &Component::onLateUpdate,
            "Error in the late update of ");
}

void SceneTree::destroyPending() {
    // Destruction hooks may doom more objects, which lengthens the list.
    for (std::size_t i = 0; i < scene.doomed.size(); ++i) {
        if (const Doomed doomed = scene.doomed[i]; gameTimeReached(doomed.deadline)) {
            destroyNow(doomed.object);
        }
    }
    std::erase_if(scene.doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void SceneTree::reset() {
    while (!scene.roots.empty()) {
        destroyObjectNow(scene.roots.back());
    }
    scene = {};
}

void destroyObject(Object* object, float delay) {
    if (object != nullptr && !object->isDestroyed()) {
        scene.doomed.push_back({object, detail::clocks.game + delay});
    }
}

void destroyObjectNow(Object* object) {
    if (object != nullptr && !object->isDestroyed()) {
        object->tearDown();
    }
}

void registerScene(std::string name, std::function<void()> builder) {
    sceneBuilders().set(std::move(name), std::move(builder));
}

void loadScene(std::string name) {
    scene.pendingName = std::move(name);
}

void loadSceneNow(std::string name) {
    SceneTree::load(std::move(name));
}

const std::string& activeSceneName() {
    return scene.name;
}

}  // namespace gorvanth::engine
