/*
 * Keeps paragraphs and shapes as children, together with a list of columns and a count of uses.
 * Both insertions go through `insertUnowned`, which turns away a child that is not stored, has no
 * id or already has an owner. Columns are addressed by index, and an index without a column is
 * answered with 0 instead of an error.
 */
#include "tavro/core/container.h"

#include "tavro/core/content_object.h"
#include "tavro/text/paragraph.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kOwnSize = 28;
constexpr std::uint64_t kColumnSize = 8;

}  // namespace

CTavroContainer* CTavroContainer::CreateContainer(CTavroDocBase* document) {
    // The constructor raises when the document cannot attach the object, and the caller then gets
    // null. With a null document the container is made but belongs to none.
    return orOnFailure(nullptr, [&] { return new CTavroContainer(document, CTavroObjType::Container); });
}

CTavroContainer* CTavroContainer::ToTavroContainer(CTavroDocObject* object) {
    return kindCast<CTavroContainer>(object, CTavroObjType::Container);
}

bool CTavroContainer::InsertParagraph(CTavroParagraph const* paragraph, const_iterator before) {
    if (!insertUnowned(paragraph, before)) return false;
    // Set only once the paragraph is in, so a refused one leaves the flag as it was.
    write(hasParagraphs_) = true;
    return true;
}

bool CTavroContainer::InsertShape(CTavroObjectOfContent const* shape, const_iterator before) {
    return insertUnowned(shape, before);
}

CTavroContainer::const_iterator CTavroContainer::GetPrevObject(const_iterator position) const {
    // The first position and one from another collection are caught before `std::prev`, which must
    // not step back from the beginning.
    return position == First() || !GetCollection().holds(position) ? End() : std::prev(position);
}

int CTavroContainer::AddColumn(std::int32_t width, std::int32_t space) {
    write(columns_).emplace_back(width, space);
    return 1;
}

int CTavroContainer::RemoveColumn(int index) {
    TDBAssertWriteAllowed(this);
    // Later columns move down by one, so indices held by a caller shift: after removing column 0,
    // the former column 1 is column 0.
    if (hasColumn(index)) columns_.erase(columns_.begin() + index);
    return 0;
}

// A missing column reads as 0, which looks the same as a column of width 0.
std::int32_t CTavroContainer::GetColumnWidth(int index) const { return hasColumn(index) ? columns_[index].first : 0; }

std::int32_t CTavroContainer::GetColumnSpace(int index) const { return hasColumn(index) ? columns_[index].second : 0; }

int CTavroContainer::SetColumnWidth(int index, std::int32_t width) {
    // Checked before `write`, so a wrong index changes nothing.
    if (!hasColumn(index)) return 0;
    write(columns_)[index].first = width;
    return 1;
}

int CTavroContainer::SetColumnSpace(int index, std::int32_t space) {
    if (!hasColumn(index)) return 0;
    write(columns_)[index].second = space;
    return 1;
}

void CTavroContainer::RemoveUse() {
    // At zero the count stays where it is, so a surplus release cannot take it below.
    if (write(useCount_) > 0) --useCount_;
}

CTDBObjectPtr CTavroContainer::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    // When copying fails halfway, the caller still receives the clone with what was copied up to
    // then.
    return cloneInto(CreateContainer(document), details, OnFailedCopy::KeepPartialClone);
}

void CTavroContainer::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroContainer>(source);
    CTavroDocObject::CopyObject(other, details);
    columns_ = other.columns_;
    textDirection_ = other.textDirection_;
    hasParagraphs_ = other.hasParagraphs_;
    // Other kinds of copy keep the count the target already has, since the uses counted in the
    // source are not uses of the copy.
    if (details == CopyObjectDetails::SameDocument) useCount_ = other.useCount_;
}

CTDBObject* CTavroContainer::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroContainer::SizeOf(bool all) const {
    // Measures capacity, not size: 3 columns in room for 4 count as 4 * 8 bytes.
    return CTavroDocObject::SizeOf(all) + kColumnSize * columns_.capacity() + kOwnSize;
}
