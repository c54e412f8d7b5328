#include "engine/storage/durable_store.hpp"

#include "engine/core/globals.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/json_object.hpp"

#include <system_error>

namespace Engine {
namespace {

std::string BackupOf(const std::string& path) {
    return path + ".backup";
}

/// The copy is not synced: whatever a power cut does to it, the file itself is whole by now.
void WriteBackup(const std::string& path, const std::string& text) {
    try {
        Global<Disk>().Write(path + ".new", text);
        Global<Disk>().Rename(path + ".new", BackupOf(path));
    } catch (const std::system_error& failure) {
        Log::Warning(fmt::format("Could not write {}: {}.", BackupOf(path), failure.code().message()));
    }
}

} // namespace

DurableStore::DurableStore(std::string_view fileName)
    : _path(Global<DataFolder>().PathOf(fileName)),
      _values(std::make_unique<nlohmann::json>(nlohmann::json::value_t::object)) {
    if (_path.empty()) {
        return;
    }
    if (ReadFrom(_path)) {
        _writtenText = Text();
    } else {
        Recover();
    }
}

DurableStore::~DurableStore() = default;

bool DurableStore::Contains(std::string_view key) const {
    return _values->contains(key);
}

bool DurableStore::Delete(std::string_view key) {
    _values->erase(key);
    return Flush();
}

bool DurableStore::Flush() {
    std::string text = Text();
    if (_path.empty() || text == _writtenText) {
        return true;
    }
    _writtenText.clear();
    try {
        Write(text);
    } catch (const std::system_error& failure) {
        Log::Error(fmt::format("Could not write {}: {}.", _path, failure.code().message()));
        return false;
    }
    WriteBackup(_path, text);
    _writtenText = std::move(text);
    return true;
}

bool DurableStore::ReadFrom(const std::string& path) {
    try {
        std::optional<nlohmann::json> values = ParseJsonObject(Global<Disk>().Read(path));
        if (values) {
            *_values = std::move(*values);
        }
        return values.has_value();
    } catch (const std::system_error&) {
        return false;
    }
}

void DurableStore::Recover() {
    _isPathTaken = Global<Disk>().Exists(_path);
    const bool hasBackup = ReadFrom(BackupOf(_path));
    if (!_isPathTaken && !hasBackup) {
        return;
    }
    std::string trouble = "is missing";
    if (_isPathTaken) {
        try {
            trouble = "cannot be read and was set aside as " + SetAside();
        } catch (const std::system_error& failure) {
            trouble = fmt::format("can be neither read nor set aside ({})", failure.code().message());
        }
    }
    Log::Warning(fmt::format("{} {}; {}.", _path, trouble, hasBackup ? "using its last good copy" : "starting afresh"));
    if (hasBackup && !_isPathTaken) {
        Flush();
    }
}

std::string DurableStore::SetAside() {
    Disk& disk = Global<Disk>();
    for (int number = 1;; ++number) {
        if (std::string aside = fmt::format("{}.damaged-{}", _path, number); !disk.Exists(aside)) {
            disk.Rename(_path, aside);
            _isPathTaken = false;
            return aside;
        }
    }
}

void DurableStore::Write(const std::string& text) {
    Disk& disk = Global<Disk>();
    if (_isPathTaken && disk.Exists(_path)) {
        SetAside();
    }
    _isPathTaken = false;
    const std::string folder = _path.substr(0, _path.rfind('/') + 1);
    const std::string beside = _path + ".new";
    disk.MakeFolder(folder);
    disk.Write(beside, text);
    disk.Sync(beside);
    disk.Rename(beside, _path);
    disk.Sync(folder);
}

std::string DurableStore::Text() const {
    return _values->dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

} // namespace Engine
