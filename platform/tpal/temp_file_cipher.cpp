/*
 * Encrypts and decrypts by XOR with an XChaCha20 key stream, which can be entered at any byte
 * offset. The key is made once, on first use, and the nonce in the constructor. Since the place in
 * the stream follows from the offset alone, parts of a file may be processed in any order.
 */
#include "platform/tpal/temp_file_cipher.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace tavro::pal {
namespace {

constexpr std::size_t kBlockSize = 64;

struct ProcessKey {
    ProcessKey() {
        if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
        sodium_mlock(bytes, sizeof bytes);  // Keeps the key out of the swap space, where the system allows it.
        crypto_stream_xchacha20_keygen(bytes);
    }

    unsigned char bytes[crypto_stream_xchacha20_KEYBYTES] = {};
};

unsigned char const* processKey() {
    static ProcessKey const key;
    return key.bytes;
}

}  // namespace

TempFileCipher::TempFileCipher() {
    static_assert(sizeof nonce_ == crypto_stream_xchacha20_NONCEBYTES);
    // Makes the key now, so that a failure shows here, and initialises libsodium before its random
    // generator is used.
    processKey();
    randombytes_buf(nonce_.data(), nonce_.size());
}

void TempFileCipher::apply(std::span<std::uint8_t> bytes, std::uint64_t offset) const {
    auto const applyFromBlockStart = [&](std::span<std::uint8_t> part) {
        crypto_stream_xchacha20_xor_ic(part.data(), part.data(), part.size(), nonce_.data(), offset / kBlockSize,
                                       processKey());
    };
    // The key stream can be entered only at the start of a block.
    if (auto const skipped = offset % kBlockSize) {
        // For 50 bytes at offset 100, 36 are skipped: the head is 28 bytes at places 36 to 63 of
        // block 1, and the other 22 start at offset 128, block 2.
        auto const head = bytes.first(std::min(bytes.size(), kBlockSize - skipped));
        std::array<std::uint8_t, kBlockSize> block{};
        std::ranges::copy(head, block.begin() + skipped);
        applyFromBlockStart(block);
        std::copy_n(block.begin() + skipped, head.size(), head.begin());
        bytes = bytes.subspan(head.size());
        offset += head.size();
    }
    if (!bytes.empty()) applyFromBlockStart(bytes);
}

}  // namespace tavro::pal
