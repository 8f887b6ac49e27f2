/*
 * Reads and writes byte ranges through POSIX descriptors, and replaces whole files. File keeps the
 * descriptor and a running position, and transferAll moves the bytes in both directions. For a
 * regular file, replaceFile writes a draft beside the target and renames it only after write and
 * close have succeeded, so readers find either the old content or the new.
 */
#include "platform/tpal/file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

namespace tavro::pal {
namespace {

int openDescriptor(char const* path, File::Mode mode) noexcept {
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    switch (mode) {
        case File::Mode::Read: return open(path, O_RDONLY | O_CLOEXEC);
        case File::Mode::Overwrite: return open(path, O_WRONLY | O_TRUNC | O_CLOEXEC);
        case File::Mode::Create: return open(path, kCreate, DEFFILEMODE);
        case File::Mode::CreatePrivate: return open(path, kCreate, S_IRUSR | S_IWUSR);
    }
    return -1;
}

/// Writing past the limit would end the process with SIGXFSZ.
bool isAllowedFileSize(std::uint64_t size) noexcept {
    rlimit limit;
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || size <= limit.rlim_cur;
}

/// Repeats a `read` or `write` call until it has moved all the bytes.
template <class Byte, class Call>
bool transferAll(Call call, int descriptor, std::span<Byte> bytes, std::uint64_t& position) noexcept {
    while (!bytes.empty()) {
        // One call may move fewer bytes than asked: if 60 of 100 go through, the next asks for 40.
        // Zero, as at the end of a file, counts as failure.
        auto const moved = call(descriptor, bytes.data(), bytes.size());
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        position += moved;
        bytes = bytes.subspan(moved);
    }
    return true;
}

}  // namespace

File::File(std::filesystem::path const& path, Mode mode) noexcept : descriptor_(openDescriptor(path.c_str(), mode)) {}

bool File::read(std::span<std::uint8_t> bytes) noexcept {
    return isOpen() && transferAll(::read, descriptor_, bytes, position_);
}

bool File::write(std::span<std::uint8_t const> bytes) noexcept {
    return isOpen() && isAllowedFileSize(position_ + bytes.size()) &&
           transferAll(::write, descriptor_, bytes, position_);
}

// The descriptor is given up before the result is known, so the destructor cannot close the same
// number again. A second call gives false.
bool File::close() noexcept { return isOpen() && ::close(std::exchange(descriptor_, -1)) == 0; }

bool replaceFile(std::filesystem::path const& path, std::span<std::uint8_t const> content) {
    struct stat existing;
    bool const exists = stat(path.c_str(), &existing) == 0;
    // Renaming needs rights to the folder alone, so a write-protected file has to be refused here.
    if (exists && access(path.c_str(), W_OK) != 0) return false;
    if (exists && !S_ISREG(existing.st_mode)) {  // A device or a pipe is written to, not replaced.
        File device(path, File::Mode::Overwrite);
        return device.write(content) && device.close();
    }

    static constinit std::atomic<std::uint64_t> drafts = 0;
    // In the target's folder, because rename cannot cross file systems. Process id and counter
    // keep concurrent drafts apart.
    auto const draftPath = path.parent_path() / (".tavro-" + std::to_string(getpid()) + '-' + std::to_string(++drafts));
    File draft(draftPath, File::Mode::Create);
    if (!draft.isOpen()) return false;
    // Otherwise the new file would have default permissions in place of the old one's.
    if (exists) chmod(draftPath.c_str(), existing.st_mode & ACCESSPERMS);
    if (draft.write(content) && draft.close() && std::rename(draftPath.c_str(), path.c_str()) == 0) return true;
    unlink(draftPath.c_str());
    return false;
}

}  // namespace tavro::pal
