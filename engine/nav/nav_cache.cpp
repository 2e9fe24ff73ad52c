/*
 * Packs a baked mesh into a single byte buffer for the disk, and on load takes it apart again
 * while doubting each field. Reading goes from the whole to the parts: the closing hash, the magic
 * and format, the input hash, then layers, plain tiles and carved tiles, each tile measured
 * against the header of its layer. Reader keeps the position in the buffer, and the write side
 * must emit fields in exactly the order they are taken. A failure part way empties the result, so
 * a caller gets a complete bake or nothing.
 */
#include "engine/nav/nav_cache.h"

#include <DetourNavMesh.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// "FDNAVMSH", the format's version, the input's hash, the layer count, each layer (its size, its
// bytes), each layer's plain mesh tile (its size, 0 for none, its bytes), the carve hash, the
// count of carved tiles, each (its layer, its size, its bytes), then the hash of everything before.
constexpr char kMagic[8] = {'F', 'D', 'N', 'A', 'V', 'M', 'S', 'H'};
// Raise this whenever the layout or the hashing changes. A file with a valid check but another
// number is reported as Stale, not Damaged.
constexpr uint32_t kFormat = 3;  // 2: the hash takes eight bytes a step; 3: the mesh tiles too
constexpr uint32_t kMaxLayers = 1u << 16;
constexpr uint32_t kMaxLayerSize = 1u << 24;

// A cursor over the file's bytes. `take` either copies all n bytes and advances, or fails and
// leaves `at` alone; `at` therefore never passes the end and the subtraction in it cannot wrap.
struct Reader {
    const std::vector<unsigned char>& bytes;
    size_t at = 0;
    bool take(void* out, size_t n) {
        if (bytes.size() - at < n) return false;
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    }
};

// Rounds up to a multiple of four: 5 gives 8, 8 stays 8. Detour pads each section of a tile this
// way, so the offsets below have to do the same.
constexpr size_t align4(size_t n) { return (n + 3) & ~size_t(3); }

// Whether `t` is a mesh tile of layer `l` whose counts fit its size and whose indices stay within
// it: Detour trusts a tile's data, so nothing else is given to it.
bool meshTileFits(const std::vector<unsigned char>& t, const dtTileCacheLayerHeader& l) {
    if (t.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader h;
    std::memcpy(&h, t.data(), sizeof h);
    const int counts[] = {h.polyCount,       h.vertCount,       h.maxLinkCount,
                          h.detailMeshCount, h.detailVertCount, h.detailTriCount};
    // Negative counts would turn into huge sizes once cast to size_t, and the upper bound keeps
    // the products below small.
    for (int c : counts)
        if (c < 0 || c > (1 << 20)) return false;
    // The size sum below has no term for a bounding volume tree or off-mesh connections, so both
    // must be absent. One detail mesh per polygon lets the loop use a single index for both
    // arrays.
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.x != l.tx || h.y != l.ty ||
        h.layer != l.tlayer || h.bvNodeCount != 0 || h.offMeshConCount != 0 || h.detailMeshCount != h.polyCount)
        return false;
    const auto n = [](int c) { return static_cast<size_t>(c); };
    // `polys` is the offset of the polygons, behind the header and vertices; `details` is the
    // offset of the detail meshes, behind the polygons and links.
    const size_t polys = align4(sizeof h) + align4(sizeof(float) * 3 * n(h.vertCount));
    const size_t details = polys + align4(sizeof(dtPoly) * n(h.polyCount)) + align4(sizeof(dtLink) * n(h.maxLinkCount));
    const size_t size = details + align4(sizeof(dtPolyDetail) * n(h.detailMeshCount)) +
                        align4(sizeof(float) * 3 * n(h.detailVertCount)) + align4(4 * n(h.detailTriCount));
    if (t.size() != size) return false;
    const unsigned char* tris = t.data() + details + align4(sizeof(dtPolyDetail) * n(h.detailMeshCount)) +
                                align4(sizeof(float) * 3 * n(h.detailVertCount));
    for (int i = 0; i < h.polyCount; ++i) {
        dtPoly p;
        dtPolyDetail d;
        std::memcpy(&p, t.data() + polys + sizeof p * n(i), sizeof p);
        std::memcpy(&d, t.data() + details + sizeof d * n(i), sizeof d);
        if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON) return false;
        // A neighbour entry is 0 for none, has DT_EXT_LINK set on a tile border, and otherwise is
        // a polygon index plus one. Hence the test is `>`: with 4 polygons, 4 is valid and means
        // polygon 3.
        for (int j = 0; j < p.vertCount; ++j)
            if (p.verts[j] >= h.vertCount || (p.neis[j] && !(p.neis[j] & DT_EXT_LINK) && p.neis[j] > h.polyCount))
                return false;
        // Widened before adding, so that with a 64-bit size_t a base near the 32-bit limit cannot
        // wrap round to a small sum.
        if (size_t(d.vertBase) + d.vertCount > n(h.detailVertCount) ||
            size_t(d.triBase) + d.triCount > n(h.detailTriCount))
            return false;
        // A detail triangle is four bytes, three vertex indices and a flags byte, which is
        // skipped. Indices count the polygon's own vertices first, then its detail vertices: with
        // 4 and 2 of them, 0 to 5 are valid.
        for (size_t k = 0; k < size_t(d.triCount) * 4; ++k)
            if (k % 4 != 3 && tris[(size_t(d.triBase) * 4) + k] >= p.vertCount + d.vertCount) return false;
    }
    return true;
}

// Appends raw bytes, so integers are stored in the machine's own byte order and Reader copies them
// back the same way.
void put(std::vector<unsigned char>& out, const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    out.insert(out.end(), b, b + n);
}

}  // namespace

// The result depends on how the data is split over calls: 20 bytes in one call are two words and
// four single bytes, while two calls of 10 are a word and two bytes each. Both sides of a
// comparison must feed the same pieces.
void NavHash::add(const void* data, size_t size) {
    // Eight bytes a step: the check of a baked file runs over all of it at every scene load.
    auto* b = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, b + i, sizeof word);
        value ^= word;
        value *= 0x100000001b3ull;
    }
    for (; i < size; ++i) {
        value ^= b[i];
        value *= 0x100000001b3ull;
    }
}

NavCacheRead readNavCache(const std::filesystem::path& file, uint64_t hash, NavBaked& out, std::string& why) {
    out = {};
    std::error_code ec;
    // With an error code passed in, a failed lookup also counts as Missing; `why` is not touched.
    if (!std::filesystem::exists(file, ec)) return NavCacheRead::Missing;
    const std::string name = file.filename().string();
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> bytes;
    if (in) {
        // Opened at the end, the stream's position is the file size. A failed tellg gives -1,
        // which becomes 0 here instead of an enormous resize.
        bytes.resize(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    if (!in) {
        why = name + " cannot be read";
        return NavCacheRead::Damaged;
    }
    // Clears `out` because layers and tiles are already being filled in when the later checks run.
    auto damaged = [&](const std::string& what) {
        out = {};
        why = name + " is damaged (" + what + ")";
        return NavCacheRead::Damaged;
    };
    // Also keeps the size subtractions below from wrapping.
    if (bytes.size() < sizeof kMagic + sizeof(uint64_t)) return damaged("too short");
    // The check first: nothing of a file whose bytes changed is believed.
    NavHash check;
    check.add(bytes.data(), bytes.size() - sizeof(uint64_t));
    uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + bytes.size() - sizeof stored, sizeof stored);
    if (stored != check.value) return damaged("its check does not match");
    Reader r{bytes};
    char magic[8];
    uint32_t format = 0, count = 0;
    uint64_t inputHash = 0;
    if (!r.take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) return damaged("not a mesh");
    if (!r.take(&format, sizeof format) || format != kFormat) {
        why = name + " has another format";
        return NavCacheRead::Stale;
    }
    if (!r.take(&inputHash, sizeof inputHash) || !r.take(&count, sizeof count)) return damaged("cut short");
    // Compared before any layer is parsed, so an outdated bake costs no more than the hash.
    if (inputHash != hash) {
        why = name + " was baked from other geometry or settings";
        return NavCacheRead::Stale;
    }
    if (count == 0 || count > kMaxLayers) return damaged("bad layer count");
    std::vector<dtTileCacheLayerHeader> headers;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t size = 0;
        if (!r.take(&size, sizeof size) || size < sizeof(dtTileCacheLayerHeader) || size > kMaxLayerSize)
            return damaged("bad layer size");
        std::vector<unsigned char> layer(size);
        if (!r.take(layer.data(), size)) return damaged("cut short");
        dtTileCacheLayerHeader h;
        std::memcpy(&h, layer.data(), sizeof h);
        // Layers are stored uncompressed: the header, then heights, areas and connections.
        const size_t expected = ((sizeof h + 3) & ~size_t(3)) + size_t(h.width) * h.height * 3;
        if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION || size != expected ||
            h.maxx >= h.width || h.maxy >= h.height || h.minx > h.maxx || h.miny > h.maxy)
            return damaged("bad layer");
        out.layers.push_back(std::move(layer));
        headers.push_back(h);
    }
    // Reads one size-prefixed tile, plain or carved. Size 0 is accepted as a layer without
    // polygons; anything else must match the header of `layer`, which has to be a valid index
    // already.
    auto tile = [&](uint32_t layer, std::vector<unsigned char>& t) {
        uint32_t size = 0;
        if (!r.take(&size, sizeof size) || size > kMaxLayerSize) return false;
        t.resize(size);
        return r.take(t.data(), size) && (size == 0 || meshTileFits(t, headers[layer]));
    };
    out.tiles.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        if (!tile(i, out.tiles[i])) return damaged("bad mesh tile");
    uint32_t carved = 0;
    if (!r.take(&out.carveHash, sizeof out.carveHash) || !r.take(&carved, sizeof carved) || carved > kMaxLayers)
        return damaged("cut short");
    out.carved.resize(carved);
    // The layer index is checked before `tile` uses it to look up a header.
    for (auto& c : out.carved)
        if (!r.take(&c.layer, sizeof c.layer) || c.layer >= count || !tile(c.layer, c.tile))
            return damaged("bad carved tile");
    // The reader could run on into the closing hash, so this catches fields that overlap it as
    // well as bytes left over.
    if (r.at != bytes.size() - sizeof(uint64_t)) return damaged("extra bytes");
    return NavCacheRead::Used;
}

bool writeNavCache(const std::filesystem::path& file, uint64_t hash, const NavBaked& baked, std::string& error) {
    // The file holds one count for both lists, so a differing number of tiles would shift
    // everything read after them.
    if (baked.tiles.size() != baked.layers.size()) {
        error = "the mesh tiles do not match the layers";
        return false;
    }
    std::vector<unsigned char> bytes;
    auto block = [&](const std::vector<unsigned char>& b) {
        auto size = static_cast<uint32_t>(b.size());
        put(bytes, &size, sizeof size);
        put(bytes, b.data(), b.size());
    };
    put(bytes, kMagic, sizeof kMagic);
    put(bytes, &kFormat, sizeof kFormat);
    put(bytes, &hash, sizeof hash);
    auto count = static_cast<uint32_t>(baked.layers.size());
    put(bytes, &count, sizeof count);
    for (auto& l : baked.layers) block(l);
    for (auto& t : baked.tiles) block(t);
    put(bytes, &baked.carveHash, sizeof baked.carveHash);
    auto carved = static_cast<uint32_t>(baked.carved.size());
    put(bytes, &carved, sizeof carved);
    for (auto& c : baked.carved) {
        put(bytes, &c.layer, sizeof c.layer);
        block(c.tile);
    }
    // Hashed in a single call, as the reader does it; adding piece by piece would give another
    // value.
    NavHash check;
    check.add(bytes.data(), bytes.size());
    put(bytes, &check.value, sizeof check.value);

    // The temporary file sits in the same folder, so the rename stays within one file system and
    // the old bake survives a failed write.
    std::filesystem::path aside = file;
    aside += ".new";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out so that a full disk shows in the stream's state before it is
        // tested.
        out.flush();
        if (!out) {
            error = "cannot write " + aside.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(aside, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        // `ec` is reused here, which is fine only because the message was built first.
        std::filesystem::remove(aside, ec);
        return false;
    }
    return true;
}

}  // namespace engine
