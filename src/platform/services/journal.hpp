#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

/// Wall-clock time in UTC, as in "2026-01-31T08:05:00Z".
std::string TimeStamp();

/// A file of JSON lines in the data folder. When it is full it becomes `<file>.old`, in place of the one before.
class Journal {
public:
    /// In bytes.
    static constexpr std::size_t LargestFile = std::size_t{256} << 10;

    explicit Journal(std::string_view fileName);

    /// Does not wait for the disk. An entry that cannot be written is lost, with one warning until a write works again.
    void Append(const nlohmann::ordered_json& entry);

private:
    void Write(const std::string& line) const;

    /// Empty when there is no data folder.
    std::string _path;
    bool _isFailing = false;
};

} // namespace Platform
