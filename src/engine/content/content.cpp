/*
 * Indexes the content folders by file name, turns files into shared records and keeps the assets
 * made from them. AddFolder has to run before a file can be found. LoadRecord drives ReadRecord,
 * which parses a file and reads its fields; a field that names another shared record comes back
 * into LoadRecord, so reading is recursive while `_isReadingRecords` is set. Records stand in
 * `_records` in the order they were made, which decides how they are enabled, rolled back and
 * ended.
 */
#include "engine/content/content.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/log.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A shared record can name other shared records, and no object.
class SharedRecordContext final : public ReadContext {
public:
    explicit SharedRecordContext(std::string_view name) : _name(name) {}

    std::string Subject() const override { return fmt::format("record '{}'", _name); }
    GameObject& FindObject(const Field& field, std::string_view /*path*/) override {
        field.Fail("a record that points at an object must be written inside that object's scene");
    }
    // Sends GetRecord on to the content files, since a shared record belongs to no scene with
    // records of its own.
    Record* FindLocalRecord(std::string_view /*name*/) override { return nullptr; }
    void Keep(std::unique_ptr<Record> record) override { Global<Content>().Keep(std::move(record)); }

private:
    std::string_view _name;
};

} // namespace

std::string ContentFile::Read() const {
    const std::ifstream stream(Path, std::ios::binary);
    if (!stream) {
        throw ContentError(fmt::format("{}: the file cannot be read", Path));
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Content::AddFolder(const std::string& folder) {
    std::map<std::string, ContentFile> files;
    try {
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || path.filename().string().starts_with('.')) {
                continue;
            }
            // The key keeps the extension, so `Door.yaml` and `Door.svg` can stand side by side,
            // while two `Door.yaml` in different subfolders clash.
            if (const auto [other, isNew] = files.emplace(path.filename(), ContentFile{path.stem(), path}); !isNew) {
                throw ContentError(fmt::format("{}: {} has the same name", path.string(), other->second.Path));
            }
        }
    } catch (const fs::filesystem_error& error) {
        throw ContentError(fmt::format("{}: the content folder cannot be read: {}", folder, error.code().message()));
    }
    // merge moves over only the names that `files` lacks, so the new folder wins. Nothing in
    // `_files` changes before this point, and a folder that throws leaves the earlier ones as they
    // were.
    files.merge(_files);
    _files = std::move(files);
}

bool Content::Has(std::string_view name, std::string_view extension) const {
    return _files.contains(std::string(name).append(extension));
}

const ContentFile& Content::File(std::string_view name, std::string_view extension) const {
    const auto found = _files.find(std::string(name).append(extension));
    if (found == _files.end()) {
        throw ContentError(fmt::format("{}{}: there is no such file in the content", name, extension));
    }
    return found->second;
}

std::vector<ContentFile> Content::Files(std::string_view extension) const {
    std::vector<ContentFile> files;
    for (const auto& [name, file] : _files) {
        if (name.ends_with(extension)) {
            files.push_back(file);
        }
    }
    return files;
}

std::shared_ptr<const void> Content::Use(const std::string& key) {
    const auto found = _assets.find(key);
    if (found == _assets.end()) {
        return nullptr;
    }
    found->second.LastUse = _loadCount;
    return found->second.Asset;
}

Record& Content::LoadRecord(std::string_view name) {
    // ForgetRecordsFrom leaves names in the map, so the reference has to be tested as well as the
    // entry.
    if (const auto found = _recordsByName.find(name); found != _recordsByName.end() && found->second) {
        return *found->second;
    }
    if (_isReadingRecords) {
        return ReadRecord(name);
    }

    // Records may name each other in a circle, so all that this one brings in stand or fall with it.
    const std::size_t first = _records.size();
    _isReadingRecords = true;
    try {
        Record& record = ReadRecord(name);
        _isReadingRecords = false;
        // A record comes after the one that first brought it in, so going backwards enables B
        // before A when A names B. The index stays valid if OnEnable makes `_records` grow.
        for (std::size_t i = _records.size(); i-- > first;) {
            _records[i]->OnEnable();
        }
        return record;
    } catch (...) {
        _isReadingRecords = false;
        ForgetRecordsFrom(first);
        throw;
    }
}

Record& Content::ReadRecord(std::string_view name) {
    const ContentFile& file = File(name);
    const Node node = ParseYaml(file.Read(), file.Path);
    SharedRecordContext context(name);
    const Field field(node, context);
    Record& record = field.MakeRecord(typeid(Record));
    record.SetName(file.Name);
    // Entered before its fields are read: if A names B and B names A, the second LoadRecord of A
    // finds this half-read record instead of reading forever.
    _recordsByName[file.Name] = &record;
    ReadFields(field, record);
    return record;
}

void Content::ForgetRecordsFrom(std::size_t first) {
    while (_records.size() > first) {
        _records.pop_back();
    }
}

void Content::ReleaseUnused() {
    std::erase_if(_assets, [this](const auto& entry) {
        return entry.second.Asset.use_count() == 1 && entry.second.LastUse < _loadCount;
    });
}

void Content::Clear() {
    // Every record has its turn here before the first one is destroyed, so they can still reach
    // each other in OnDisable.
    for (const auto& record : _records) {
        Guarded([&] { record->OnDisable(); }, record.get());
    }
    ForgetRecordsFrom(0);
    _assets.clear();
}

} // namespace Engine
