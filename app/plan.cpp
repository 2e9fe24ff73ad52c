/*
 * Draws a loaded scene from above as one PNG per floor. The command reads its options and an
 * optional trace, loads the scene, and finds the floors by grouping walkable flat colliders by
 * height. For each floor it then sorts the colliders by how they stand to that height and paints
 * them, layer over layer, through a canvas that maps world x/z to pixels. Later paint covers
 * earlier paint, so the order of the drawing steps decides what stays visible. The scene has to be
 * loaded before the floors are sought, since floors, extent and markers all come from its
 * components.
 */
#include "app/plan.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/args.h"
#include "app/driver.h"
#include "app/png_write.h"
#include "app/runtime.h"
#include "engine/core/file_read.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"

namespace app {

using engine::Vec3;

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// The colours of the picture.
constexpr Rgb kBackground{30, 30, 34};
constexpr Rgb kFloor{214, 206, 190};
constexpr Rgb kGravel{176, 160, 128};
constexpr Rgb kWater{70, 120, 200};
constexpr Rgb kStairLight{232, 170, 90};
constexpr Rgb kStairDark{180, 110, 40};
constexpr Rgb kWall{40, 40, 48};
constexpr Rgb kLow{120, 92, 70};  // furniture and rails: below eye height
constexpr Rgb kDoor{200, 40, 40};
constexpr Rgb kNav{90, 200, 120};
constexpr Rgb kWaypoint{40, 90, 230};
constexpr Rgb kPlayer{20, 170, 60};
constexpr Rgb kHexla{220, 30, 160};
constexpr Rgb kLabel{255, 255, 255};
constexpr Rgb kText{20, 20, 20};

// A 3x5 font for labels: each glyph is five rows of three bits, top row first.
const std::map<char, std::array<uint8_t, 5>>& font() {
    static const std::map<char, std::array<uint8_t, 5>> f = {
        {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
        {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
        {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
        {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
        {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
        {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
        {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 7, 3}}, {'R', {6, 5, 6, 5, 5}},
        {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
        {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
        {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {' ', {0, 0, 0, 0, 0}}, {'(', {1, 2, 2, 2, 1}},
        {')', {4, 2, 2, 2, 4}}, {'/', {1, 1, 2, 4, 4}}, {':', {0, 2, 0, 2, 0}},
    };
    return f;
}

std::string lower(std::string s) {
    // The cast matters for bytes above 127: std::tolower is undefined for a negative char.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The scene's horizontal extent: every active collider.
void sceneExtent(engine::World& w, float& x0, float& z0, float& x1, float& z1) {
    // The limits start inside out, so the first collider sets all four. If none is found, x0 stays
    // above x1, which the last line of the function tests.
    x0 = z0 = 1e30f;
    x1 = z1 = -1e30f;
    for (auto* c : w.sceneOrder()) {
        auto* col = dynamic_cast<engine::Collider*>(c);
        // Triggers count towards the extent, though drawFloor does not draw them.
        if (!col || !col->gameObject().activeInHierarchy()) continue;
        Vec3 mn, mx;
        col->bounds(mn, mx);
        x0 = std::min(x0, mn.x);
        z0 = std::min(z0, mn.z);
        x1 = std::max(x1, mx.x);
        z1 = std::max(z1, mx.z);
    }
    if (x0 > x1) x0 = z0 = -10, x1 = z1 = 10;  // nothing solid: a 20 m square round the origin
}

// Paints into an image it does not own, which has to outlive it. World point (x0, z1) is the top
// left corner: with x0 = -10, z1 = 10 and 20 pixels per metre, the point x = -9, z = 8 falls on
// pixel (20, 40).
class Canvas {
public:
    Canvas(PlanImage& img, float x0, float z1, float ppm) : img_(img), x0_(x0), z1_(z1), ppm_(ppm) {}

    // World x/z to pixel coordinates (x right, row down = south).
    float px(float x) const { return (x - x0_) * ppm_; }
    float py(float z) const { return (z1_ - z) * ppm_; }
    float wx(float px) const { return x0_ + px / ppm_; }
    float wz(float py) const { return z1_ - py / ppm_; }

    void set(int x, int y, Rgb c) {
        // Pixels off the image are dropped here, so shapes drawn through `set` may run over the
        // edge.
        if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return;
        // Three bytes a pixel, top row first: in an image 100 wide, pixel (5, 2) starts at byte (2
        // * 100 + 5) * 3 = 615. The cast makes the product size_t, beyond the range of int.
        auto* p = &img_.rgb[(static_cast<size_t>(y) * img_.width + x) * 3];
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
    // Fills a triangle given in world x/z; `shade` picks each pixel's colour from the world point.
    template <class Shade>
    void triangle(Vec3 a, Vec3 b, Vec3 c, Shade shade) {
        float ax = px(a.x), ay = py(a.z), bx = px(b.x), by = py(b.z), cx = px(c.x), cy = py(c.z);
        // Twice the signed area in pixels. The weights below are divided by it, so the sign
        // cancels and both windings fill alike.
        float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        // A face that stands upright shrinks to a line when seen from above; it is left out, which
        // also avoids dividing by zero.
        if (std::abs(area) < 1e-6f) return;
        // The box round the triangle is cut to the image, so a large triangle costs no more than
        // the pixels that can show.
        int minX = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
        int maxX = std::min(img_.width - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
        int minY = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
        int maxY = std::min(img_.height - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x) {
                // Pixels are tested at their centres. w0, w1 and w2 are the shares of a, b and c
                // at that point; they add up to 1, and a negative one means the point is outside.
                float sx = x + 0.5f, sy = y + 0.5f;
                float w0 = ((bx - sx) * (cy - sy) - (by - sy) * (cx - sx)) / area;
                float w1 = ((cx - sx) * (ay - sy) - (cy - sy) * (ax - sx)) / area;
                float w2 = 1 - w0 - w1;
                // The small tolerance keeps pixels on an edge shared by two triangles from being
                // missed by both. The shade then gets the blended world point, height included,
                // which the stair bands rely on.
                if (w0 < -1e-4f || w1 < -1e-4f || w2 < -1e-4f) continue;
                set(x, y, shade(a * w0 + b * w1 + c * w2));
            }
    }
    void rect(float x0, float z0, float x1, float z1, Rgb c) {
        // Edges round outwards, so a partly covered pixel is filled: from 3.2 to 5.5 gives columns
        // 3, 4 and 5. As rows run downwards, z1 gives the first row and z0 the last.
        int a = static_cast<int>(std::floor(px(x0))), b = static_cast<int>(std::ceil(px(x1)));
        int d = static_cast<int>(std::floor(py(z1))), e = static_cast<int>(std::ceil(py(z0)));
        for (int y = d; y < e; ++y)
            for (int x = a; x < b; ++x) set(x, y, c);
    }
    // Mixes a colour half into what is there.
    void tint(float x0, float z0, float x1, float z1, Rgb c) {
        int a = static_cast<int>(std::floor(px(x0))), b = static_cast<int>(std::ceil(px(x1)));
        int d = static_cast<int>(std::floor(py(z1))), e = static_cast<int>(std::ceil(py(z0)));
        // Cut to the image here, because the mixing reads and writes the bytes directly and does
        // not go through `set`.
        for (int y = std::max(d, 0); y < std::min(e, img_.height); ++y)
            for (int x = std::max(a, 0); x < std::min(b, img_.width); ++x) {
                auto* p = &img_.rgb[(static_cast<size_t>(y) * img_.width + x) * 3];
                // Tinting a pixel again moves it further towards the colour: a red of 214 tinted
                // with 90 becomes 152, and 121 the second time.
                p[0] = static_cast<uint8_t>((p[0] + c.r) / 2);
                p[1] = static_cast<uint8_t>((p[1] + c.g) / 2);
                p[2] = static_cast<uint8_t>((p[2] + c.b) / 2);
            }
    }
    void disc(float x, float z, float radiusPx, Rgb c, bool ring = false) {
        // The radius is in pixels, so markers keep their size at any scale.
        float cx = px(x), cy = py(z);
        int r = static_cast<int>(std::ceil(radiusPx));
        for (int y = -r; y <= r; ++y)
            for (int xx = -r; xx <= r; ++xx) {
                float d = std::sqrt(static_cast<float>(xx * xx + y * y));
                // A ring keeps the outer two pixels: with a radius of 6, distances from 4 to 6 are
                // drawn.
                if (d > radiusPx || (ring && d < radiusPx - 2)) continue;
                set(static_cast<int>(cx) + xx, static_cast<int>(cy) + y, c);
            }
    }
    // A line of `width` pixels between two world points.
    void line(float xa, float za, float xb, float zb, float width, Rgb c) {
        float ax = px(xa), ay = py(za), bx = px(xb), by = py(zb);
        float len = std::hypot(bx - ax, by - ay);
        // One step per pixel of length leaves no gaps. At least one step is taken, so two equal
        // points give a dot and not a division by zero.
        int n = std::max(1, static_cast<int>(std::ceil(len)));
        int h = static_cast<int>(width / 2);
        for (int i = 0; i <= n; ++i) {
            float t = static_cast<float>(i) / n;
            int x = static_cast<int>(ax + (bx - ax) * t), y = static_cast<int>(ay + (by - ay) * t);
            for (int dy = -h; dy <= h; ++dy)
                for (int dx = -h; dx <= h; ++dx) set(x + dx, y + dy, c);
        }
    }
    // Text in the 3x5 font at `scale` pixels per dot, on a backing box, at a pixel position.
    void text(int x, int y, const std::string& s, int scale, Rgb fg, Rgb bg) {
        // Four dots a character and one more for the left margin; five rows with a margin above
        // and below. "12" at scale 2 gets a box of 18 by 14 pixels.
        int w = static_cast<int>(s.size()) * 4 * scale + scale, h = 7 * scale;
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx) set(x + xx, y + yy, bg);
        int cx = x + scale;
        for (char ch : s) {
            // Letters are looked up in upper case. A character with no glyph draws nothing but
            // still takes its place, as the step to the next one is made either way.
            auto it = font().find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
            if (it != font().end())
                for (int row = 0; row < 5; ++row)
                    for (int col = 0; col < 3; ++col)
                        if (it->second[row] & (4 >> col))
                            for (int sy = 0; sy < scale; ++sy)
                                for (int sx = 0; sx < scale; ++sx)
                                    set(cx + col * scale + sx, y + scale + row * scale + sy, fg);
            cx += 4 * scale;
        }
    }
    void label(float x, float z, const std::string& s, Rgb fg = kText, Rgb bg = kLabel) {
        // A box at scale 2 is 14 pixels high, so moving it up by 7 centres it on the point; the 6
        // pixels to the right keep it off the middle of the marker.
        text(static_cast<int>(px(x)) + 6, static_cast<int>(py(z)) - 7, s, 2, fg, bg);
    }

private:
    PlanImage& img_;
    float x0_, z1_, ppm_;
};

bool isDoor(const engine::GameObject& o) {
    // The words match anywhere in the name or tag, in either case. A name with "ray" in it is
    // turned down before the tag is looked at.
    std::string n = lower(o.name()), t = lower(o.tag());
    if (n.find("ray") != std::string::npos) return false;  // Hexla's door ray is no door
    return n.find("door") != std::string::npos || n.find("port") != std::string::npos ||
           t.find("door") != std::string::npos || t.find("port") != std::string::npos;
}

// Tells slabs from flights of stairs among walkable colliders: a slab 0.2 m thick is flat, a
// flight that climbs 2.8 m is not.
bool isFlat(Vec3 mn, Vec3 mx) { return mx.y - mn.y < 0.5f; }

// A floor's band: what stands on it up to below the next floor's slab.
constexpr float kBandLow = 0.25f, kBandHigh = 2.6f;

// "Nav12" -> "12" for a prefix "Nav"; "" when the name is not the prefix and a number.
std::string numberAfter(const std::string& name, const std::string& prefix) {
    // The prefix alone gives "" as well, so "Nav" and "NavMesh" are both passed over while "Nav12"
    // is taken.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return "";
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return "";
    return name.substr(prefix.size());
}

}  // namespace

// Returns the floors from lowest to highest, or an empty list when nothing walkable and flat is
// active. A floor's `y` is the height that drawFloor measures everything against.
std::vector<PlanFloor> findFloors(engine::World& w) {
    // Walkable flat surfaces by the height of their top, with their area.
    std::vector<std::pair<float, float>> tops;
    for (auto* c : w.sceneOrder()) {
        auto* col = dynamic_cast<engine::Collider*>(c);
        if (!col || !col->walkable || col->isTrigger || !col->gameObject().activeInHierarchy()) continue;
        Vec3 mn, mx;
        col->bounds(mn, mx);
        if (!isFlat(mn, mx)) continue;
        tops.push_back({mx.y, (mx.x - mn.x) * (mx.z - mn.z)});
    }
    // Sorted by height: the grouping below compares neighbours in this order, and the naming
    // counts floors up and down from the ground.
    std::sort(tops.begin(), tops.end());
    std::vector<PlanFloor> floors;
    // Heights within half a metre are one floor; the largest area gives its height. A landing
    // or a shelf of less than 4 m^2 is not a floor of its own.
    for (size_t i = 0; i < tops.size();) {
        size_t j = i;
        float area = 0, best = 0, y = tops[i].first;
        // The half metre is measured from the lowest top of the group, not from the one before, so
        // a run of small steps cannot stretch it: tops at 0, 0.3 and 0.6 give one group of the
        // first two and a new one at 0.6.
        while (j < tops.size() && tops[j].first - tops[i].first < 0.5f) {
            area += tops[j].second;
            if (tops[j].second > best) best = tops[j].second, y = tops[j].first;
            ++j;
        }
        // `area` is the sum over the group, so small slabs at about the same height can make up a
        // floor together.
        if (area >= 4) floors.push_back({"", y});
        i = j;
    }
    // Names: below ground level "cellar", then "ground", "upper", "attic", then by number.
    size_t ground = 0;
    // The floor nearest to height 0 is the ground floor; on a tie the lower one wins. Heights of
    // -5.4, -2.7, 0 and 2.8 become cellar2, cellar, ground and upper.
    for (size_t i = 0; i < floors.size(); ++i)
        if (std::abs(floors[i].y) < std::abs(floors[ground].y)) ground = i;
    static const char* kAbove[] = {"ground", "upper", "attic"};
    for (size_t i = 0; i < floors.size(); ++i) {
        if (i < ground)
            floors[i].name = ground - i == 1 ? "cellar" : "cellar" + std::to_string(ground - i);
        else if (i - ground < 3)
            floors[i].name = kAbove[i - ground];
        else
            floors[i].name = "level" + std::to_string(i - ground + 2);
    }
    return floors;
}

// Collects the position watches of a trace into one track per object, its points in the order of
// the file. A line that is not a JSON object fails the read; a watch on something else, or with a
// value that is not three numbers, is skipped.
bool readTracks(const std::string& tracePath, std::vector<PlanTrack>& out, std::string& error) {
    // A trace of a long run with many watches runs to tens of megabytes; a folder, a pipe or a
    // device is refused like any other file from outside.
    constexpr size_t kMaxTraceBytes = size_t{256} << 20;
    std::string text;
    if (!engine::readWholeFile(tracePath, kMaxTraceBytes, text, error)) return false;
    std::istringstream in(std::move(text));
    // Where each object's track stands in `out`, so that watches of several objects may be mixed
    // in the trace.
    std::map<std::string, size_t> index;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            return error = tracePath + ": line " + std::to_string(n) + ": not a JSON object", false;
        if (j.value("kind", "") != "watch" || !j.contains("path") || !j["path"].is_string()) continue;
        std::string path = j["path"].get<std::string>();
        const std::string suffix = ".Transform.position";
        // The length test also turns down a path that is the bare suffix, with no object before
        // it.
        if (path.size() <= suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // `j` is not const, so a record without a "value" gets a null here and is skipped by the
        // next test.
        const auto& v = j["value"];
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) continue;
        std::string object = path.substr(0, path.size() - suffix.size());
        // A new object is given the index that the push below is about to fill, so the two lines
        // belong together. "Player.Transform.position" goes to the track "Player".
        auto [it, added] = index.try_emplace(object, out.size());
        if (added) out.push_back({object, {}});
        out[it->second].points.push_back({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
    }
    return true;
}

// Paints from the bottom up: floors, stairs, navigation tint, water, low things, walls, doors,
// paths, markers and title. Moving a step changes what hides what.
PlanImage drawFloor(engine::World& w, const PlanFloor& floor, const std::vector<PlanTrack>& tracks,
                    const PlanOptions& opt) {
    float x0, z0, x1, z1;
    // The extent is that of the whole scene, not of this floor, so with the same options the
    // pictures of all floors have one size and lie exactly over each other.
    sceneExtent(w, x0, z0, x1, z1);
    x0 -= opt.margin, z0 -= opt.margin, x1 += opt.margin, z1 += opt.margin;
    PlanImage img;
    // Rounded up so the far edge is not cut off: 22 m with the margins, at 20 pixels per metre,
    // gives 440 pixels. The size never falls below one pixel.
    img.width = std::max(1, static_cast<int>(std::ceil((x1 - x0) * opt.pixelsPerMetre)));
    img.height = std::max(1, static_cast<int>(std::ceil((z1 - z0) * opt.pixelsPerMetre)));
    img.rgb.resize(static_cast<size_t>(img.width) * img.height * 3);
    for (size_t i = 0; i < img.rgb.size(); i += 3)
        img.rgb[i] = kBackground.r, img.rgb[i + 1] = kBackground.g, img.rgb[i + 2] = kBackground.b;
    Canvas cv(img, x0, z1, opt.pixelsPerMetre);
    const float y = floor.y;

    struct Item {
        engine::Collider* col;
        Vec3 mn, mx;
    };
    // Each collider goes into one list at most. Solids are sorted by their top: 0.9 m above the
    // floor is `low`, 2.4 m is a wall, and one no higher than 0.25 m is left out.
    std::vector<Item> floors, stairs, low, walls, water;
    std::vector<Vec3> tris;
    for (auto* c : w.sceneOrder()) {
        auto* col = dynamic_cast<engine::Collider*>(c);
        if (!col || col->isTrigger || !col->gameObject().activeInHierarchy()) continue;
        Vec3 mn, mx;
        col->bounds(mn, mx);
        Item it{col, mn, mx};
        const auto& o = col->gameObject();
        // Water is tested first, so that a walkable water surface is not taken for a floor.
        if (o.compareTag("water") && mx.y > y - kBandLow && mn.y < y + kBandHigh) {
            water.push_back(it);
        } else if (col->walkable && isFlat(mn, mx)) {
            // A flat walkable slab at another height is dropped here and does not fall through to
            // the furniture or the walls.
            if (std::abs(mx.y - y) < 0.3f) floors.push_back(it);
        } else if (col->walkable) {
            // A flight of stairs shows on the floors at both of its ends.
            if (mx.y > y - 0.1f && mn.y < y + kBandHigh) stairs.push_back(it);
        } else if (mx.y > y + kBandLow && mn.y < y + kBandHigh) {
            (mx.y < y + 1.6f ? low : walls).push_back(it);
        }
    }
    auto fill = [&](const std::vector<Item>& items, auto shade, bool topOnly) {
        for (auto& it : items) {
            tris.clear();
            it.col->triangles(tris);
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                if (topOnly) {
                    // The cross product follows the order of the corners, so this counts on upper
                    // faces being wound to point up.
                    Vec3 nrm = glm::cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i]);
                    // Skips undersides and faces steeper than about 78 degrees, which could
                    // otherwise paint over the treads with the colour of another height. The
                    // length test comes first because normalizing a zero vector gives no usable
                    // direction.
                    if (glm::length(nrm) < 1e-8f || glm::normalize(nrm).y < 0.2f) continue;
                }
                cv.triangle(tris[i], tris[i + 1], tris[i + 2], shade);
            }
        }
    };
    // Makes a shade that ignores the point. The colour is captured by value, as the returned
    // lambda outlives the parameter.
    auto solid = [](Rgb c) { return [c](Vec3) { return c; }; };
    for (auto& it : floors)
        cv.rect(it.mn.x, it.mn.z, it.mx.x, it.mx.z, it.col->gameObject().compareTag("grus") ? kGravel : kFloor);
    // Stairs: bands every 0.25 m of height read as steps and show which way the flight climbs.
    fill(
        stairs, [](Vec3 p) { return (static_cast<int>(std::floor(p.y / 0.25f)) & 1) ? kStairDark : kStairLight; },
        true);
    // The navigation mesh, sampled on a grid of 0.2 m: where a point just above this floor lies
    // on the mesh, the floor is tinted.
    if (auto* nav = w.system<engine::Navigation>(); nav && nav->isBuilt()) {
        const float cell = 0.2f;
        for (float z = z0 + cell / 2; z < z1; z += cell)
            for (float x = x0 + cell / 2; x < x1; x += cell) {
                engine::NavHit hit;
                if (!nav->samplePosition({x, y + 0.2f, z}, 0.45f, hit)) continue;
                // The hit may lie to one side of the point asked for or on another level. Without
                // this test, cells beside the mesh would be tinted too and the walkable area would
                // look wider than it is.
                if (std::hypot(hit.position.x - x, hit.position.z - z) > 0.05f || std::abs(hit.position.y - y) > 0.4f)
                    continue;
                cv.tint(x - cell / 2, z - cell / 2, x + cell / 2, z + cell / 2, kNav);
            }
    }
    // For these three the colour does not depend on height, so it does not matter which face
    // paints a pixel last.
    fill(water, solid(kWater), false);
    fill(low, solid(kLow), false);
    fill(walls, solid(kWall), false);

    // Doors: a bar across the doorway, along the object's own x axis (scaled for wide doors).
    for (auto* c : w.sceneOrder()) {
        auto* t = dynamic_cast<engine::Transform*>(c);
        if (!t) continue;
        const auto& o = t->gameObject();
        Vec3 p = t->position();
        if (!isDoor(o) || p.y < y - kBandLow || p.y > y + kBandHigh) continue;
        // Takes the door as one unit wide before scaling: with a scale of 1.2 the bar is 1.2 m
        // long, 0.6 m to each side of the object's position.
        Vec3 half = t->right() * (0.5f * t->lossyScale().x);
        cv.line(p.x - half.x, p.z - half.z, p.x + half.x, p.z + half.z, opt.pixelsPerMetre * 0.3f, kDoor);
    }

    // Trace paths, then the markers over them.
    for (auto& tr : tracks) {
        // A track whose object has "hexla" in its name gets that colour; any other is drawn in the
        // player's.
        Rgb col = lower(tr.object).find("hexla") != std::string::npos ? kHexla : kPlayer;
        for (size_t i = 1; i < tr.points.size(); ++i) {
            Vec3 a = tr.points[i - 1], b = tr.points[i];
            // Both ends must belong to this floor. The ranges of neighbouring floors can overlap:
            // with floors at 0 and 2.8, a stretch between 2.3 and 2.6 shows on both pictures.
            if (a.y < y - 0.5f || a.y > y + kBandHigh || b.y < y - 0.5f || b.y > y + kBandHigh) continue;
            cv.line(a.x, a.z, b.x, b.z, 3, col);
        }
        if (!tr.points.empty()) {
            Vec3 s = tr.points.front(), e = tr.points.back();
            // A ring marks the start and a filled disc the end. The end is drawn second, so it
            // covers the ring where a path ends at its start.
            if (s.y > y - 0.5f && s.y < y + kBandHigh) cv.disc(s.x, s.z, 5, col, true);
            if (e.y > y - 0.5f && e.y < y + kBandHigh) cv.disc(e.x, e.z, 5, col);
        }
    }
    for (auto* c : w.sceneOrder()) {
        auto* t = dynamic_cast<engine::Transform*>(c);
        // There is no test for active objects here, unlike for the colliders, so a player who is
        // switched off is still marked.
        if (!t) continue;
        const auto& o = t->gameObject();
        Vec3 p = t->position();
        std::string num = numberAfter(o.name(), "Nav");
        // A waypoint's mark may hang over or under its floor: it is drawn on that floor.
        if (!num.empty()) p.y = floorUnder(w, p).y;
        // For a waypoint this tests the height of the floor found under it, so a mark that hangs
        // low or high still lands on the right picture.
        if (p.y < y - kBandLow || p.y > y + kBandHigh) continue;
        if (!num.empty()) {
            cv.disc(p.x, p.z, 5, kWaypoint);
            cv.label(p.x, p.z, num, kLabel, kWaypoint);
        } else if (o.name() == "PlayerSpawn") {
            cv.disc(p.x, p.z, 6, kPlayer, true);
            // The spawn's label goes 0.8 m up the picture and the player's 0.8 m down. At 20
            // pixels per metre that is 16 pixels each way, so the two stay apart when the player
            // stands on the spawn.
            cv.label(p.x, p.z + 0.8f, "SPAWN", kLabel, kPlayer);
        } else if (o.name() == "Player") {
            cv.disc(p.x, p.z, 5, kPlayer);
            cv.label(p.x, p.z - 0.8f, "PLAYER", kLabel, kPlayer);
        } else if (o.name() == "HexlaParent") {
            cv.disc(p.x, p.z, 5, kHexla);
            cv.label(p.x, p.z, "HEXLA", kLabel, kHexla);
        } else if (!numberAfter(o.name(), "Bed").empty()) {
            cv.label(p.x - 0.6f, p.z, o.name());
        }
    }
    char title[64];
    // snprintf cuts a long name to fit the buffer and still ends it with a zero.
    std::snprintf(title, sizeof title, "%s  Y %.1f", floor.name.c_str(), static_cast<double>(y));
    cv.text(4, 4, title, 3, kText, kLabel);
    return img;
}

bool writePlanPng(const std::string& path, const PlanImage& img, std::string& error) {
    std::vector<uint8_t> rgba(static_cast<size_t>(img.width) * img.height * 4);
    // The two indexes move in step, three bytes in and four out; `rgb` has to hold exactly width *
    // height pixels. Alpha is set to fully opaque.
    for (size_t i = 0, j = 0; i < img.rgb.size(); i += 3, j += 4) {
        rgba[j] = img.rgb[i], rgba[j + 1] = img.rgb[i + 1], rgba[j + 2] = img.rgb[i + 2];
        rgba[j + 3] = 255;
    }
    return writePng(path, img.width, img.height, rgba, error);
}

std::string floorFileName(const std::string& out, const std::string& floorName) {
    std::string base = out;
    auto slash = base.find_last_of('/');
    auto dot = base.find_last_of('.');
    // The dot counts only after the last slash, and only ".png" is taken off, in either case:
    // "plans/house.PNG" gives "plans/house-ground.png", while "house.v2" gives
    // "house.v2-ground.png".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && lower(base.substr(dot)) == ".png")
        base = base.substr(0, dot);
    return base + "-" + floorName + ".png";
}

int runPlan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string scene, outPath, tracePath, assets = defaultAssetsDir();
    PlanOptions opt;
    // The option is read as a double, starting from the default in PlanOptions, and is copied back
    // after parsing.
    double scale = opt.pixelsPerMetre;
    Args a("fivedays plan", "--scene NAME --out FILE.png [options]",
           "Draws a scene from above, one picture per floor (FILE-ground.png, FILE-upper.png...): floors, stairs,\n"
           "walls, furniture, doors, the navigation mesh, the waypoints, and with a trace the paths walked.");
    a.text("--scene", "NAME", "the scene to draw (required)", scene)
        .text("--out", "FILE.png", "where the pictures go (required)", outPath)
        .text("--trace", "FILE", "a trace of `fivedays sim` whose position watches are drawn as paths", tracePath)
        .text("--assets", "DIR", "the assets folder", assets)
        .number("--scale", "PX_PER_M", "pixels per metre (default 20)", scale, 2, 100, "2 to 100 pixels per metre");
    // Any code but kGo ends the command here and becomes its exit status.
    if (int code = a.parse(args, out, err); code != Args::kGo) return code;
    opt.pixelsPerMetre = static_cast<float>(scale);
    auto fail = [&](const std::string& m) { return a.fail(err, m); };
    if (scene.empty()) return fail("--scene is required");
    if (outPath.empty()) return fail("--out is required");

    std::vector<PlanTrack> tracks;
    std::string error;
    // The trace is read before the scene is loaded, so a bad file is reported without that work.
    if (!tracePath.empty() && !readTracks(tracePath, tracks, error)) return fail(error);

    ScratchRuntime rt("plan");
    if (!rt.open(assets, error)) {
        err << "fivedays plan: " << error << "\n";
        return 2;
    }
    if (!rt.world->loadSceneNow(scene)) {
        err << "fivedays plan: scene \"" << scene << "\" was rejected:\n";
        for (auto& e : rt.project.lastErrors()) err << "  " << e << "\n";
        return 2;
    }
    auto floors = findFloors(*rt.world);
    if (floors.empty()) {
        err << "fivedays plan: scene \"" << scene << "\" has no walkable floor to draw\n";
        return 2;
    }
    for (auto& f : floors) {
        PlanImage img = drawFloor(*rt.world, f, tracks, opt);
        // findFloors gives each floor a different name, so no picture overwrites another from the
        // same run.
        std::string file = floorFileName(outPath, f.name);
        // A failure stops the run; pictures of lower floors already written stay on disk.
        if (!writePlanPng(file, img, error)) {
            err << "fivedays plan: " << error << "\n";
            return 2;
        }
        out << file << " " << img.width << "x" << img.height << " (" << f.name << ", y " << f.y << ")\n";
    }
    return 0;
}

}  // namespace app
