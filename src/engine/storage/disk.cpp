/*
 * Carries out single file operations through POSIX calls and `std::filesystem`, and turns failed
 * system calls into exceptions.
 */
#include "engine/storage/disk.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

// 8 shifted by 20 bits is 8,388,608 bytes; a file of exactly that size is still read.
constexpr std::uintmax_t LargestFile = std::uintmax_t{8} << 20;

/// Passes on the result of a system call, unless it reports a failure.
template <class Result>
Result Checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

class OpenFile {
public:
    // When opening fails, the throw leaves the object unconstructed, so its destructor never
    // closes an invalid descriptor.
    OpenFile(const std::string& path, int flags) : Descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(Descriptor); }

    const int Descriptor;
};

} // namespace

bool Disk::Exists(const std::string& path) {
    std::error_code ignored;
    // Links are not followed, so one that points nowhere still counts as existing. When the status
    // cannot be determined, the answer is false.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string Disk::Read(const std::string& path) {
    // Only an ordinary file has a size, so a pipe that would block for ever is turned away here.
    const std::uintmax_t size = std::filesystem::file_size(path);
    if (size > LargestFile) {
        throw std::system_error(std::make_error_code(std::errc::file_too_large));
    }
    const OpenFile file(path, O_RDONLY);
    std::string text(size, '\0');
    std::size_t filled = 0;
    // One call may return less than was asked for, so reading goes on until 0, which means the end
    // of the file or a full buffer. A file that shrank meanwhile is cut to `filled` below.
    while (const ssize_t count = Checked(read(file.Descriptor, text.data() + filled, text.size() - filled))) {
        filled += count;
    }
    text.resize(filled);
    return text;
}

void Disk::MakeFolder(const std::string& path) {
    std::filesystem::create_directories(path);
}

void Disk::Write(const std::string& path, std::string_view text) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) {
        // A call may take only part: if 6 of 10 bytes are written, the next call offers the last
        // 4.
        text.remove_prefix(Checked(write(file.Descriptor, text.data(), text.size())));
    }
}

void Disk::Sync(const std::string& path) {
    // Opening for reading only also works on a folder, which has to be synced to make a rename
    // last.
    const OpenFile file(path, O_RDONLY);
    Checked(fsync(file.Descriptor));
}

void Disk::Rename(const std::string& from, const std::string& to) {
    std::filesystem::rename(from, to);
}

} // namespace Engine
