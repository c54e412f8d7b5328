/*
 * Stamps times and appends JSON entries as single lines to a file of limited size. `Append` turns
 * an entry into text and absorbs file errors, while `Write` makes room and puts the line on file.
 */
#include "platform/services/journal.hpp"

#include "engine/core/globals.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <utility>

namespace Platform {

namespace fs = std::filesystem;

std::string TimeStamp() {
    return fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)));
}

Journal::Journal(std::string_view fileName) : _path(Engine::Global<Engine::DataFolder>().PathOf(fileName)) {}

void Journal::Append(const nlohmann::ordered_json& entry) {
    if (_path.empty()) {
        return;
    }
    try {
        // Invalid UTF-8 is replaced, since the default handler would throw an exception that the
        // catch below does not take.
        Write(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        _isFailing = false;
    } catch (const std::system_error& error) {
        if (!std::exchange(_isFailing, true)) {
            Engine::Log::Warning(fmt::format("{} cannot be written: {}", _path, error.code().message()));
        }
    }
}

void Journal::Write(const std::string& line) const {
    // Checked before the rename, so an oversized line does not push out the older file.
    if (line.size() > LargestFile) {
        throw std::system_error(std::make_error_code(std::errc::file_too_large));
    }
    if (!fs::exists(_path)) {
        fs::create_directories(fs::path(_path).parent_path());
    } else if (fs::file_size(_path) + line.size() > LargestFile) {
        // With 262,000 bytes on file, a line of 200 would pass the limit of 262,144, so the file
        // moves aside and the append below starts a new one.
        fs::rename(_path, _path + ".old");
    }
    // The flush brings a failed write to light here, while `errno` can still tell the reason.
    if (!(std::ofstream(_path, std::ios::app) << line << std::flush)) {
        throw std::system_error(errno, std::generic_category());
    }
}

} // namespace Platform
