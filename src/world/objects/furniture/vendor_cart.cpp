/*
 * Defines the template of the vendor cart with default options throughout.
 */
#include "world/objects/furniture/vendor_cart.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<VendorCart> kVendorCart("VendorCart");

}  // namespace
}  // namespace gorvanth
