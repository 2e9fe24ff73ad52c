#include "engine/nav/navigation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_cache.h"
#include "engine/nav/nav_internal.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/loader.h"

namespace engine {

namespace {

constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxLayersPerTile = 32;
constexpr int kMaxObstacleRequests = 64;  // the tile cache's queue of obstacle changes

// A component class on the object that makes its colliders move: they are not scenery. The
// physics and animation modules register these names.
bool movesItself(const GameObject& o) {
    for (auto& c : o.components()) {
        const std::string& n = c->className();
        if (n == "Rigidbody" || n == "RigidBody" || n == "CharacterController" || n == "Animation" || n == "Animator")
            return true;
    }
    return false;
}

int nextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}
int ilog2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v) ++r;
    return r;
}

struct SourceMesh {
    std::vector<float> verts;
    std::vector<unsigned char> areas;  // per triangle: walkable or an obstacle to walking
    std::vector<float> triBounds;      // per triangle: minx, minz, maxx, maxz
    int triCount() const { return static_cast<int>(areas.size()); }
};

// What the mesh is made from: a change to any of it makes a baked mesh stale.
uint64_t sourceHash(const NavSettings& s, const rcConfig& cfg, const SourceMesh& src) {
    NavHash h;
    h.add(s);
    for (float v : {cfg.cs, cfg.ch, cfg.walkableSlopeAngle, cfg.maxSimplificationError}) h.add(v);
    for (int v : {cfg.walkableHeight, cfg.walkableClimb, cfg.walkableRadius, cfg.maxEdgeLen, cfg.minRegionArea,
                  cfg.mergeRegionArea, cfg.maxVertsPerPoly, cfg.borderSize, cfg.tileSize, cfg.width, cfg.height})
        h.add(v);
    int layerVersion = DT_TILECACHE_VERSION;
    h.add(layerVersion);
    h.add(src.verts.data(), src.verts.size() * sizeof(float));
    h.add(src.areas.data(), src.areas.size());
    return h.value;
}

}  // namespace

// ---------------------------------------------------------------- settings

std::vector<std::string> readNavSettings(const nlohmann::json& block, NavSettings& out) {
    std::vector<std::string> errors;
    if (!block.is_object()) return {"navigation: expected an object of settings"};
    struct FloatKey {
        const char* name;
        float NavSettings::*member;
        float lo, hi;
        bool loOpen;
    };
    static const FloatKey floats[] = {
        {"agentRadius", &NavSettings::agentRadius, 0, 10, true},
        {"agentHeight", &NavSettings::agentHeight, 0, 20, true},
        {"agentClimb", &NavSettings::agentClimb, 0, 10, false},
        {"agentSlope", &NavSettings::agentSlope, 0, 89, false},
        {"cellSize", &NavSettings::cellSize, 0.01f, 2, false},
        {"cellHeight", &NavSettings::cellHeight, 0.01f, 2, false},
    };
    for (auto& [key, value] : block.items()) {
        const FloatKey* fk = nullptr;
        for (auto& f : floats)
            if (key == f.name) fk = &f;
        if (fk) {
            if (!value.is_number()) {
                errors.push_back("navigation." + key + ": expected a number");
                continue;
            }
            float v = value.get<float>();
            if (!std::isfinite(v) || v > fk->hi || v < fk->lo || (fk->loOpen && v <= fk->lo)) {
                errors.push_back("navigation." + key + ": " + value.dump() + " is out of range");
                continue;
            }
            out.*(fk->member) = v;
        } else if (key == "tileSize" || key == "maxObstacles") {
            int lo = key == "tileSize" ? 16 : 1, hi = key == "tileSize" ? 128 : 4096;
            if (!value.is_number_integer() || value.get<long long>() < lo || value.get<long long>() > hi) {
                errors.push_back("navigation." + key + ": expected an integer from " + std::to_string(lo) + " to " +
                                 std::to_string(hi));
                continue;
            }
            (key == "tileSize" ? out.tileSize : out.maxObstacles) = value.get<int>();
        } else if (key != "comment") {
            errors.push_back("navigation." + key + ": unknown setting");
        }
    }
    return errors;
}

// ---------------------------------------------------------------- Detour helpers

namespace {

// Runs job(0) ... job(count - 1) on up to eight threads, this one included.
template <class Job>
void inParallel(int count, Job&& job) {
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++) job(i);
    };
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(8, count));
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

// A navigation mesh tile built from one tile cache layer with nothing carved into it, as the
// tile cache builds it: null data for a layer with no polygons.
struct BuiltTile {
    bool ok = false;
    unsigned char* data = nullptr;
    int size = 0;
};

// With `carving`, the obstacles of that tile cache that touch the tile (by its reference `ref`) are
// cut into the layer first, as the tile cache cuts them.
BuiltTile buildMeshTile(const dtCompressedTile& tile, const dtTileCacheParams& p, dtTileCacheCompressor& codec,
                        dtTileCacheMeshProcess& process, const dtTileCache* carving = nullptr,
                        dtCompressedTileRef ref = 0) {
    BuiltTile out;
    dtTileCacheAlloc alloc;  // plain malloc: one per thread is safe
    dtTileCacheLayer* layer = nullptr;
    dtTileCacheContourSet* contours = nullptr;
    dtTileCachePolyMesh* polys = nullptr;
    const int climb = static_cast<int>(p.walkableClimb / p.ch);
    bool ok = dtStatusSucceed(dtDecompressTileCacheLayer(&alloc, &codec, tile.data, tile.dataSize, &layer));
    for (int i = 0; ok && carving && i < carving->getObstacleCount(); ++i) {
        const dtTileCacheObstacle& ob = *carving->getObstacle(i);
        if (ob.state == DT_OBSTACLE_EMPTY || ob.state == DT_OBSTACLE_REMOVING ||
            std::find(ob.touched, ob.touched + ob.ntouched, ref) == ob.touched + ob.ntouched)
            continue;
        const float* at = tile.header->bmin;
        if (ob.type == DT_OBSTACLE_CYLINDER)
            dtMarkCylinderArea(*layer, at, p.cs, p.ch, ob.cylinder.pos, ob.cylinder.radius, ob.cylinder.height, 0);
        else if (ob.type == DT_OBSTACLE_BOX)
            dtMarkBoxArea(*layer, at, p.cs, p.ch, ob.box.bmin, ob.box.bmax, 0);
        else if (ob.type == DT_OBSTACLE_ORIENTED_BOX)
            dtMarkBoxArea(*layer, at, p.cs, p.ch, ob.orientedBox.center, ob.orientedBox.halfExtents,
                          ob.orientedBox.rotAux, 0);
    }
    ok = ok && dtStatusSucceed(dtBuildTileCacheRegions(&alloc, *layer, climb)) &&
         (contours = dtAllocTileCacheContourSet(&alloc)) != nullptr &&
         dtStatusSucceed(dtBuildTileCacheContours(&alloc, *layer, climb, p.maxSimplificationError, *contours)) &&
         (polys = dtAllocTileCachePolyMesh(&alloc)) != nullptr &&
         dtStatusSucceed(dtBuildTileCachePolyMesh(&alloc, *contours, *polys));
    if (ok && polys->npolys > 0) {
        dtNavMeshCreateParams params{};
        params.verts = polys->verts;
        params.vertCount = polys->nverts;
        params.polys = polys->polys;
        params.polyAreas = polys->areas;
        params.polyFlags = polys->flags;
        params.polyCount = polys->npolys;
        params.nvp = DT_VERTS_PER_POLYGON;
        params.walkableHeight = p.walkableHeight;
        params.walkableRadius = p.walkableRadius;
        params.walkableClimb = p.walkableClimb;
        params.tileX = tile.header->tx;
        params.tileY = tile.header->ty;
        params.tileLayer = tile.header->tlayer;
        params.cs = p.cs;
        params.ch = p.ch;
        params.buildBvTree = false;
        std::copy(tile.header->bmin, tile.header->bmin + 3, params.bmin);
        std::copy(tile.header->bmax, tile.header->bmax + 3, params.bmax);
        process.process(&params, polys->areas, polys->flags);
        ok = dtCreateNavMeshData(&params, &out.data, &out.size);
    }
    dtFreeTileCacheLayer(&alloc, layer);
    dtFreeTileCacheContourSet(&alloc, contours);
    dtFreeTileCachePolyMesh(&alloc, polys);
    out.ok = ok;
    return out;
}

// What the obstacles the tile cache holds cut, and where: the carved tiles of a baked mesh are
// used only for the same obstacles touching the same tiles, replacing them in the same order.
uint64_t carveHashOf(const dtTileCache& cache, const std::vector<uint32_t>& carvedLayers) {
    NavHash h;
    for (uint32_t l : carvedLayers) h.add(l);
    for (int i = 0; i < cache.getObstacleCount(); ++i) {
        const dtTileCacheObstacle& ob = *cache.getObstacle(i);
        if (ob.state == DT_OBSTACLE_EMPTY || ob.state == DT_OBSTACLE_REMOVING) continue;
        h.add(i);
        h.add(ob.type);
        if (ob.type == DT_OBSTACLE_CYLINDER)
            h.add(ob.cylinder);
        else if (ob.type == DT_OBSTACLE_BOX)
            h.add(ob.box);
        else
            h.add(ob.orientedBox);
        h.add(ob.touched, sizeof(dtCompressedTileRef) * ob.ntouched);
    }
    return h.value;
}

// Makes the mesh's tiles from the layers of the tile cache (`layerRefs`, in the order of
// `data.layers`) and adds them to the mesh in the order the tile cache would add them (row by
// row), so that the mesh and its tile references are the same as when built one by one.
// `carved` are the layers (by their data) that the tile cache's obstacles touch, in the order the
// tile cache would rebuild them: their carved tiles then replace the plain ones in that order, as
// the tile cache's own updates would. The tiles of a baked mesh in `data` are used where they
// are there (the carved ones only for the same obstacles); the others are built on several
// threads, and `data` keeps every tile as built, for baking.
bool buildMeshTiles(Navigation::Impl& m, int tw, int th, const std::vector<dtCompressedTileRef>& layerRefs,
                    const std::vector<const unsigned char*>& carved, NavBaked& data) {
    auto layerOf = [&](dtCompressedTileRef ref) {
        return static_cast<uint32_t>(std::find(layerRefs.begin(), layerRefs.end(), ref) - layerRefs.begin());
    };
    std::vector<uint32_t> order;  // layers, in the tile cache's order
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) {
            dtCompressedTileRef at[kMaxLayersPerTile];
            const int n = m.cache->getTilesAt(tx, ty, at, kMaxLayersPerTile);
            for (int i = 0; i < n; ++i) order.push_back(layerOf(at[i]));
        }
    std::vector<uint32_t> carvedLayers;
    for (const unsigned char* d : carved)
        for (size_t l = 0; l < layerRefs.size(); ++l)
            if (m.cache->getTileByRef(layerRefs[l])->compressed == d) carvedLayers.push_back(static_cast<uint32_t>(l));
    const uint64_t carveHash = carveHashOf(*m.cache, carvedLayers);

    const bool havePlain = data.tiles.size() == layerRefs.size();
    bool haveCarved = havePlain && data.carveHash == carveHash && data.carved.size() == carvedLayers.size();
    for (size_t j = 0; haveCarved && j < carvedLayers.size(); ++j) haveCarved = data.carved[j].layer == carvedLayers[j];
    struct Job {
        uint32_t layer;
        bool carve;
        std::vector<unsigned char>* out;
        bool ok = false;
    };
    std::vector<Job> jobs;
    if (!havePlain) {
        data.tiles.assign(layerRefs.size(), {});
        for (uint32_t l = 0; l < layerRefs.size(); ++l) jobs.push_back({l, false, &data.tiles[l]});
    }
    const size_t firstCarved = jobs.size();
    if (!haveCarved) {
        data.carved.assign(carvedLayers.size(), {});
        for (size_t j = 0; j < carvedLayers.size(); ++j) {
            data.carved[j].layer = carvedLayers[j];
            jobs.push_back({carvedLayers[j], true, &data.carved[j].tile});
        }
    }
    const dtTileCacheParams& params = *m.cache->getParams();
    inParallel(static_cast<int>(jobs.size()), [&](int i) {
        Job& job = jobs[static_cast<size_t>(i)];
        const dtCompressedTileRef ref = layerRefs[job.layer];
        BuiltTile b = buildMeshTile(*m.cache->getTileByRef(ref), params, m.compressor, m.process,
                                    job.carve ? m.cache : nullptr, ref);
        job.ok = b.ok;
        if (b.data) job.out->assign(b.data, b.data + b.size);
        dtFree(b.data);
    });
    for (size_t i = 0; i < firstCarved; ++i)
        if (!jobs[i].ok) return false;

    // As the tile cache puts a tile in: the one at its place goes, and the new one (if it has
    // polygons) is added, the mesh owning a copy of its data.
    auto put = [&](uint32_t layer, const std::vector<unsigned char>& tile) {
        const dtTileCacheLayerHeader& h = *m.cache->getTileByRef(layerRefs[layer])->header;
        m.mesh->removeTile(m.mesh->getTileRefAt(h.tx, h.ty, h.tlayer), nullptr, nullptr);
        if (tile.empty()) return true;
        const int size = static_cast<int>(tile.size());
        auto* copy = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!copy) return false;
        std::copy(tile.begin(), tile.end(), copy);
        if (dtStatusSucceed(m.mesh->addTile(copy, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
        dtFree(copy);
        return false;
    };
    for (uint32_t l : order)
        if (!put(l, data.tiles[l])) return false;
    // A carved tile that failed to build ends the updates, as it ends the tile cache's (the plain
    // tiles stay); the carved tiles are then not baked.
    bool updating = true;
    for (size_t j = 0; j < carvedLayers.size(); ++j) {
        updating = updating && (haveCarved || jobs[firstCarved + j].ok) && put(carvedLayers[j], data.carved[j].tile);
        if (!updating) data.carved.resize(j);
    }
    data.carveHash = updating ? carveHash : 0;
    return true;
}

}  // namespace

void NavMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        bool walk = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA;
        polyAreas[i] = 0;
        polyFlags[i] = walk ? kNavWalkFlag : 0;
    }
}

void Navigation::Impl::flush() {
    if (!cache || !mesh) return;
    bool upToDate = false;
    for (int i = 0; i < 4096 && !upToDate; ++i)
        // While the compressor records, every tile build fails on purpose.
        if (dtStatusFailed(cache->update(0, mesh, &upToDate)) && !compressor.recording) break;
}

namespace {
// The polygon point nearest to `p` (straight-line distance) among the polygons in a box.
struct NearestQuery : dtPolyQuery {
    const dtNavMeshQuery* query;
    Vec3 p;
    dtPolyRef best = 0;
    float bestD2 = 0;
    Vec3 bestPt{0};
    NearestQuery(const dtNavMeshQuery* q, Vec3 point) : query(q), p(point) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float pt[3];
            if (dtStatusFailed(query->closestPointOnPoly(refs[i], &p.x, pt, nullptr))) continue;
            Vec3 c(pt[0], pt[1], pt[2]);
            float d2 = sqrMagnitude(c - p);
            if (!best || d2 < bestD2) {
                best = refs[i];
                bestD2 = d2;
                bestPt = c;
            }
        }
    }
};
}  // namespace

bool Navigation::Impl::nearest(Vec3 p, Vec3 ext, const dtQueryFilter& f, dtPolyRef& ref, Vec3& out) const {
    ref = 0;
    if (!query) return false;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    // Only the part of the box that holds mesh is searched.
    Vec3 lo = glm::max(p - ext, boundsMin), hi = glm::min(p + ext, boundsMax);
    if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return false;
    Vec3 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
    // Distances are measured from the point held to the mesh's bounds: Detour's closest-point
    // search loses all precision (and reads past its data) for a point kilometres away, and
    // within the bounds the nearest polygon is the same one for any far point.
    NearestQuery q(query, glm::clamp(p, boundsMin, boundsMax));
    if (dtStatusFailed(query->queryPolygons(&c.x, &h.x, &f, &q)) || !q.best) return false;
    ref = q.best;
    out = q.bestPt;
    return true;
}

NavPathStatus Navigation::Impl::path(dtPolyRef startRef, Vec3 start, Vec3 goal, const dtQueryFilter& f,
                                     std::vector<Vec3>& corners, const NavSettings& s) const {
    corners.clear();
    if (!query || !startRef) return NavPathStatus::Invalid;
    dtPolyRef endRef = 0;
    Vec3 end;
    bool offMesh = false;
    // The goal is looked for near itself first (a goal at chest height still finds its floor),
    // then anywhere: a goal far off the mesh gives the way to the nearest place that is on it.
    if (!nearest(goal, Vec3(2, std::max(4.0f, 2 * s.agentHeight), 2), f, endRef, end)) {
        if (!nearest(goal, Vec3(std::numeric_limits<float>::infinity()), f, endRef, end)) return NavPathStatus::Invalid;
        offMesh = true;
    }
    dtPolyRef polys[kMaxPathPolys];
    int n = 0;
    dtStatus st = query->findPath(startRef, endRef, &start.x, &end.x, &f, polys, &n, kMaxPathPolys);
    if (dtStatusFailed(st) || n == 0) return NavPathStatus::Invalid;
    bool partial = offMesh || polys[n - 1] != endRef;
    if (polys[n - 1] != endRef) {
        float c[3];
        if (dtStatusSucceed(query->closestPointOnPoly(polys[n - 1], &end.x, c, nullptr))) end = Vec3(c[0], c[1], c[2]);
    }
    float pts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int nc = 0;
    st = query->findStraightPath(&start.x, &end.x, polys, n, pts, flags, refs, &nc, kMaxCorners, 0);
    if (dtStatusFailed(st) || nc == 0) return NavPathStatus::Invalid;
    corners.reserve(static_cast<size_t>(nc));
    for (int i = 0; i < nc; ++i) corners.emplace_back(pts[i * 3], pts[i * 3 + 1], pts[i * 3 + 2]);
    if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) partial = true;
    return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

namespace {

// The tile cache layers of one tile: rasterised from the source triangles that reach it, filtered
// and cut into layers. False when Recast fails. Runs on worker threads: it touches only its own
// arguments.
bool buildTileLayers(const rcConfig& cfg, const SourceMesh& src, const float* bmin, const float* bmax, int tx, int ty,
                     std::vector<int>& tileTris, std::vector<unsigned char>& tileAreas,
                     std::vector<std::vector<unsigned char>>& out) {
    rcContext ctx(false);
    NavPassCompressor compressor;
    const float tcs = static_cast<float>(cfg.tileSize) * cfg.cs;
    float tmin[3] = {bmin[0] + static_cast<float>(tx) * tcs, bmin[1], bmin[2] + static_cast<float>(ty) * tcs};
    float tmax[3] = {tmin[0] + tcs, bmax[1], tmin[2] + tcs};
    const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
    tmin[0] -= pad;
    tmin[2] -= pad;
    tmax[0] += pad;
    tmax[2] += pad;
    tileTris.clear();
    tileAreas.clear();
    for (int t = 0; t < src.triCount(); ++t) {
        const float* b = &src.triBounds[static_cast<size_t>(t) * 4];
        if (b[2] < tmin[0] || b[0] > tmax[0] || b[3] < tmin[2] || b[1] > tmax[2]) continue;
        tileTris.insert(tileTris.end(), {t * 3, t * 3 + 1, t * 3 + 2});
        tileAreas.push_back(src.areas[static_cast<size_t>(t)]);
    }
    if (tileAreas.empty()) return true;

    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcHeightfieldLayerSet* lset = rcAllocHeightfieldLayerSet();
    bool ok = solid && chf && lset &&
              rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, tmin, tmax, cfg.cs, cfg.ch) &&
              rcRasterizeTriangles(&ctx, src.verts.data(), static_cast<int>(src.verts.size() / 3), tileTris.data(),
                                   tileAreas.data(), static_cast<int>(tileAreas.size()), *solid, cfg.walkableClimb);
    if (ok) {
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
             rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) &&
             rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset);
    }
    if (ok) {
        for (int i = 0; i < std::min(lset->nlayers, kMaxLayersPerTile); ++i) {
            const rcHeightfieldLayer& l = lset->layers[i];
            dtTileCacheLayerHeader h{};
            h.magic = DT_TILECACHE_MAGIC;
            h.version = DT_TILECACHE_VERSION;
            h.tx = tx;
            h.ty = ty;
            h.tlayer = i;
            std::copy(l.bmin, l.bmin + 3, h.bmin);
            std::copy(l.bmax, l.bmax + 3, h.bmax);
            h.width = static_cast<unsigned char>(l.width);
            h.height = static_cast<unsigned char>(l.height);
            h.minx = static_cast<unsigned char>(l.minx);
            h.maxx = static_cast<unsigned char>(l.maxx);
            h.miny = static_cast<unsigned char>(l.miny);
            h.maxy = static_cast<unsigned char>(l.maxy);
            h.hmin = static_cast<unsigned short>(l.hmin);
            h.hmax = static_cast<unsigned short>(l.hmax);
            unsigned char* data = nullptr;
            int size = 0;
            if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &h, l.heights, l.areas, l.cons, &data, &size))) {
                ok = false;
                break;
            }
            out.emplace_back(data, data + size);
            dtFree(data);
        }
    }
    rcFreeHeightfieldLayerSet(lset);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightField(solid);
    return ok;
}

}  // namespace

// ---------------------------------------------------------------- the subsystem

Navigation::Navigation(World& world, NavSettings settings)
    : world_(world), settings_(settings), impl_(std::make_unique<Impl>()) {}

Navigation::~Navigation() = default;

bool Navigation::isBuilt() const { return impl_->query != nullptr; }

std::vector<NavTile> Navigation::tiles() const {
    std::vector<NavTile> out;
    const dtNavMesh* mesh = impl_->mesh;
    for (int i = 0; mesh && i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header)
            out.push_back({mesh->getTileRef(tile), std::vector(tile->data, tile->data + tile->dataSize)});
    return out;
}

Navigation::SourceKind Navigation::sourceKind(const Collider& c) {
    if (!c.isActiveAndEnabled() || c.isTrigger || c.destroyed()) return SourceKind::None;
    if (c.walkable) return SourceKind::Walkable;
    // Colliders that move (bodies, characters, animated parts, agents, doors with their obstacle)
    // are left out; the rest of the static scenery blocks walking.
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        if (o->getComponent<NavMeshAgent>() || o->getComponent<NavMeshObstacle>()) return SourceKind::None;
        if (movesItself(*o)) return SourceKind::None;
    }
    return SourceKind::Blocking;
}

void Navigation::clear() {
    impl_->destroy();
    ++meshVersion_;
}

bool Navigation::rebuild() { return build({}); }

bool Navigation::build(const std::filesystem::path& cacheFile) {
    clear();
    fromBaked_ = false;
    Impl& m = *impl_;
    const NavSettings& s = settings_;

    // Source geometry.
    SourceMesh src;
    std::vector<Vec3> tris;
    const float cosSlope = std::cos(s.agentSlope * kDeg2Rad);
    for (Component* c : world_.sceneOrder()) {
        auto* col = dynamic_cast<Collider*>(c);
        if (!col) continue;
        SourceKind kind = sourceKind(*col);
        if (kind == SourceKind::None) continue;
        tris.clear();
        col->triangles(tris);
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vec3 a = tris[i], b = tris[i + 1], d = tris[i + 2];
            if (!std::isfinite(a.x + a.y + a.z + b.x + b.y + b.z + d.x + d.y + d.z)) continue;
            Vec3 n = glm::cross(b - a, d - a);
            float len = glm::length(n);
            bool walk = kind == SourceKind::Walkable && len > 0 && n.y / len > cosSlope;
            src.areas.push_back(walk ? RC_WALKABLE_AREA : RC_NULL_AREA);
            for (Vec3 v : {a, b, d}) src.verts.insert(src.verts.end(), {v.x, v.y, v.z});
            src.triBounds.insert(src.triBounds.end(), {std::min({a.x, b.x, d.x}), std::min({a.z, b.z, d.z}),
                                                       std::max({a.x, b.x, d.x}), std::max({a.z, b.z, d.z})});
        }
    }
    bool anyWalkable = std::find(src.areas.begin(), src.areas.end(), RC_WALKABLE_AREA) != src.areas.end();
    if (!anyWalkable) {
        bool agents = false;
        for (auto& a : agents_) agents = agents || a.get();
        if (agents) world_.log().write("navigation: no walkable colliders in the scene; no mesh was built");
        return false;
    }

    float bmin[3] = {1e30f, 1e30f, 1e30f}, bmax[3] = {-1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < src.verts.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            bmin[k] = std::min(bmin[k], src.verts[i + static_cast<size_t>(k)]);
            bmax[k] = std::max(bmax[k], src.verts[i + static_cast<size_t>(k)]);
        }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.borderSize = cfg.walkableRadius + 3;
    // A layer is at most 255 cells wide, border included.
    cfg.tileSize = std::min(s.tileSize, 255 - 2 * cfg.borderSize);
    if (cfg.tileSize < 8 || cfg.walkableHeight < 3 || cfg.walkableHeight > 255) {
        world_.log().write("navigation: the agent does not fit the cell size; no mesh was built");
        return false;
    }
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;

    const float tcs = static_cast<float>(cfg.tileSize) * cfg.cs;
    const int tw = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tcs)));
    const int th = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tcs)));
    if (static_cast<long long>(tw) * th > 16384) {
        world_.log().write("navigation: the scene is too large for the cell size; no mesh was built");
        return false;
    }

    const uint64_t hash = sourceHash(s, cfg, src);
    NavBaked data;
    std::vector<std::vector<unsigned char>>& layers = data.layers;
    bool fromCache = false;
    if (!cacheFile.empty()) {
        std::string why;
        switch (readNavCache(cacheFile, hash, data, why)) {
            case NavCacheRead::Used:
                fromCache = true;
                for (auto& l : layers) {
                    dtTileCacheLayerHeader h;
                    std::memcpy(&h, l.data(), sizeof h);
                    if (h.tx < 0 || h.tx >= tw || h.ty < 0 || h.ty >= th || h.tlayer < 0 ||
                        h.tlayer >= kMaxLayersPerTile)
                        fromCache = false;
                }
                if (!fromCache) {
                    data = {};
                    world_.log().write("navigation: " + cacheFile.filename().string() +
                                       " is damaged (a tile outside the scene); the mesh was built again");
                }
                break;
            case NavCacheRead::Missing:
                break;
            case NavCacheRead::Stale:
            case NavCacheRead::Damaged:
                world_.log().write("navigation: " + why + "; the mesh was built again (fivedays bake writes it anew)");
                break;
        }
    }
    if (!fromCache) {
        // Tiles are independent: they are built on several threads, each into its own slot, and
        // joined in tile order, so the mesh is the same whatever the threads' timing.
        const int tiles = tw * th;
        std::vector<std::vector<std::vector<unsigned char>>> perTile(static_cast<size_t>(tiles));
        std::vector<char> tileOk(static_cast<size_t>(tiles), 1);
        inParallel(tiles, [&](int i) {
            thread_local std::vector<int> tileTris;
            thread_local std::vector<unsigned char> tileAreas;
            tileOk[static_cast<size_t>(i)] = buildTileLayers(cfg, src, bmin, bmax, i % tw, i / tw, tileTris, tileAreas,
                                                             perTile[static_cast<size_t>(i)]);
        });
        bool failed = std::find(tileOk.begin(), tileOk.end(), 0) != tileOk.end();
        for (auto& tile : perTile)
            for (auto& l : tile) layers.push_back(std::move(l));
        if (failed || layers.empty()) {
            world_.log().write(
                failed ? "navigation: Recast failed to build the mesh"
                       : "navigation: the walkable colliders leave no room for the agent; no mesh was built");
            return false;
        }
    }

    const int maxTiles = nextPow2(static_cast<int>(layers.size()));
    const int tileBits = std::min(ilog2(maxTiles), 14);
    const int polyBits = 22 - tileBits;

    dtTileCacheParams tcp{};
    std::copy(bmin, bmin + 3, tcp.orig);
    tcp.cs = cfg.cs;
    tcp.ch = cfg.ch;
    tcp.width = cfg.tileSize;
    tcp.height = cfg.tileSize;
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentClimb;
    tcp.maxSimplificationError = cfg.maxSimplificationError;
    tcp.maxTiles = maxTiles;
    tcp.maxObstacles = s.maxObstacles;

    dtNavMeshParams nmp{};
    std::copy(bmin, bmin + 3, nmp.orig);
    nmp.tileWidth = tcs;
    nmp.tileHeight = tcs;
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << polyBits;

    m.cache = dtAllocTileCache();
    m.mesh = dtAllocNavMesh();
    m.query = dtAllocNavMeshQuery();
    bool ok = m.cache && m.mesh && m.query &&
              dtStatusSucceed(m.cache->init(&tcp, &m.alloc, &m.compressor, &m.process)) &&
              dtStatusSucceed(m.mesh->init(&nmp));
    std::vector<dtCompressedTileRef> layerRefs(layers.size());
    for (size_t i = 0; ok && i < layers.size(); ++i) {
        // The tile cache owns what it is given and frees it with dtFree.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layers[i].size()), DT_ALLOC_PERM));
        ok = copy != nullptr;
        if (!ok) break;
        std::copy(layers[i].begin(), layers[i].end(), copy);
        ok = dtStatusSucceed(
            m.cache->addTile(copy, static_cast<int>(layers[i].size()), DT_COMPRESSEDTILE_FREE_DATA, &layerRefs[i]));
        if (!ok) dtFree(copy);
    }
    // The obstacles that carve from the start are given to the tile cache before the mesh tiles
    // are built, so that the tiles they touch are built carved with all the others, on several
    // threads, rather than built plain and then rebuilt one after another. The tile cache takes at
    // most kMaxObstacleRequests at once; with more, it rebuilds tiles between them, and the
    // obstacles are then carved the plain way, after the tiles.
    std::vector<const unsigned char*> carved;
    int carving = 0;
    for (auto& rec : m.obstacles)
        if (NavMeshObstacle* o = rec.obstacle.get(); o && o->carving && o->isActiveAndEnabled()) ++carving;
    const bool carveFirst = ok && !sequentialCarving_ && carving > 0 && carving <= kMaxObstacleRequests;
    if (carveFirst) {
        m.compressor.recording = &carved;
        syncObstacles();
        m.compressor.recording = nullptr;
    }
    ok = ok && buildMeshTiles(m, tw, th, layerRefs, carved, data);
    ok = ok && dtStatusSucceed(m.query->init(m.mesh, 2048));
    if (!ok) {
        m.destroy();
        world_.log().write("navigation: Detour failed to set up the mesh");
        return false;
    }
    fromBaked_ = fromCache;
    m.baked = std::move(data);
    m.bakedHash = hash;
    m.boundsMin = Vec3(bmin[0], bmin[1], bmin[2]) - Vec3(1);
    m.boundsMax = Vec3(bmax[0], bmax[1], bmax[2]) + Vec3(1);
    ++meshVersion_;
    if (!carveFirst) syncObstacles();
    return true;
}

NavPathStatus Navigation::calculatePath(Vec3 from, Vec3 to, NavPath& out, uint32_t areaMask) {
    out.corners.clear();
    out.status = NavPathStatus::Invalid;
    syncObstacles();
    if (!isBuilt()) return out.status;
    dtQueryFilter f = impl_->filterFor(areaMask);
    dtPolyRef start = 0;
    Vec3 s;
    if (!impl_->nearest(from, Vec3(2, settings_.agentHeight, 2), f, start, s)) return out.status;
    out.status = impl_->path(start, s, to, f, out.corners, settings_);
    return out.status;
}

bool Navigation::samplePosition(Vec3 point, float maxDistance, NavHit& out, uint32_t areaMask) {
    out = NavHit{};
    syncObstacles();
    if (!isBuilt() || !(maxDistance >= 0)) return false;
    dtQueryFilter f = impl_->filterFor(areaMask);
    dtPolyRef ref = 0;
    Vec3 p;
    if (!impl_->nearest(point, Vec3(maxDistance), f, ref, p)) return false;
    float d = distance(p, point);
    if (d > maxDistance) return false;
    out.hit = true;
    out.position = p;
    out.distance = d;
    return true;
}

void Navigation::addAgent(NavMeshAgent* a) {
    for (auto& r : agents_)
        if (r.get() == a) return;
    agents_.emplace_back(a);
}

void Navigation::addObstacle(NavMeshObstacle* o) {
    for (auto& r : impl_->obstacles)
        if (r.obstacle.get() == o) return;
    Impl::ObstacleRec rec;
    rec.obstacle = o;
    impl_->obstacles.push_back(rec);
}

int Navigation::carvedObstacleCount() const {
    int n = 0;
    for (auto& r : impl_->obstacles) n += r.ref != 0;
    return n;
}

namespace {
// Far enough apart to cut again: the centre or a corner moved by more than the threshold.
bool movedBeyond(const NavMeshObstacle::WorldShape& a, const NavMeshObstacle::WorldShape& b, float threshold) {
    if (a.shape != b.shape) return true;
    if (distance(a.center, b.center) > threshold) return true;
    if (glm::length(a.halfExtents - b.halfExtents) > threshold) return true;
    float reach = std::sqrt(a.halfExtents.x * a.halfExtents.x + a.halfExtents.z * a.halfExtents.z);
    float dyaw = std::abs(std::remainder(a.yaw - b.yaw, 2 * kPi));
    return dyaw * reach > threshold;
}
}  // namespace

void Navigation::syncObstacles() {
    Impl& m = *impl_;
    bool changed = false;
    const float r = settings_.agentRadius, climb = settings_.agentClimb;
    auto remove = [&](Impl::ObstacleRec& rec) {
        if (!rec.ref) return;
        dtStatus st = m.cache->removeObstacle(rec.ref);
        if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
            m.flush();
            st = m.cache->removeObstacle(rec.ref);
        }
        rec.ref = 0;
        changed = true;
    };
    for (size_t i = 0; i < m.obstacles.size();) {
        Impl::ObstacleRec& rec = m.obstacles[i];
        NavMeshObstacle* o = rec.obstacle.get();
        bool want = o && m.cache && o->carving && o->isActiveAndEnabled();
        if (!want) {
            if (m.cache) remove(rec);
            rec.ref = 0;
            rec.key = {};
            if (!o) {
                m.obstacles.erase(m.obstacles.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ++i;
            continue;
        }
        Impl::ObstacleKey key{o->transform().version(), o->shape, o->center, o->size, o->radius, o->height};
        if (rec.ref && key == rec.key) {
            ++i;
            continue;
        }
        rec.key = key;
        NavMeshObstacle::WorldShape ws = o->worldShape();
        if (rec.ref && !movedBeyond(ws, rec.shape, std::max(0.0f, o->moveThreshold))) {
            ++i;
            continue;
        }
        remove(rec);
        // Widened by the agent radius (the mesh is already shrunk by it at the walls) and reaching
        // a step below its base, so that it cuts the floor it stands on.
        dtObstacleRef ref = 0;
        dtStatus st;
        auto add = [&] {
            if (ws.shape == NavObstacleShape::Box) {
                Vec3 c = ws.center - Vec3(0, climb * 0.5f, 0);
                Vec3 h = ws.halfExtents + Vec3(r, climb * 0.5f, r);
                return m.cache->addBoxObstacle(&c.x, &h.x, ws.yaw, &ref);
            }
            Vec3 base = ws.center - Vec3(0, ws.halfExtents.y + climb, 0);
            return m.cache->addObstacle(&base.x, ws.halfExtents.x + r, 2 * ws.halfExtents.y + climb, &ref);
        };
        st = add();
        if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
            m.flush();
            st = add();
        }
        if (dtStatusFailed(st) || !ref) {
            if (!rec.failed)
                world_.log().write("navigation: too many carving obstacles; \"" + o->gameObject().path() +
                                   "\" does not carve (raise navigation.maxObstacles)");
            rec.failed = true;
            rec.key = {};
        } else {
            rec.ref = ref;
            rec.shape = ws;
            changed = true;
        }
        ++i;
    }
    if (changed) {
        m.flush();
        ++meshVersion_;
    }
}

void Navigation::fixedStep(float dt) {
    syncObstacles();
    for (size_t i = 0; i < agents_.size();) {
        NavMeshAgent* a = agents_[i].get();
        if (!a) {
            agents_.erase(agents_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (a->isActiveAndEnabled()) a->step(*this, dt);
        ++i;
    }
}

void Navigation::sceneUnloading() { clear(); }

void Navigation::sceneLoaded(const std::string& name) { build(bakedMeshFile(name)); }

std::filesystem::path Navigation::bakedMeshFile(const std::string& scene) const {
    if (bakedFolder_.empty() || scene.empty()) return {};
    return bakedFolder_ / scene / kNavCacheFileName;
}

bool Navigation::bake(const std::filesystem::path& file, std::string& error) {
    if (!rebuild()) {
        error = "the scene has no navigation mesh";
        return false;
    }
    return writeNavCache(file, impl_->bakedHash, impl_->baked, error);
}

// ---------------------------------------------------------------- installation

void installNavigation(World& w, Project* project) {
    NavSettings s;
    if (project && project->config().is_object() && project->config().contains("navigation")) {
        for (auto& e : readNavSettings(project->config().at("navigation"), s))
            w.log().write("project.json: " + e + "; the default is used");
    }
    auto& nav = w.addSystem<Navigation>(w, s);
    if (project) nav.setBakedMeshFolder(project->dir() / "scenes");
}

}  // namespace engine
