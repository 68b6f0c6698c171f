// The typing label with pictures: the quad tags are read once per text into the pool of images; each mesh lays the
// glyphs' corners out as the label draws them, sets the reached pictures on their placeholders, and says how many of
// the label's characters show.
#include "menus/widgets/text_with_image.h"

#include <charconv>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/widget.h"

namespace gorvanth {

const std::regex TextWithImage::_regex_quad(
    R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?)( offset=((-)?\d*\.?\d+%?))? />)");
const std::regex TextWithImage::_regex_color(R"(<color=([\s\S]+?)>)");

namespace {

/// The length of " offset=" before the number.
constexpr std::size_t kOffsetPrefix = 8;
constexpr int kCornersPerGlyph = 4;
/// The room of a picture in the label: a picture of this name exists nowhere, so the label draws nothing there.
constexpr std::string_view kPlaceholder = "TextWithImage/Placeholder";
/// Where a picture waits that the typing has not reached: far off every screen, as a node takes no infinite place.
constexpr float kNotReached = 1e7F;

/// A number of a tag, or none when it is written as a share ("50%"), which this text does not take.
std::optional<float> tagNumber(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// The text without its colour tags, as the glyphs are counted.
std::string withoutColors(const std::string& text) {
    std::string stripped = text;
    List<std::string> openings;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), TextWithImage::_regex_color);
         match != std::sregex_iterator(); ++match) {
        openings.add(match->str(0));
    }
    for (const std::string& opening : openings) {
        for (std::size_t at = stripped.find(opening); at != std::string::npos; at = stripped.find(opening, at)) {
            stripped.erase(at, opening.size());
        }
    }
    constexpr std::string_view kClosing = "</color>";
    for (std::size_t at = stripped.find(kClosing); at != std::string::npos; at = stripped.find(kClosing)) {
        stripped.erase(at, kClosing.size());
    }
    return stripped;
}

/// The picture a tag names, "collection/name"; none when it names none that exists.
const Sprite* namedSprite(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return nullptr;
    }
    return engine::Sprites::collection(path.substr(0, slash))->find(path.substr(slash + 1));
}

/// The characters of a stretch of the text: the glyphs stand one to a character, not one to a byte.
int characters(const std::string& text, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t at = from; at < to; ++at) {
        count += (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\n';
}

}  // namespace

void TextWithImage::setText(std::string text) {
    source_ = std::move(text);
    SetVerticesDirty();
}

void TextWithImage::SetVerticesDirty() {
    shownMarkup_ = shownMarkup();
    text = shownMarkup_;
    countGlyphs();
    meshDirty_ = true;
    UpdateQuadImage();
}

void TextWithImage::UpdateQuadImage() {
    _images_vertex_index.clear();
    _images_offset.clear();
    const std::string stripped = withoutColors(source_);
    int skipped = 0;
    std::size_t from = 0;
    int pictures = 0;
    // Every place is counted in characters; what lies between the tags is counted once, as the walk passes it.
    int characterAt = 0;
    for (auto match = std::sregex_iterator(stripped.begin(), stripped.end(), _regex_quad);
         match != std::sregex_iterator(); ++match) {
        const auto position = static_cast<std::size_t>(match->position(0));
        const auto length = static_cast<std::size_t>(match->length(0));
        for (std::size_t at = from; at < position; ++at) {
            skipped += stripped[at] == ' ' || stripped[at] == '\n' ? 1 : 0;
        }
        characterAt += characters(stripped, from, position);
        _images_vertex_index.add(kCornersPerGlyph * (characterAt - skipped) + 3);
        const std::string offsetPart = match->str(4);
        _images_offset.add(offsetPart.size() > kOffsetPrefix ? tagNumber(offsetPart.substr(kOffsetPrefix)).value_or(0)
                                                             : 0.0F);
        ++pictures;
        const Ref<Image> image = poolImage(pictures - 1);
        const std::string name = match->str(1);
        if (!image->sprite || image->sprite->collection->name + "/" + image->sprite->name != name) {
            image->sprite = namedSprite(name);
        }
        const std::optional<float> size = tagNumber(match->str(2));
        const std::optional<float> width = tagNumber(match->str(3));
        image->rectNode()->setSize(size && width ? Vec2{*size * *width, *size} : Vec2{});
        // A picture that the resources lack draws nothing, where an image without one would draw a plain box.
        image->setEnabled(image->sprite != nullptr);
        const int tagCharacters = characters(stripped, position, position + length);
        skipped += tagCharacters - 1;
        characterAt += tagCharacters;
        from = position + length;
    }
    for (int i = pictures; i < _images_pool.size(); ++i) {
        if (_images_pool[i]) {
            _images_pool[i]->setEnabled(false);
        }
    }
}

Ref<Image> TextWithImage::poolImage(int index) {
    _images_pool.removeIf([](const Ref<Image>& image) { return !image; });
    if (_images_pool.empty()) {
        for (const Ref<Image>& image : node()->getAllInChildren<Image>()) {
            if (image->enabled()) {
                _images_pool.add(image);
            }
        }
    }
    while (_images_pool.size() <= index) {
        const engine::Widget picture = engine::Widget(node()).image("Picture", nullptr, {}).passive();
        picture.node()->setLayer(node()->layer());
        picture.node()->setLocalPosition({0, 0, 0});
        picture.node()->setLocalScale({1, 1, 1});
        picture.rect()->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        picture.rect()->setPivot({0.5F, 0.5F});
        _images_pool.add(picture.get<Image>());
    }
    return _images_pool[index];
}

std::string TextWithImage::shownMarkup() const {
    std::string shown;
    std::size_t from = 0;
    for (auto match = std::sregex_iterator(source_.begin(), source_.end(), _regex_quad);
         match != std::sregex_iterator(); ++match) {
        const auto position = static_cast<std::size_t>(match->position(0));
        shown.append(source_, from, position - from);
        const std::optional<float> size = tagNumber(match->str(2));
        const std::optional<float> width = tagNumber(match->str(3));
        const std::string offset = match->str(4);
        const bool readable =
            size && width && (offset.size() <= kOffsetPrefix || tagNumber(offset.substr(kOffsetPrefix)));
        shown += "<quad name=" + std::string(kPlaceholder) + (readable ? " size=" + match->str(2) : " size=0") +
                 (readable ? " width=" + match->str(3) : " width=0") + (readable ? offset : "") + " />";
        from = position + static_cast<std::size_t>(match->length(0));
    }
    shown.append(source_, from, std::string::npos);
    return shown;
}

void TextWithImage::countGlyphs() {
    const engine::RichText parsed = engine::RichText::parse(text);
    charactersForGlyphs_.clear();
    charactersForGlyphs_.add(0);
    int index = 0;
    for (const engine::RichCharacter& character : parsed.characters) {
        ++index;
        if (!isBlank(character.code)) {
            charactersForGlyphs_.add(index);
        }
    }
    glyphCount_ = charactersForGlyphs_.size() - 1;
}

List<TextWithImage::UIVertex> TextWithImage::glyphCorners() const {
    const engine::RichText parsed = engine::RichText::parse(text);
    List<UIVertex> corners;
    for (int i = 0; i < static_cast<int>(parsed.characters.size()); ++i) {
        if (isBlank(parsed.characters[static_cast<std::size_t>(i)].code)) {
            continue;
        }
        const Rect before = caretRect(i);
        const Rect after = caretRect(i + 1);
        const float right = after.y == before.y && after.x > before.x ? after.x : before.x;
        const float top = before.y + before.height;
        for (const Vec2 corner :
             {Vec2{before.x, top}, Vec2{right, top}, Vec2{right, before.y}, Vec2{before.x, before.y}}) {
            corners.add({.position = {corner.x, corner.y, 0}});
        }
    }
    return corners;
}

void TextWithImage::OnPopulateMesh(List<UIVertex>& toFill) {
    meshDirty_ = false;
    List<UIVertex> vertices = glyphCorners();
    const int n = vertices.size();
    int shown = n;
    if (_display_fully) {
        _display_count = n / kCornersPerGlyph;
    } else {
        shown = kCornersPerGlyph * _display_count;
        if (shown >= n) {
            _display_count = n / kCornersPerGlyph;
            _display_fully = true;
            shown = n;
        }
    }
    visibleCharacters = _display_fully ? -1 : charactersForGlyphs_[std::clamp(_display_count, 0, glyphCount_)];
    toFill.clear();
    if (n < 1) {
        return;
    }
    _v_points.clear();
    for (const UIVertex& vertex : vertices) {
        _v_points.push_back(vertex.position);
    }
    // An image stands from the middle of the label, where its anchors lie, and the corners from the label's pivot.
    const Vec2 middle = rectNode() ? rectNode()->rect().center() : Vec2{};
    for (int i = 0; i < _images_vertex_index.size() && i < _images_pool.size(); ++i) {
        const int last = _images_vertex_index[i];
        if (last >= n || !_images_pool[i]) {
            continue;
        }
        const Vec3 corner = vertices[last].position;
        const Ref<RectNode> picture = _images_pool[i]->rectNode();
        const Vec2 size = picture->size();
        picture->setAnchoredPosition(
            shown < last ? Vec2{kNotReached, kNotReached}
                         : Vec2{size.x / 2 + corner.x, size.y / 2 + corner.y + _images_offset[i]} - middle);
        for (int folded = last - 2; folded <= last; ++folded) {
            vertices[folded].position = corner;
        }
    }
    const Vec3 first = vertices[0].position;
    const Vec3 rounding{std::round(first.x) - first.x, std::round(first.y) - first.y, 0};
    for (int quad = 0; quad < shown; quad += kCornersPerGlyph) {
        for (int corner = 0; corner < kCornersPerGlyph; ++corner) {
            m_TempVerts[static_cast<std::size_t>(corner)] = vertices[quad + corner];
            if (rounding.x != 0 || rounding.y != 0) {
                m_TempVerts[static_cast<std::size_t>(corner)].position += rounding;
            }
        }
        for (const UIVertex& vertex : m_TempVerts) {
            toFill.add(vertex);
        }
    }
}

void TextWithImage::onLateUpdate() {
    if (text != shownMarkup_) {
        // Set straight onto the label: that is the new text.
        setText(text);
    }
    if (meshDirty_) {
        OnPopulateMesh(mesh_);
    }
}

void TextWithImage::setDisplayCount(int count) {
    _display_count = count;
    meshDirty_ = true;
}

void TextWithImage::setDisplayFully(bool fully) {
    _display_fully = fully;
    meshDirty_ = true;
}

void TextWithImage::SetDirty() {
    meshDirty_ = true;
}

void TextWithImage::DisplayCountZero() {
    _display_count = 0;
    _display_fully = false;
    meshDirty_ = true;
}

void TextWithImage::DisplayCountAddOne() {
    setDisplayCount(_display_count + 1);
}

void TextWithImage::DisplayCountFull() {
    setDisplayFully(true);
}

void TextWithImage::DoIncreasingDisplay() {
    IncreasingDisplay(kDefaultInterval);
}

void TextWithImage::IncreasingDisplay(float interval) {
    DisplayCountZero();
    if (_increasing_coroutine) {
        stopRoutine(_increasing_coroutine);
    }
    _increasing_coroutine = start(Increasing(interval), "IncreasingDisplay");
}

Routine TextWithImage::Increasing(float interval) {
    while (true) {
        if (_display_fully) {
            _increasing_coroutine = {};
            co_return;
        }
        co_await seconds(interval);
        DisplayCountAddOne();
    }
}

void TextWithImage::CleanUp() {
    setText("");
    for (const Ref<Image>& image : _images_pool) {
        if (image) {
            destroyNow(image->node());
        }
    }
    _images_pool.clear();
    _images_vertex_index.clear();
    _images_offset.clear();
}

}  // namespace gorvanth
