#pragma once
// The baked navigation mesh of a scene: its tile cache layers in a binary file beside the scene's
// files, with the hash of what they were built from (the static geometry and the build settings).
// A file whose hash differs, or that is damaged in any way, is never used. Inside the navigation
// module only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The file of a scene's baked mesh, in the scene's folder.
inline constexpr const char* kNavCacheFileName = "navmesh.bin";

// FNV-1a, 64 bits, over eight-byte words (then the bytes left): the hash of the build's input
// and the check of the file's bytes.
struct NavHash {
    uint64_t value = 0xcbf29ce484222325ull;
    void add(const void* data, size_t size);
    template <class T>
    void add(const T& v) {
        add(&v, sizeof v);
    }
};

enum class NavCacheRead { Used, Missing, Stale, Damaged };

// What a baked mesh holds: the tile cache layers, and the mesh tiles made from them, so that a
// load builds none of them again.
struct NavBaked {
    std::vector<std::vector<unsigned char>> layers;
    // The mesh tile made from each layer with nothing carved: Detour's tile data as it is before
    // the mesh takes it in (empty for a layer without polygons).
    std::vector<std::vector<unsigned char>> tiles;
    // The tiles cut by the obstacles that carve from the start, in the order they replace their
    // plain tiles: the layer each is made from and its data (empty: no polygons are left).
    // `carveHash` names the obstacles they were cut by.
    struct Carved {
        uint32_t layer = 0;
        std::vector<unsigned char> tile;
        bool operator==(const Carved&) const = default;
    };
    uint64_t carveHash = 0;
    std::vector<Carved> carved;
};

// Reads a baked mesh made from input with hash `hash`. Anything but Used leaves `out` empty;
// Stale and Damaged say why in `why`.
NavCacheRead readNavCache(const std::filesystem::path& file, uint64_t hash, NavBaked& out, std::string& why);
// Writes one, replacing the file at once (write aside, then rename). False with a message.
bool writeNavCache(const std::filesystem::path& file, uint64_t hash, const NavBaked& baked, std::string& error);

}  // namespace engine
