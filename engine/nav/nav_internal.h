#pragma once
// Inside the navigation module: the Detour objects the subsystem owns, shared by the agent and
// obstacle code. Not for use outside engine/nav.

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cstring>
#include <vector>

#include "engine/nav/nav_cache.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/navigation.h"

namespace engine {

// Walkable polygons carry this flag; the area mask of the queries selects on it.
constexpr unsigned short kNavWalkFlag = 1;

// Tiles are kept uncompressed: the house is small and a rebuild of a carved tile is faster
// without a codec.
//
// While `recording` is set, nothing is decompressed: each layer the tile cache asks for is noted
// there and the request fails, so that the tile cache takes in its obstacles (which tiles each
// touches, in which order they are to be rebuilt) without building a tile. The loader then builds
// those tiles itself, on several threads.
struct NavPassCompressor : dtTileCacheCompressor {
    std::vector<const unsigned char*>* recording = nullptr;
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (recording) {
            recording->push_back(compressed);
            return DT_FAILURE;
        }
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

struct NavMeshProcess : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

struct Navigation::Impl {
    NavPassCompressor compressor;
    dtTileCacheAlloc alloc;
    NavMeshProcess process;
    dtNavMesh* mesh = nullptr;
    dtTileCache* cache = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;  // every walkable polygon
    // The mesh's bounds: search boxes are cut down to them, since Detour visits every tile slot
    // a box covers, mesh or not.
    Vec3 boundsMin{0}, boundsMax{0};

    struct ObstacleKey {
        uint64_t version = 0;
        NavObstacleShape shape = NavObstacleShape::Box;
        Vec3 center{0}, size{0};
        float radius = 0, height = 0;
        bool operator==(const ObstacleKey&) const = default;
    };
    struct ObstacleRec {
        Ref<NavMeshObstacle> obstacle;
        dtObstacleRef ref = 0;  // carved into the cache when non-zero
        ObstacleKey key;
        NavMeshObstacle::WorldShape shape;
        bool failed = false;  // reported once
    };
    std::vector<ObstacleRec> obstacles;
    // The tile cache layers of the mesh, its tiles and the hash of what they were built from, for
    // baking.
    NavBaked baked;
    uint64_t bakedHash = 0;

    Impl() { filter.setIncludeFlags(kNavWalkFlag); }
    ~Impl() { destroy(); }
    void destroy() {
        dtFreeNavMeshQuery(query);
        query = nullptr;
        dtFreeTileCache(cache);
        cache = nullptr;
        dtFreeNavMesh(mesh);
        mesh = nullptr;
        baked = {};
        for (auto& o : obstacles) o.ref = 0;
    }
    // Processes every queued obstacle change and rebuilds the touched tiles.
    void flush();
    dtQueryFilter filterFor(uint32_t areaMask) const {
        dtQueryFilter f;
        f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffffu) & kNavWalkFlag);
        return f;
    }
    // The polygon nearest to p within the half extents; false when none.
    bool nearest(Vec3 p, Vec3 halfExtents, const dtQueryFilter& f, dtPolyRef& ref, Vec3& out) const;
    // A path from a point on polygon `startRef` to the goal; corners start with `start`.
    NavPathStatus path(dtPolyRef startRef, Vec3 start, Vec3 goal, const dtQueryFilter& f, std::vector<Vec3>& corners,
                       const NavSettings& s) const;
};

}  // namespace engine
