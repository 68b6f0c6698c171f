#include "core/layers.h"

#include "engine/physics/physics.h"

namespace gorvanth {
namespace {

/// Each layer of the one set meets each layer of the other.
struct Meeting {
    LayerMask these;
    LayerMask those;
};

template <class... Layers>
constexpr LayerMask of(Layers... layers) {
    return LayerMask::of(layers...);
}

constexpr LayerMask kHarm = of(Layer::Hazard, Layer::Projectile);

constexpr Meeting kMeetings[] = {
    // What stops what. Object stands on both sides for the factory items that lie on it.
    {of(Layer::Agent, Layer::Item, Layer::Wreckage, Layer::Object), Mask::Solids},
    {of(Layer::SmashingAgent, Layer::Ghost), of(Layer::HardWall)},
    {of(Layer::FlyingItem), Mask::Walls | of(Layer::Object, Layer::ItemBlocker)},
    {of(Layer::ItemPusher), Mask::Items},

    // What touches what
    {Mask::AgentHitboxes | of(Layer::ItemHitbox), Mask::Hitboxes},
    {Mask::ObjectHitboxes, Mask::Agents},
    {of(Layer::ItemHitbox), of(Layer::Object, Layer::ItemsPassObject)},
    {of(Layer::Beam), Mask::Items},
    {kHarm, kHarm | Mask::Solids | Mask::Agents | Mask::Hitboxes},

    // Zones
    {of(Layer::Terrain), Mask::Agents | Mask::Items | Mask::Hitboxes | kHarm},
    {of(Layer::Terrain), of(Layer::Ghost, Layer::Wreckage, Layer::Object)},
    {of(Layer::Danger), Mask::AgentHitboxes | of(Layer::Wall, Layer::Object, Layer::ItemsPassObject)},
    {of(Layer::WallDetector), Mask::Solids | Mask::ObjectHitboxes | of(Layer::Terrain, Layer::Hazard)},
    {of(Layer::Sensor), Mask::Hitboxes | Mask::Agents},
};

constexpr CollisionMatrix makeMatrix() {
    CollisionMatrix matrix;
    for (const Meeting& meeting : kMeetings) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (meeting.these.has(layer)) {
                matrix.allow(layer, meeting.those);
            }
        }
    }
    return matrix;
}

const InstalledCollisionMatrix kMatrix(makeMatrix());

}  // namespace
}  // namespace gorvanth
