/*
 * Builds a page that shows the toolkit's widgets in fixed states, so that one still picture is
 * enough to judge them. `buildPreviewPage` sets up a camera, a sign in the world and a screen page
 * with three windows, and hands each window's body to one helper. Hover, press and focus are set
 * by code, as no pointer is there to cause them. The coin sprite is shared: it is registered when
 * the first window is filled, and the texts of the second refer to it by name.
 */
#include "preview_page.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

namespace gorvanth::engine {
namespace {

using namespace theme;

constexpr Vec2 kWindowSize{606, 900};

/// The page brings its own coin, so that it does not depend on the game's art.
const Sprite* coin() {
    // Built on the first call only, so "Preview" is registered once; later calls just look the
    // coin up. The text tags name the same collection, so renaming it means changing them too.
    static const SpriteCollection* const collection = [] {
        constexpr int kSide = 9;
        SpriteImage image{.width = kSide, .height = kSide};
        for (int i = 0; i < kSide * kSide; ++i) {
            // Whole-number division puts the middle pixel at 0, so offsets run from -4 to 4.
            const Vec2 offset(i % kSide - kSide / 2, i / kSide - kSide / 2);
            // Dark pixels are the rim and an upright stroke five pixels long. Beyond 4.5 the pixel
            // is clear: a corner at (4, 4) is 5.7 away and drops out, while (4, 2) at 4.47 still
            // belongs to the rim.
            const bool dark = offset.length() > 3.5F || (offset.x == 0 && offset.length() < 3);
            image.pixels.push_back(toRgba(offset.length() > 4.5F ? Color::clear()
                                          : dark                 ? Color::hex(0xB8651B)
                                                                 : kAccent));
        }
        SpriteSheet sheet;
        sheet.add("Coin", std::move(image));
        return Sprites::add("Preview", std::move(sheet));
    }();
    return collection->get("Coin");
}

const Template kRow("PreviewRow", [](Ref<Node> root) { Widget(root).asButton("", FrameStyle::Row); });

// Supplies far more rows than fit in view, to show that the list asks for cells only as it needs
// them. It is also a component, so it can be added to the list's own node.
class Citizens final : public Component, public ListSource {
public:
    int GetNumberOfCells(Ref<RecyclingList> /*listView*/) override { return 5000; }
    float GetCellViewSize(Ref<RecyclingList> /*listView*/, int /*dataIndex*/) override { return 46; }
    Ref<ListCell> GetCellView(Ref<RecyclingList> listView, int dataIndex, int /*cellIndex*/) override {
        const Ref<ListCell> cell = listView->takeCell(kRow);
        // Written on every call, so it doesn't matter what the cell showed before. Data index 0
        // reads "Suspect no. 1".
        cell->node()->getInChildren<Label>()->text = fmt::format("Suspect no. {}", dataIndex + 1);
        return cell;
    }
};

void addControls(const Widget& body) {
    const Widget first = body.row("Buttons");
    first.button("Toast", "Show toast", [] { Toast::show("Nothing to see here."); }).weight();
    first.button("Main", "Start riot").accent().weight();
    const Widget second = body.row("States");
    // No leave or release event follows these two, so the buttons keep the look of being hovered
    // and pressed.
    UiEvents::sendEnter(second.button("Hovered", "Hovered").weight());
    UiEvents::sendDown(second.button("Pressed", "Pressed").weight());
    second.button("Disabled", "Disabled").weight().get<Button>()->interactable = false;
    body.divider();

    body.toggle("Blood", "Blood and bits").get<Toggle>()->setOn(true);
    const Widget choices = body.row("Choices");
    const Ref<ToggleGroup> group = choices.add<ToggleGroup>();
    for (const char* name : {"Sneak", "Bribe", "Punch"}) {
        // Each choice is switched on in turn, Punch last, and it is left to the group to settle
        // which of them stay on.
        choices.toggle(name, name).inGroup(group).weight().get<Toggle>()->setOn(true);
    }
    const Widget volume = body.row("Volume");
    volume.label("Name", "Sirens").width(120);
    volume.slider("Slider", 0, 100).weight().get<Slider>()->setValue(70);
    body.scrollBar("Bar", Axis::Horizontal).get<ScrollBar>()->setSize(0.3F);
    body.divider();

    body.inputField("Empty", "Your alias");
    const Ref<InputField> password = body.inputField("Password");
    password->contentType = ContentType::Password;
    password->setText("swordfish");
    // Mixes Latin and Chinese letters, so the focused field shows both scripts. The text is set
    // before the focus.
    const Ref<InputField> focused = body.inputField("Focused");
    focused->setText("Selected text, 选中的文字");
    focused->focus();
    body.divider();

    body.bar("Health", {0, 30}, kBad)["Fill"].get<Image>()->fillAmount = 0.7F;
    body.bar("Skill", {0, 18})["Fill"].get<Image>()->fillAmount = 0.35F;
    const Widget slots = body.grid("Slots", {87, 87}, 6);
    // The first slot gets an item and a cursor, the second an item alone, and the other four stay
    // empty.
    for (int slot = 0; slot < 6; ++slot) {
        const Widget well = slots.panel("Slot", {}, FrameStyle::Well);
        if (slot < 2) {
            well.image("Item", coin(), {54, 54});
            well.label("Count", "12").fill(kGap / 2).align(Align::BottomRight).bold().outlined();
        }
        if (slot == 0) {
            well.panel("Cursor", {}, FrameStyle::Outline).fill().color(kAccent);
        }
    }
}

void addTexts(const Widget& body) {
    // The coin appears through both ways of writing a picture, the sprite tag and the quad tag.
    body.label(
        "Tags",
        "<color=yellow>Named</color>, <color=#00ffff>hex</color>, <b>bold</b>, <s>struck</s>, "
        "<size=38>large</size>, <size=70%>70 percent</size> and <link=door><color=lime>a link</color></link>. "
        "It costs <sprite=\"Preview\" name=\"Coin\"> 40, or <quad name=Preview/Coin size=167 width=1 offset=20 /> "
        "35 for friends.");
    body.label("Chinese", "这座城市从不睡觉，<color=orange><b>警察</b></color>倒是经常睡。请把香蕉放下，慢慢后退！");
    body.label("Others", "Привет! Größe, façade, ¿qué? 안녕 → ★");
    // Broken on purpose: tags closed in the wrong order, a closing tag without an opening one, an
    // unknown tag, a byte that never occurs in UTF-8 and a three-byte character cut off after two.
    // Leave it unrepaired.
    body.label("Broken", "<b>Crossed <color=red>tags</b> and</color></size> <odd> bytes: \xFF\xE4\xB8");
    body.label("Hint", "A hint, for those who read hints.").dim();
    // Counts spaces too, so the line ends at "Only the first let".
    body.label("Typed", "Only the first letters of this line").get<Label>()->visibleCharacters = 18;

    const Widget effects = body.panel("Effects", {0, 66}, FrameStyle::Solid).color(Color::hex(0x6F8496)).row("Row");
    effects.label("Outline", "Outline").weight().align(Align::Center).bold().outlined();
    effects.label("Shadow", "Shadow").weight().align(Align::Center).get<Label>()->shadowOffset = {3, -3};
    effects.label("Turned", "Turned").weight().align(Align::Center).outlined().node()->setLocalRotation(12);
    const Widget fits = body.row("Fits").height(78);
    // Three texts of growing length start from the same font size in equal boxes, so the shrinking
    // can be compared.
    for (const char* text : {"Fits", "A best fit shrinks", "A best fit shrinks until all of its words are inside"}) {
        fits.panel("Box", {}, FrameStyle::Well).weight().label("Text", text).fill(9).fontSize(48).bestFit();
    }
    const Widget places = body.panel("Alignments", {}, FrameStyle::Well).weight();
    int place = 0;
    for (const char* name :
         {"top left", "top", "top right", "left", "centre", "right", "bottom left", "bottom", "bottom right"}) {
        // The names have to follow the order of Align's values, starting at 0; a name added or
        // moved would label the wrong place.
        places.label(name, name).fill(kGap).align(static_cast<Align>(place++)).dim();
    }
}

void addPictures(const Widget& row) {
    constexpr int kSide = 12;
    const auto map = std::make_shared<Texture>(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        // Twelve is a multiple of four, so the first test picks whole columns, 1, 5 and 9. The
        // second picks rows 1, 6 and 11, and together they look like a street grid.
        map->setPixel(i % kSide, i / kSide, toRgba(i % 4 == 1 || i / kSide % 5 == 1 ? kDimText : kRaised));
    }
    const Vec2 size{72, 72};
    row.image("Texture", nullptr, size).get<Image>()->texture = map;
    row.image("Tinted", coin(), size).color(kGood);
    row.image("Half", coin(), size).get<Image>()->fillAmount = 0.5F;
    const Ref<Image> clock = row.image("Clock", nullptr, size).color(kBad);
    clock->fillFrom = FillFrom::Clockwise;
    clock->fillAmount = 0.7F;
    // Three of the coin's nine pixels on each side, which leaves a middle of three to stretch.
    row.image("Sliced", coin(), size).weight().get<Image>()->slice = 3;
    row.panel("Faded", size, FrameStyle::AccentButton).alpha(0.35F);
}

void addLists(const Widget& body) {
    const Widget list = body.list("List", {0, 312});
    const Ref<RecyclingList> rows = list;
    rows->spacing = kLine;
    // The source comes before the reload, which needs it to ask for the rows.
    rows->setSource(list.add<Citizens>());
    rows->reload(0.4F);
    // Cells can be looked up only after the reload, and counting from the first visible row picks
    // one that is in view.
    UiEvents::sendEnter(rows->cellAt(rows->firstVisibleRow() + 2)->node());

    // The notes go into the scroll view's content, not into the view itself.
    const Widget notes = body.scrollView("Notes", {}).weight().content();
    notes.heading("Heading", "City bylaws");
    for (const char* law : {"Walls are load-bearing until proven otherwise.", "No refunds on used grenades.",
                            "Gorillas have the right of way.", "The fridge is not a hiding place.",
                            "Anyone found reading this far will be fined.", "Fines are payable in sandwiches."}) {
        notes.label("Law", law);
        notes.divider();
    }
    addPictures(body.row("Pictures").height(72));
}

}  // namespace

void buildPreviewPage() {
    Node::create("Camera")->add<Camera>()->backgroundColor = Color::hex(0x33404A);
    // Stands on a canvas of its own in the world, unlike the page, so both kinds of canvas are on
    // show.
    const Widget sign = Widget(Node::create("Sign")).size({420, 54}).worldCanvas().frame(FrameStyle::Panel);
    sign.node()->setPosition({7.2F, 4.7F});
    sign.label("Text", "This one stands in the world").fill().align(Align::Center);

    const Widget page = Widget(Node::create("Page")).screenCanvas().safeArea();
    page.heading("Title", "GORVANTH").fontSize(kTitleSize).outlined().size({900, 90}).at(Align::TopLeft, {30, -24});
    // The 90 kept free matches the height of the title above.
    const Widget windows = page.row("Windows", kPadding).fill({0, 90, 0, 0}).align(Align::Center);
    // Has to come before the texts, because filling the slots is what first calls `coin()` and
    // registers the sprite they name.
    addControls(windows.window("Controls", "Controls", kWindowSize).column("Body").fillWindow());
    addTexts(windows.window("Text", "Text 文字", kWindowSize).column("Body").fillWindow());
    addLists(windows.window("Lists", "Lists and pictures", kWindowSize).column("Body").fillWindow());
    Toast::show("A toast: 改名成功！");
}

}  // namespace gorvanth::engine
