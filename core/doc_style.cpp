/*
 * Gives styles a name, a base style and a count of their users. A holder changes the style it uses
 * through `MoveUse`, which counts the new style up and the old one down in one go. The base style
 * is such a use too, so setting, copying and releasing it all pass through `SetStyleBasedOn`.
 */
#include "tavro/core/doc_style.h"

#include "core/text_size.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kOwnSize = 44;

}  // namespace

void CTavroDocStyle::SetStyleName(char16_t const* name) {
    TDBAssertWriteAllowed(this);
    // Null keeps the present name; an empty string clears it.
    if (name) name_ = name;
}

int CTavroDocStyle::SetStyleBasedOn(TavroRef style) {
    TDBAssertWriteAllowed(this);
    if (style) {
        auto const base = openForRead<CTavroDocStyle>(style);
        // Keeps the chain of bases free of loops: if A is based on B, basing B on A finds B in the
        // chain of A and gives 0.
        if (!base || base->anyInChain<CTavroDocStyle>([&](auto const& link) { return &link == this; })) return 0;
    }
    return MoveUse(GetReference(), basedOn_, style) ? 1 : 0;
}

std::uint32_t CTavroDocStyle::AttachStyle(TavroRef) { return ++write(useCount_); }

// Returns the count that is left, and stays at 0 when there is none to take off.
std::uint32_t CTavroDocStyle::DetachStyle(TavroRef) { return write(useCount_) > 0 ? --useCount_ : 0; }

bool CTavroDocStyle::MoveUse(TavroRef holder, TavroRef& held, TavroRef style) {
    if (!held && !style) return true;
    auto const next = openForWrite<CTavroDocStyle>(style);
    // A new style that cannot be opened leaves the holder with its old one and both counts
    // untouched.
    if (style && !next) return false;
    auto const previous = openForWrite<CTavroDocStyle>(held);
    if (previous) TDBAssertWriteAllowed(previous.get());  // So that nothing throws between the two counts.
    // Counting up first means that setting the same style again goes from 1 to 2 and back to 1,
    // without passing through 0.
    if (next) next->AttachStyle(holder);
    if (previous) previous->DetachStyle(holder);
    held = style;
    return true;
}

void CTavroDocStyle::releaseUses() { SetStyleBasedOn(nullptr); }

void CTavroDocStyle::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroDocStyle>(source);
    CTavroDocObject::CopyObject(other, details);
    name_ = other.name_;
    // The copy becomes a user of the base in its own right. Its own use count is not taken over,
    // as the source's users do not use the copy.
    SetStyleBasedOn(other.basedOn_);
}

CTDBObject* CTavroDocStyle::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroDocStyle::SizeOf(bool all) const {
    std::uint64_t const capacity = name_.capacity();
    std::uint64_t const ownStorage = capacity > kLongestInlineText ? kBytesPerCharacter * (capacity + 1) : 0;
    return CTavroDocObject::SizeOf(all) + kOwnSize + kBytesPerCharacter * capacity + ownStorage;
}
