/*
 * Moves image bytes into a block of memory or through a temporary file, each call going on where
 * the last one ended. The cipher is told the file position of each piece, so writing in chunks and
 * reading in one go fit together.
 */
#include "Shared/Common/ImageManager/streams.h"

#include <algorithm>
#include <vector>

bool TavroMemoryStream::write(std::span<std::uint8_t const> bytes) noexcept {
    auto const fitting = std::min(bytes.size(), room_.size());
    std::copy_n(bytes.begin(), fitting, room_.begin());
    room_ = room_.subspan(fitting);
    return fitting == bytes.size();
}

bool CReadFilebuf::read(std::span<std::uint8_t> bytes) {
    // Taken before the read, which moves the position on.
    auto const offset = file_.position();
    if (!file_.read(bytes)) return false;
    if (cipher_) cipher_->apply(bytes, offset);
    return true;
}

bool CWriteFilebuf::write(std::span<std::uint8_t const> bytes) {
    if (!cipher_) return file_.write(bytes);
    constexpr std::size_t kChunkSize = 65'536;
    std::vector<std::uint8_t> chunk;
    for (; !bytes.empty(); bytes = bytes.subspan(chunk.size())) {
        auto const piece = bytes.first(std::min(bytes.size(), kChunkSize));
        // Encrypted in a copy, as the caller's bytes are const. Chunks keep that copy small:
        // 150,000 bytes go as 65,536, 65,536 and 18,928.
        chunk.assign(piece.begin(), piece.end());
        cipher_->apply(chunk, file_.position());
        if (!file_.write(chunk)) return false;
    }
    return true;
}
