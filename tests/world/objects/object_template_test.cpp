/*
 * Checks the table of object kinds and the templates that build objects from those kinds. The
 * table tests work on a fresh ObjectVars component from the fixture and read its entries, its
 * variant letters and the height at which it places a kind. The template tests declare local
 * ObjectTemplate values, look each one up by name through Template::named and build it onto an
 * inactive root. The declaration has to come before the lookup, since it is what makes the name
 * known.
 */
#include "world/objects/object_template.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_vars.h"

namespace gorvanth {
namespace {

class ObjectKindsTest : public EngineTest {
protected:
    static Ref<ObjectVars> makeTable() { return Node::create("Table")->add<ObjectVars>(); }
};

TEST_F(ObjectKindsTest, LetteredVariantsBorrowOnlyTheNameAndCountOfTheirKind) {
    const auto& table = makeTable()->objectVarDic;
    // The table is counted whole, so adding or removing an entry means changing this number too.
    EXPECT_EQ(table.size(), 158);
    EXPECT_EQ(table["WindowD"].originalName, "Window");
    EXPECT_EQ(table["WindowD"].initialSpawns, 15);
    // Chair2 has the four-direction flag itself, but its lettered variant Chair2B does not take
    // the flag over.
    EXPECT_TRUE(table["Chair2"].fourDirection);
    EXPECT_FALSE(table["Chair2B"].fourDirection);
    EXPECT_EQ(table["AugmentationBoothB"].originalName, "");

    // The letters come back as one string in order: Door has seven variants, DoorB to DoorH.
    EXPECT_EQ(ObjectVars::variantLetters("Door"), "BCDEFGH");
    EXPECT_EQ(ObjectVars::variantLetters("Chair"), "B");
    EXPECT_EQ(ObjectVars::variantLetters("Generator"), "");
    EXPECT_EQ(ObjectVars::variantLetters("Train"), "");
}

TEST_F(ObjectKindsTest, SomeKindsStartRaised) {
    // Door is listed twice because its raise depends on the direction: none facing N, 0.28 facing
    // E.
    const struct {
        const char* kind;
        const char* direction;
        float raise;
    } cases[] = {{"Door", "N", 0},         {"Door", "E", 0.28f}, {"Window", "", 0.28f}, {"LockdownWall", "S", 0.24f},
                 {"Computer", "W", 0.08f}, {"Shelf", "N", 0}};
    const Ref<ObjectVars> table = makeTable();
    for (const auto& [kind, direction, raise] : cases) {
        // Everything positional passed in is zero, so the returned position is the raise alone and
        // can be compared exactly.
        EXPECT_TRUE(table->SetInitialPos({}, {}, kind, direction, 0, 0, 0) == Vec2(0, raise)) << kind << direction;
    }
    EXPECT_THROW(table->SetInitialPos({}, {}, "NoSuchKind", "", 0, 0, 0), Error);
}

TEST_F(ObjectKindsTest, TheSpriteStaysTheFirstChildWhateverElseAnObjectHas) {
    const ObjectTemplate<ObjectReal> kind(
        "TestPuddle",
        {.sprite = "Clear", .shape = kHugeShape, .collider = ObjectCollider::ChildTrigger, .pathingHelper = true});
    // No hook runs on an inactive node, so no game is needed.
    const Ref<Node> root = Node::create("Puddle");
    root->setActive(false);
    Template::named("TestPuddle").buildInto(root);

    // The sprite is reached by index here, so a collider or helper child placed ahead of it would
    // break this lookup.
    EXPECT_TRUE(root->childAt(0)->get<ObjectSprite>());
    EXPECT_TRUE(root->childAt(0)->childAt(0)->get<SpriteRenderer>());
    // ChildTrigger moves the collider to a child of its own, so the root must have none.
    EXPECT_FALSE(root->get<BoxCollider>());
    const Ref<BoxCollider> trigger = root->find("ObjectColliderChild")->get<BoxCollider>();
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_TRUE(trigger->size() == kHugeShape.size);
    // The mouse box takes the shape's hitboxSize, while the trigger takes its size.
    EXPECT_TRUE(root->find("MouseBox")->get<BoxCollider>()->size() == kHugeShape.hitboxSize);
}

TEST_F(ObjectKindsTest, EachKindKeepsItsOwnPicturesFromOneObjectToTheNext) {
    // A kind finds its pictures once, when its first object is made; every later object of it, and of the kinds made
    // in between, must still show its own.
    const ObjectTemplate<ObjectReal> bed("TestBed", {.sprite = "Bed", .attachmentImage = true});
    const ObjectTemplate<ObjectReal> bench("TestBench", {.sprite = "Bench"});
    const auto pictureOf = [](Ref<Node> root, std::string_view path) {
        return root->find(path)->get<SpriteRenderer>()->sprite();
    };
    // The first two rounds make each kind's first object. The last two come after the other kind
    // was built, so pictures shared between kinds would show up there.
    for (const char* kind : {"TestBed", "TestBench", "TestBed", "TestBench"}) {
        const Ref<Node> root = Node::create(kind);
        root->setActive(false);
        Template::named(kind).buildInto(root);
        const std::string expected = std::string_view(kind) == "TestBed" ? "Bed" : "Bench";
        EXPECT_EQ(pictureOf(root, "ObjectSprite/RealSprite"), Sprites::get("Objects", expected)) << kind;
        EXPECT_EQ(pictureOf(root, "ObjectSprite/Highlight"), Sprites::get("Objects", "Clear")) << kind;
        EXPECT_EQ(static_cast<bool>(root->find("AttachmentImage")), expected == "Bed") << kind;
        if (const Ref<Node> attachment = root->find("AttachmentImage")) {
            EXPECT_EQ(pictureOf(root, "AttachmentImage"), Sprites::get("Objects", "Clear"));
        }
    }
}

}  // namespace
}  // namespace gorvanth
