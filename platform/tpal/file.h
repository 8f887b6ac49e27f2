// Byte files whose every failure is a false result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace tavro::pal {

/// An open file, read or written from its start. Every operation fails on a file that could not be opened.
class File {
public:
    enum class Mode {
        Read,
        Overwrite,      ///< Empties a file that exists; never creates one.
        Create,         ///< Fails when the name is taken.
        CreatePrivate,  ///< The same, and only the user has access.
    };

    File(std::filesystem::path const& path, Mode mode) noexcept;
    File(File const&) = delete;
    File& operator=(File const&) = delete;
    ~File() { close(); }

    bool isOpen() const noexcept { return descriptor_ >= 0; }
    /// The number of bytes read or written so far.
    std::uint64_t position() const noexcept { return position_; }

    /// True only when all of `bytes` was filled.
    bool read(std::span<std::uint8_t> bytes) noexcept;
    /// True only when all of `bytes` was written. Reaching the process's limit on file sizes raises no signal.
    bool write(std::span<std::uint8_t const> bytes) noexcept;
    /// Some file systems report a failed write only here.
    bool close() noexcept;

private:
    int descriptor_;
    std::uint64_t position_ = 0;
};

/// Gives the file this content or, on failure, leaves it as it was.
bool replaceFile(std::filesystem::path const& path, std::span<std::uint8_t const> content);

}  // namespace tavro::pal
