/*
 * Shares named memory inside the process through one table, guarded by a mutex, that counts the
 * holders of each block. The constructor finds or makes the entry and counts up; the destructor
 * counts down and erases the entry with its last holder.
 */
#include "platform/windows/shared_block.h"

#include <map>
#include <mutex>
#include <vector>

namespace tavro::windows {
namespace {

struct Block {
    std::vector<std::byte> bytes;
    std::size_t holders = 0;
};

struct BlockTable {
    std::mutex mutex;
    std::map<std::string, Block> blocks;
};

// Never destroyed: blocks are closed by global objects, in any order.
BlockTable& blockTable() {
    static auto* const table = new BlockTable;
    return *table;
}

}  // namespace

SharedBlock::SharedBlock(std::string name, std::size_t size, std::function<void(void*)> const& initialise)
    : name_(std::move(name)) {
    BlockTable& table = blockTable();
    std::scoped_lock const lock(table.mutex);
    auto found = table.blocks.find(name_);
    if (found == table.blocks.end()) {
        Block fresh{std::vector<std::byte>(size)};
        // Runs with the table locked, so it must not open or close a SharedBlock itself: the mutex
        // is not recursive. If it throws, no block is entered.
        initialise(fresh.bytes.data());
        found = table.blocks.emplace(name_, std::move(fresh)).first;
    }
    Block& block = found->second;
    ++block.holders;
    // Asking for 32 bytes of a 16-byte block leaves the view null, but the holder is still
    // counted, because its destructor counts down either way.
    if (size <= block.bytes.size()) view_ = block.bytes.data();
}

SharedBlock::~SharedBlock() {
    BlockTable& table = blockTable();
    std::scoped_lock const lock(table.mutex);
    auto const found = table.blocks.find(name_);
    if (--found->second.holders == 0) table.blocks.erase(found);
}

}  // namespace tavro::windows
