// The places that a slot writes an image's bytes to and reads them from. Each moves all the bytes or answers false.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/tpal/file.h"
#include "platform/tpal/temp_file_cipher.h"

/// Writes into a block of memory that it does not own.
class TavroMemoryStream {
public:
    explicit TavroMemoryStream(std::span<std::uint8_t> buffer) noexcept : room_(buffer) {}

    /// Copies what fits.
    bool write(std::span<std::uint8_t const> bytes) noexcept;

private:
    std::span<std::uint8_t> room_;
};

/// An open temporary file, whose content is encrypted when it is given a cipher.
class TavroFilebuf {
public:
    using Cipher = std::optional<tavro::pal::TempFileCipher>;

protected:
    TavroFilebuf(std::filesystem::path const& path, tavro::pal::File::Mode mode, Cipher const& cipher) noexcept
        : file_(path, mode), cipher_(cipher) {}

    tavro::pal::File file_;
    Cipher cipher_;
};

class CReadFilebuf : public TavroFilebuf {
public:
    CReadFilebuf(std::filesystem::path const& path, Cipher const& cipher) noexcept
        : TavroFilebuf(path, tavro::pal::File::Mode::Read, cipher) {}

    bool read(std::span<std::uint8_t> bytes);
};

/// Replaces the content of a file that exists.
class CWriteFilebuf : public TavroFilebuf {
public:
    CWriteFilebuf(std::filesystem::path const& path, Cipher const& cipher) noexcept
        : TavroFilebuf(path, tavro::pal::File::Mode::Overwrite, cipher) {}

    bool write(std::span<std::uint8_t const> bytes);
    bool close() noexcept { return file_.close(); }
};
