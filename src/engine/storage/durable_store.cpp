/*
 * Keeps JSON values in memory and replaces their file as a whole whenever the text differs from
 * what was last written. Opening reads the file and falls back on the backup, and an unreadable
 * file is moved aside before anything takes its name. A flush writes the main file first and the
 * backup after it, so a failure in the second leaves the first intact.
 */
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

std::optional<nlohmann::json> ReadValues(const std::string& path) {
    try {
        return ParseJsonObject(Global<Disk>().Read(path));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

/// Returns the file's new name.
std::string SetAside(const std::string& path) {
    Disk& disk = Global<Disk>();
    // Takes the first free number, so earlier damaged files are kept: with 1 and 2 in use, the
    // next is 3.
    for (int number = 1;; ++number) {
        if (std::string aside = fmt::format("{}.damaged-{}", path, number); !disk.Exists(aside)) {
            disk.Rename(path, aside);
            return aside;
        }
    }
}

} // namespace

DurableStore::DurableStore(std::string_view fileName)
    : _path(Global<DataFolder>().PathOf(fileName)),
      _values(std::make_unique<nlohmann::json>(nlohmann::json::value_t::object)) {
    if (_path.empty()) {
        return;
    }
    std::optional<nlohmann::json> backup = ReadValues(BackupOf(_path));
    // Tells an unreadable backup from a missing one. It is only noted here and is moved when the
    // next copy is written.
    _isBackupPathTaken = !backup && Global<Disk>().Exists(BackupOf(_path));
    if (std::optional<nlohmann::json> values = ReadValues(_path)) {
        *_values = std::move(*values);
        // Uses the values' own formatting, not the bytes read, so a file that differs only in
        // layout is not rewritten.
        _writtenText = Text();
        return;
    }
    if (backup) {
        *_values = std::move(*backup);
    }
    Recover(backup.has_value());
}

DurableStore::~DurableStore() = default;

bool DurableStore::Contains(std::string_view key) const {
    return _values->contains(key);
}

bool DurableStore::Delete(std::string_view key) {
    // Removing an absent key changes nothing, but the flush still writes changes that are pending
    // from `Set`.
    _values->erase(key);
    return Flush();
}

bool DurableStore::Flush() {
    std::string text = Text();
    if (_path.empty() || text == _writtenText) {
        return true;
    }
    // A failure can come after the rename, leaving it unknown which text the file holds. Without
    // this, going back to the old values would match the old text and skip a needed write.
    _writtenText.clear();
    try {
        Write(text);
    } catch (const std::system_error& failure) {
        Log::Error(fmt::format("Could not write {}: {}.", _path, failure.code().message()));
        return false;
    }
    WriteBackup(text);
    _writtenText = std::move(text);
    return true;
}

void DurableStore::Recover(bool hasBackup) {
    _isPathTaken = Global<Disk>().Exists(_path);
    // With neither file nor backup this is a first use, so nothing is logged or written.
    if (!_isPathTaken && !hasBackup) {
        return;
    }
    std::string trouble = "is missing";
    if (_isPathTaken) {
        try {
            trouble = "cannot be read and was set aside as " + SetAside(_path);
            _isPathTaken = false;
        } catch (const std::system_error& failure) {
            trouble = fmt::format("can be neither read nor set aside ({})", failure.code().message());
        }
    }
    Log::Warning(fmt::format("{} {}; {}.", _path, trouble, hasBackup ? "using its last good copy" : "starting afresh"));
    // If the unreadable file could not be moved, the values stay in memory and a later flush tries
    // again.
    if (hasBackup && !_isPathTaken) {
        Flush();
    }
}

void DurableStore::Write(const std::string& text) {
    Disk& disk = Global<Disk>();
    // If moving it throws here, the flag stays set and nothing is written over the file.
    if (_isPathTaken && disk.Exists(_path)) {
        SetAside(_path);
    }
    _isPathTaken = false;
    // Keeps the trailing slash: `/data/device.json` gives `/data/`.
    const std::string folder = _path.substr(0, _path.rfind('/') + 1);
    const std::string beside = _path + ".new";
    disk.MakeFolder(folder);
    disk.Write(beside, text);
    // The text must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file. Syncing the folder afterwards makes the rename itself last.
    disk.Sync(beside);
    disk.Rename(beside, _path);
    disk.Sync(folder);
}

// The copy is not synced: whatever a power cut does to it, the file itself is whole by now.
void DurableStore::WriteBackup(const std::string& text) {
    Disk& disk = Global<Disk>();
    const std::string backup = BackupOf(_path);
    try {
        if (_isBackupPathTaken && disk.Exists(backup)) {
            Log::Warning(fmt::format("{} cannot be read and was set aside as {}.", backup, SetAside(backup)));
        }
        _isBackupPathTaken = false;
        disk.Write(_path + ".new", text);
        disk.Rename(_path + ".new", backup);
    } catch (const std::system_error& failure) {
        // Only logged: the main file is already written, so `Flush` still reports success.
        Log::Warning(fmt::format("Could not write {}: {}.", backup, failure.code().message()));
    }
}

std::string DurableStore::Text() const {
    // Invalid UTF-8 is replaced in the output; the library's default would throw.
    return _values->dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

} // namespace Engine
