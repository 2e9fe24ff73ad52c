#include "engine/nav/nav_cache.h"

#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// "FDNAVMSH", the format's version, the input's hash, the layer count, each layer (its size, its
// bytes), then the hash of everything before it.
constexpr char kMagic[8] = {'F', 'D', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr uint32_t kFormat = 2;  // 2: the hash takes eight bytes a step
constexpr uint32_t kMaxLayers = 1u << 16;
constexpr uint32_t kMaxLayerSize = 1u << 24;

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

void put(std::vector<unsigned char>& out, const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    out.insert(out.end(), b, b + n);
}

}  // namespace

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

NavCacheRead readNavCache(const std::filesystem::path& file, uint64_t hash,
                          std::vector<std::vector<unsigned char>>& layers, std::string& why) {
    layers.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return NavCacheRead::Missing;
    const std::string name = file.filename().string();
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> bytes;
    if (in) {
        bytes.resize(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    if (!in) {
        why = name + " cannot be read";
        return NavCacheRead::Damaged;
    }
    auto damaged = [&](const std::string& what) {
        layers.clear();
        why = name + " is damaged (" + what + ")";
        return NavCacheRead::Damaged;
    };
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
    if (inputHash != hash) {
        why = name + " was baked from other geometry or settings";
        return NavCacheRead::Stale;
    }
    if (count == 0 || count > kMaxLayers) return damaged("bad layer count");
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
        layers.push_back(std::move(layer));
    }
    if (r.at != bytes.size() - sizeof(uint64_t)) return damaged("extra bytes");
    return NavCacheRead::Used;
}

bool writeNavCache(const std::filesystem::path& file, uint64_t hash,
                   const std::vector<std::vector<unsigned char>>& layers, std::string& error) {
    std::vector<unsigned char> bytes;
    put(bytes, kMagic, sizeof kMagic);
    put(bytes, &kFormat, sizeof kFormat);
    put(bytes, &hash, sizeof hash);
    auto count = static_cast<uint32_t>(layers.size());
    put(bytes, &count, sizeof count);
    for (auto& l : layers) {
        auto size = static_cast<uint32_t>(l.size());
        put(bytes, &size, sizeof size);
        put(bytes, l.data(), l.size());
    }
    NavHash check;
    check.add(bytes.data(), bytes.size());
    put(bytes, &check.value, sizeof check.value);

    std::filesystem::path aside = file;
    aside += ".new";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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
        std::filesystem::remove(aside, ec);
        return false;
    }
    return true;
}

}  // namespace engine
