/*
 * Returns a cached asset or makes it with the maker of its kind; a failed attempt is not cached,
 * so the next lookup tries again.
 */
#include "engine/scene/assets.h"

namespace engine {

std::shared_ptr<const void> AssetStore::find(std::type_index t, std::string_view name, std::string* error) {
    auto key = std::make_pair(t, std::string(name));
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    auto m = makers_.find(t);
    // An unregistered kind returns null and leaves `error` untouched.
    if (m == makers_.end()) return nullptr;
    std::string err;
    auto a = m->second(key.second, err);
    if (!a) {
        if (error) *error = err;
        return nullptr;
    }
    cache_[key] = a;
    return a;
}

}  // namespace engine
