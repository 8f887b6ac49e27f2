#include "tavro/core/topic.h"

#include <algorithm>

#include "tavro/core/header_footer.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/section.h"

using namespace tavro;

namespace {

template <class Iterator>
TavroRef findSection(Iterator first, Iterator last) {
    auto const found = std::find_if(first, last, [](TavroRef reference) {
        auto const child = openForWrite(reference);
        return child && child->IsTypeOf(CTavroObjType::Section);
    });
    return found == last ? nullptr : *found;
}

}  // namespace

CTavroTopic* CTavroTopic::CreateTopic(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroTopic(document); });
}

bool CTavroTopic::InsertSection(CTavroSection const* section, const_iterator before) {
    return insertUnowned(section, before);
}

bool CTavroTopic::InsertHeaderFooterBlock(CTavroHeaderFooterBlock const* block, const_iterator before) {
    return insertUnowned(block, before);
}

TavroRef CTavroTopic::GetFirstSection() const { return findSection(First(), End()); }

TavroRef CTavroTopic::GetLastSection() const {
    return findSection(std::reverse_iterator(End()), std::reverse_iterator(First()));
}

CTDBObjectPtr CTavroTopic::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(CreateTopic(document), details, OnFailedCopy::DiscardClone);
}

CTDBObject* CTavroTopic::backupCopy() const { return snapshotOf(*this); }
