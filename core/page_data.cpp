#include "tavro/core/page_data.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kOwnSize = 120;
constexpr std::uint64_t kTransitionSize = 16;

}  // namespace

CTavroPageData* CTavroPageData::Create(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroPageData(document); });
}

void CTavroPageData::SetPageTransition(TavroTransition::CTavroTransition const* pageTransition) {
    write(transition).assignCopyOf(pageTransition);
}

CTDBObjectPtr CTavroPageData::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    TDBAssertReadAllowed(this);
    return cloneInto(Create(document), details, OnFailedCopy::KeepPartialClone);
}

void CTavroPageData::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    attempt([&] {
        auto const& other = beginCopyFrom<CTavroPageData>(source);
        CTavroDocObject::CopyObject(other, details);
        CTavroPageDataRaw::operator=(other);
    });
}

CTDBObject* CTavroPageData::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroPageData::SizeOf(bool all) const {
    return CTavroDocObject::SizeOf(all) + kOwnSize + (transition ? kTransitionSize : 0);
}
