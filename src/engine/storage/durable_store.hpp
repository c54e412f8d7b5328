#pragma once

#include "engine/storage/stored_fields.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// Typed values by key, kept in one JSON file. A value is of any type that `StoredFields` carries.
///
/// After a crash or a failed write the file holds the old state or the new one. One that cannot be read is set aside as
/// `<file>.damaged-N`, and its last good copy, `<file>.backup`, takes its place. Nothing here throws: a failed write is
/// logged and reported, the values stay in memory, and the next write tries again.
class DurableStore {
public:
    /// Opens the file of that name in `Global<DataFolder>()`. Keep one store to a file.
    explicit DurableStore(std::string_view fileName);
    ~DurableStore();

    /// The value of `key`, or `fallback` when it is absent or of another kind. Of a record, each field that cannot be
    /// read keeps the value that it has in `fallback`.
    template <class T>
    T Load(std::string_view key, T fallback) const {
        StoredFields::Reading (*_values)(key, fallback);
        return fallback;
    }
    std::string Load(std::string_view key, const char* fallback) const { return Load(key, std::string(fallback)); }

    /// Changes the value in memory only, until the next `Flush`, `Save` or `Delete`.
    template <class T>
    void Set(std::string_view key, T value) {
        StoredFields::Writing (*_values)(key, value);
    }
    void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }

    /// Sets the value and tells whether it has reached the disk.
    template <class T>
    bool Save(std::string_view key, T value) {
        Set(key, std::move(value));
        return Flush();
    }

    bool Contains(std::string_view key) const;

    /// Removes the key and tells whether that has reached the disk.
    bool Delete(std::string_view key);

    /// Writes whatever the file does not hold yet, and tells whether it now holds everything.
    bool Flush();

private:
    /// For when the file itself is missing or unreadable.
    void Recover(bool hasBackup);
    void Write(const std::string& text);
    void WriteBackup(const std::string& text);
    std::string Text() const;

    /// Empty for a store that lives in memory alone.
    std::string _path;
    std::unique_ptr<nlohmann::json> _values;
    /// What the file is known to say; empty when that is not known.
    std::string _writtenText;
    /// An unreadable file still stands at the path, and must not be written over.
    bool _isPathTaken = false;
    /// The same for the last good copy.
    bool _isBackupPathTaken = false;
};

} // namespace Engine
