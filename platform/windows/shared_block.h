#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace tavro::windows {

/// A named block of zeroed memory that all modules of this process share. No other process can reach it, and it lives
/// as long as somebody holds it open.
class SharedBlock {
public:
    /// Opens the block of that name, or makes it and has `initialise` fill it before anybody else can see it.
    SharedBlock(std::string name, std::size_t size, std::function<void(void*)> const& initialise);
    SharedBlock(SharedBlock const&) = delete;
    SharedBlock& operator=(SharedBlock const&) = delete;
    ~SharedBlock();

    /// Null when the block was made smaller than this holder asked for.
    void* view() const noexcept { return view_; }

private:
    std::string name_;
    void* view_ = nullptr;
};

}  // namespace tavro::windows
