// The random lists of what containers and machines hold: the lists ending in 1, 2 and 3 give a container's first,
// second and third item. Made in this order, for the same reason as the item lists.
#include "items/random_object_items.h"

#include "core/game_controller.h"
#include "core/random_selection.h"

namespace gorvanth {
namespace {

// Empty tickets in a second list. Where such a list also has contents, they share the remaining 10
// - kE2 tickets, so a value above 10 would make their count negative.
constexpr int kE2 = RandomSelection::emptyStandard2;
// The same split of ten for the third lists, where 10 - kE3 is left for the contents.
constexpr int kE3 = RandomSelection::emptyStandard3;

// The share of the chest's non-empty tickets that go to the second and the third tier, in single precision.
constexpr float kTwoThirds = 0.6666667f;
// Each share is rounded on its own, yet with these two fractions the parts add up to the whole for
// every count from 0 to 10: 5 tickets give 3.33 and 1.67, so 3 and 2, and 4 give 2.67 and 1.33, so
// 3 and 1.
constexpr float kOneThird = 0.33333334f;

}  // namespace

// Uses gc and its rnd without a test, so both must exist before the call.
void RandomObjectItems::fillObjectItems() {
    // Each container has all three lists, even where nothing can be found: the vampire
    // refrigerator and the slot machine name only Empty. Trash cans, lamps and vendor carts have
    // contents in their first list alone, so they yield one item at most. The first lists do not
    // add up to ten: Lamp1 has 3 filled tickets out of 11, TrashCan1 has 6 out of 10.
    gc->rnd->addLists("Items", "Object",
                      {
                          {"ChestBasic1", {{"ItemTier2", 6}, {"ItemTier3", 3}}},
                          {"ChestBasic2",
                           {{"Empty", kE2},
                            {"ItemTier2", roundToInt(static_cast<float>(10 - kE2) * kTwoThirds)},
                            {"ItemTier3", roundToInt(static_cast<float>(10 - kE2) * kOneThird)}}},
                          {"ChestBasic3",
                           {{"Empty", kE3},
                            {"ItemTier2", roundToInt(static_cast<float>(10 - kE3) * kTwoThirds)},
                            {"ItemTier3", roundToInt(static_cast<float>(10 - kE3) * kOneThird)}}},
                          {"Fountain1", {{"Money", 3}}},
                          {"Fountain2", {{"Empty", kE2}, {"Money", 10 - kE2}}},
                          {"Fountain3", {{"Empty", kE3}}},
                          {"Refrigerator1", {{"Food", 3}}},
                          {"Refrigerator2", {{"Empty", kE2}, {"Food", 10 - kE2}}},
                          {"Refrigerator3", {{"Empty", kE3}, {"Food", 10 - kE3}}},
                          {"RefrigeratorCannibal1", {{"Alcohol", 3}}},
                          {"RefrigeratorCannibal2", {{"Empty", kE2}, {"Alcohol", 10 - kE2}}},
                          {"RefrigeratorCannibal3", {{"Empty", kE3}, {"Alcohol", 10 - kE3}}},
                          {"RefrigeratorVampire1", {{"Empty", 3}}},
                          {"RefrigeratorVampire2", {{"Empty", kE2}}},
                          {"RefrigeratorVampire3", {{"Empty", kE3}}},
                          {"RefrigeratorGorilla1", {{"Banana", 3}}},
                          {"RefrigeratorGorilla2", {{"Empty", kE2}, {"Banana", 10 - kE2}}},
                          {"RefrigeratorGorilla3", {{"Empty", kE3}, {"Banana", 10 - kE3}}},
                          {"Safe1", {{"ItemTier3", 3}}},
                          {"Safe2", {{"Empty", kE2}, {"ItemTier3", 10 - kE2}}},
                          {"Safe3", {{"Empty", kE3}, {"ItemTier3", 10 - kE3}}},
                          {"SlotMachine1", {{"Empty", 3}}},
                          {"SlotMachine2", {{"Empty", kE2}}},
                          {"SlotMachine3", {{"Empty", kE3}}},
                          {"TrashCan1", {{"Empty", 4}, {"ItemTier1", 6}}},
                          {"TrashCan2", {{"Empty", kE2 + 3}}},
                          {"TrashCan3", {{"Empty", kE3 + 3}}},
                          {"Lamp1", {{"Empty", 8}, {"ItemTier1", 3}}},
                          {"Lamp2", {{"Empty", kE2 + 3}}},
                          {"Lamp3", {{"Empty", kE3 + 3}}},
                          {"VendorCart1", {{"Food", 3}, {"Alcohol", 3}}},
                          {"VendorCart2", {{"Empty", kE2 + 3}}},
                          {"VendorCart3", {{"Empty", kE3 + 3}}},
                      });
}

}  // namespace gorvanth
