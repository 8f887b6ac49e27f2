#pragma once

#include <algorithm>
#include <boost/smart_ptr/make_shared.hpp>
#include <cstddef>
#include <vector>

#include "platform/tpal/huge_pages.h"
#include "tavro/layout/text_line.h"

namespace tavro {

/// Makes words side by side in chunks, since they are most of a layout's memory. A chunk lives for as long as any
/// pointer to one of its words does. At first each paragraph gets a chunk of its own; once the store has made many
/// words, paragraphs share large ones.
class WordStore {
public:
    /// Makes room for that many words in one chunk.
    void reserve(std::size_t count) {
        if (count <= (chunk_ ? chunk_->capacity() - chunk_->size() : 0)) return;
        auto chunk = boost::make_shared<Chunk>();
        chunk->reserve(std::max(count, sharedChunkSize()));
        chunk_ = std::move(chunk);
    }

    boost::shared_ptr<LayoutWord> make(CTavroRect const& box, LayoutPosition const& start, LayoutPosition const& end,
                                       TavroRef paragraph) {
        reserve(1);  // A chunk must never grow, which would move its words.
        ++made_;
        return {chunk_, &chunk_->emplace_back(box, start, end, paragraph)};
    }

private:
    using Chunk = std::vector<CTavroParWordLayoutObj, pal::HugePageAllocator<CTavroParWordLayoutObj>>;

    static constexpr std::size_t kWordsPerPage = pal::kHugePageSize / sizeof(CTavroParWordLayoutObj);

    /// A huge page; 0 while the layout is too small to be worth one.
    std::size_t sharedChunkSize() const noexcept { return made_ < kWordsPerPage / 2 ? 0 : kWordsPerPage; }

    boost::shared_ptr<Chunk> chunk_;
    std::size_t made_ = 0;
};

}  // namespace tavro
