#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <memory>

#include "tavro/vaultbase/object.h"

namespace tavro::vaultbase {

/// The references of an object's children, in order, none twice. Only the object itself changes the list.
///
/// An iterator stays valid until its own child leaves the list, or until undo or redo restores the object. `size` takes
/// constant time, and so, amortised, do `find` and `at` with neighbouring indexes, also while children come and go
/// at the index last read.
class TAVRO_API ChildList {
    using Nodes = std::list<TavroRef>;

public:
    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = TavroRef;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TavroRef;

        const_iterator() = default;

        /// Null at the end.
        TavroRef operator*() const noexcept { return nodes_ && node_ != nodes_->end() ? *node_ : nullptr; }
        const_iterator& operator++() noexcept { return *this = {nodes_, std::next(node_)}; }
        const_iterator& operator--() noexcept { return *this = {nodes_, std::prev(node_)}; }
        const_iterator operator++(int) noexcept { return std::exchange(*this, {nodes_, std::next(node_)}); }
        const_iterator operator--(int) noexcept { return std::exchange(*this, {nodes_, std::prev(node_)}); }
        bool operator==(const_iterator const& other) const noexcept { return node_ == other.node_; }

    private:
        friend class ChildList;
        const_iterator(Nodes const* nodes, Nodes::const_iterator node) noexcept : nodes_(nodes), node_(node) {}

        Nodes const* nodes_ = nullptr;
        Nodes::const_iterator node_;
    };

    ChildList() noexcept;
    ChildList(ChildList const& other);
    ChildList(ChildList&&) noexcept;
    ChildList& operator=(ChildList other) noexcept;
    ~ChildList();

    const_iterator begin() const noexcept { return {&nodes_, nodes_.begin()}; }
    const_iterator end() const noexcept { return {&nodes_, nodes_.end()}; }
    std::size_t size() const noexcept { return nodes_.size(); }
    bool empty() const noexcept { return nodes_.empty(); }

    /// `end()` when it is no child.
    const_iterator find(TavroRef child) const noexcept;
    /// Null past the last child.
    TavroRef at(std::size_t index) const noexcept;
    /// Whether the position is one of this list's, its end included.
    bool holds(const_iterator position) const noexcept { return position.nodes_ == &nodes_; }

private:
    friend class ObjectCollection;
    struct Shortcuts;

    const_iterator insert(const_iterator before, TavroRef child);
    void erase(const_iterator position) noexcept;
    void keepCursorBefore(const_iterator change) noexcept;
    /// Null for a list that is short enough to walk, and when memory is out.
    Shortcuts* shortcuts() const noexcept;

    Nodes nodes_;
    mutable std::unique_ptr<Shortcuts> shortcuts_;
};

}  // namespace tavro::vaultbase
