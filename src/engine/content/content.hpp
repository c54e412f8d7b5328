#pragma once

#include "engine/content/asset.hpp"
#include "engine/content/node.hpp"
#include "engine/content/record.hpp"
#include "engine/core/globals.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The authored files, found by name whatever their folder, and what has been made of them. Reached as
/// `Global<Content>()`. Whatever cannot be loaded throws a `ContentError`.
class Content {
public:
    static constexpr std::string_view YamlExtension = ".yaml";

    /// Adds every file below `folder`; each replaces the one of its name from an earlier folder.
    void AddFolder(const std::string& folder);

    bool Has(std::string_view name, std::string_view extension = YamlExtension) const;
    const ContentFile& File(std::string_view name, std::string_view extension = YamlExtension) const;
    /// Every file with that extension, by name.
    std::vector<ContentFile> Files(std::string_view extension = YamlExtension) const;

    template <class T>
    Asset<T> Load(std::string_view name) {
        const ContentFile& file = File(name, T::Extension);
        return Cached<T>(file.Path, [&] { return std::make_shared<const T>(file); });
    }

    /// The asset under `key`, which `make` makes only if it is not held already.
    template <class T, class Make>
    Asset<T> Cached(const std::string& key, Make make) {
        std::shared_ptr<const void> asset = Use(key);
        if (!asset) {
            asset = make();
            _assets[key] = {asset, _loadCount};
        }
        return std::static_pointer_cast<const T>(asset);
    }

    /// The shared record of that name, loaded at first use.
    Record& LoadRecord(std::string_view name);

    /// The shared `T` that a path such as "Data/Settings" ends in; missing when there is none.
    template <class T>
    Ref<T> FindRecord(std::string_view path) {
        const std::string_view name = path.substr(path.rfind('/') + 1);
        return Has(name) ? dynamic_cast<T*>(&LoadRecord(name)) : nullptr;
    }

    /// Takes over a record that was written inside a shared one.
    void Keep(std::unique_ptr<Record> record) { _records.push_back(std::move(record)); }

    void BeginSceneLoad() { ++_loadCount; }
    /// Frees the assets that nothing holds. Those used since the latest scene began to load stay, so that loading it
    /// again reads nothing.
    void ReleaseUnused();
    /// Ends all records and lets go of all assets.
    void Clear();

private:
    struct CachedAsset {
        std::shared_ptr<const void> Asset;
        int LastUse = 0;
    };

    std::shared_ptr<const void> Use(const std::string& key);
    Record& ReadRecord(std::string_view name);
    void ForgetRecordsFrom(std::size_t first);

    std::map<std::string, ContentFile> _files;
    std::map<std::string, CachedAsset> _assets;
    int _loadCount = 0;
    std::vector<std::unique_ptr<Record>> _records;
    std::map<std::string, Ref<Record>, std::less<>> _recordsByName;
    bool _isReadingRecords = false;
};

} // namespace Engine
