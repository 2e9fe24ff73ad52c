#pragma once
// Shared assets by kind and name (clips, sounds, textures, materials...). Each module registers
// how its kind is found; the store caches what it found.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

class AssetStore {
public:
    // Makes the asset `name` of a kind, or returns nullptr (with a reason in `error`) when there
    // is none.
    using Maker = std::function<std::shared_ptr<const void>(const std::string& name, std::string& error)>;

    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }

    template <class T>
    void addKind(std::function<std::shared_ptr<const T>(const std::string&, std::string&)> make) {
        makers_[typeid(T)] = [make](const std::string& n, std::string& e) -> std::shared_ptr<const void> {
            return make(n, e);
        };
    }
    bool hasKind(std::type_index t) const { return makers_.count(t) != 0; }

    std::shared_ptr<const void> find(std::type_index t, std::string_view name, std::string* error = nullptr);
    template <class T>
    std::shared_ptr<const T> get(std::string_view name) {
        return std::static_pointer_cast<const T>(find(typeid(T), name));
    }
    // Puts an asset in directly (tests, assets made in code).
    template <class T>
    void put(const std::string& name, std::shared_ptr<const T> a) {
        cache_[{typeid(T), name}] = std::move(a);
    }
    void clearCache() { cache_.clear(); }

private:
    std::filesystem::path root_;
    std::unordered_map<std::type_index, Maker> makers_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

}  // namespace engine
