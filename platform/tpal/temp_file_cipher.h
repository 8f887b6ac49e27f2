#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tavro::pal {

/// Encrypts one temporary file with XChaCha20. The key is random, belongs to the process and never leaves its memory.
/// The nonce is random too and belongs to this object, so other content needs another object.
class TempFileCipher {
public:
    /// Throws `std::runtime_error` when the system has no source of randomness.
    TempFileCipher();

    /// Encrypts or decrypts, in place, the bytes that stand at `offset` in the file.
    void apply(std::span<std::uint8_t> bytes, std::uint64_t offset) const;

private:
    /// That of XChaCha20.
    static constexpr std::size_t kNonceBytes = 24;

    std::array<std::uint8_t, kNonceBytes> nonce_;
};

}  // namespace tavro::pal
