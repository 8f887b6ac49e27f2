#include "tavro/core/section.h"

#include <cmath>
#include <functional>
#include <new>

#include "platform/vaultbase/store.h"
#include "tavro/app/model_base.h"
#include "tavro/core/object_ptr.h"
#include "tavro/tpal/numeric.h"

using namespace tavro;

namespace {

using Page = CTavroPageDataRaw;

constexpr std::uint64_t kOwnSize = 12;

TavroRef defaultSectionOf(CTavroDocBase const* document) {
    if (!document) return nullptr;
    auto const model = openForRead<CTavroModelBase>(document->GetModelRef());
    return model ? model->GetDefaultSection() : nullptr;
}

/// For a section without a document the page data is stored without one too, if there is a transaction to do it in.
TavroRef newDefaultPageData(CTavroDocBase* document) {
    if (!vaultbase::activeTransaction) return nullptr;
    auto const pageData = adopt(CTavroPageData::Create(document));
    if (!pageData) throw std::bad_alloc();
    return document ? pageData->GetReference() : vaultbase::Store::add(*pageData);
}

/// Set while the default section's page data is cloned. A section among its children must not start that over.
thread_local bool copyingDefaultSection = false;

}  // namespace

CTavroSection::CTavroSection(CTavroDocBase* document, CTavroObjType type) : CTavroContainer(document, type) {
    if (TavroRef const defaultSection = copyingDefaultSection ? nullptr : defaultSectionOf(document)) {
        copyDefaultSection(defaultSection);
    } else {
        pageData_ = newDefaultPageData(document);
    }
}

void CTavroSection::copyDefaultSection(TavroRef defaultSection) {
    auto const prototype = openForRead<CTavroSection>(defaultSection);
    if (!prototype) return;
    if (auto const pageData = openForRead<CTavroPageData>(prototype->pageData_)) {
        copyingDefaultSection = true;
        auto const clone =
            orOnFailure({}, [&] { return pageData->Clone(GetDocument(), CopyObjectDetails::WithChildren); });
        copyingDefaultSection = false;
        pageData_ = adopt(clone)->GetReference();
    }
    SetTextDirection(prototype->GetTextDirection());
}

CTavroSection* CTavroSection::CreateSection(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroSection(document, CTavroObjType::Section); });
}

CTavroSection* CTavroSection::ToTavroSection(CTavroDocObject* object) {
    return kindCast<CTavroSection>(object, CTavroObjType::Section);
}

template <class Getter>
auto CTavroSection::readPage(Getter getter) const {
    return orOnFailure(
        {}, [&] { return std::invoke(getter, openForRead<CTavroPageData>(read(pageData_))->GetGeometry()); });
}

template <class Field>
void CTavroSection::writePage(Field Page::*field, Field const& value) {
    attempt([&] { openForWrite<CTavroPageData>(write(pageData_))->GetGeometryForWrite().*field = value; });
}

std::int32_t CTavroSection::GetPageWidth() const { return readPage(&Page::pageWidth); }
std::int32_t CTavroSection::GetPageHeight() const { return readPage(&Page::pageHeight); }
std::int32_t CTavroSection::GetLeftMargin() const { return readPage(&Page::leftMargin); }
std::int32_t CTavroSection::GetRightMargin() const { return readPage(&Page::rightMargin); }
std::int32_t CTavroSection::GetTopMargin() const { return readPage(&Page::topMargin); }
std::int32_t CTavroSection::GetBottomMargin() const { return readPage(&Page::bottomMargin); }
std::int32_t CTavroSection::GetHeaderFooterPatternType() const { return readPage(&Page::headerFooterPatternType); }
std::int32_t CTavroSection::GetOriginalPageNumber() const { return readPage(&Page::originalPageNumber); }
std::uint32_t CTavroSection::GetPageBackgroundColor() const { return readPage(&Page::backgroundColor); }
std::uint32_t CTavroSection::GetPageBorderColor() const { return readPage(&Page::borderColor); }
std::int32_t CTavroSection::GetPageBorderStyle() const { return readPage(&Page::borderStyle); }
ETypeOfSlideLayouts CTavroSection::GetSlideLayout() const { return readPage(&Page::slideLayout); }
double CTavroSection::GetPageBorderWeight() const { return readPage(&Page::borderWeight); }
CTavroRect CTavroSection::GetPageBorderSpaces() const { return readPage(&Page::borderSpaces); }

TavroTransition::CTavroTransition const* CTavroSection::GetPageTransition() const {
    return readPage([](Page const& page) { return page.transition.get(); });
}

void CTavroSection::SetPageWidth(std::int32_t twips) { writePage(&Page::pageWidth, twips); }
void CTavroSection::SetPageHeight(std::int32_t twips) { writePage(&Page::pageHeight, twips); }
void CTavroSection::SetLeftMargin(std::int32_t twips) { writePage(&Page::leftMargin, twips); }
void CTavroSection::SetRightMargin(std::int32_t twips) { writePage(&Page::rightMargin, twips); }
void CTavroSection::SetTopMargin(std::int32_t twips) { writePage(&Page::topMargin, twips); }
void CTavroSection::SetBottomMargin(std::int32_t twips) { writePage(&Page::bottomMargin, twips); }
void CTavroSection::SetHeaderFooterPatternType(std::int32_t pattern) {
    writePage(&Page::headerFooterPatternType, pattern);
}
void CTavroSection::SetOriginalPageNumber(std::int32_t number) { writePage(&Page::originalPageNumber, number); }
void CTavroSection::SetPageBackgroundColor(std::uint32_t color) { writePage(&Page::backgroundColor, color); }
void CTavroSection::SetPageBorderColor(std::uint32_t color) { writePage(&Page::borderColor, color); }
void CTavroSection::SetPageBorderStyle(std::int32_t style) { writePage(&Page::borderStyle, style); }
void CTavroSection::SetSlideLayout(ETypeOfSlideLayouts layout) { writePage(&Page::slideLayout, layout); }

void CTavroSection::SetPageBorderWeight(double weight) {
    if (std::isfinite(weight)) writePage(&Page::borderWeight, weight);
}

void CTavroSection::SetPageBorderSpaces(CTavroRect const& spaces) {
    if (spaces.IsFinite()) writePage(&Page::borderSpaces, spaces);
}

void CTavroSection::SetPageTransition(TavroTransition::CTavroTransition const* transition) {
    attempt([&] { openForWrite<CTavroPageData>(write(pageData_))->SetPageTransition(transition); });
}

std::int32_t CTavroSection::GetColumnWidth(int index) const {
    if (index != std::ssize(columns())) return CTavroContainer::GetColumnWidth(index);
    bool const vertical = GetTextDirection() == TavroTextDirection::Vertical;
    double remaining = readPage([&](Page const& page) {
        return vertical ? static_cast<double>(page.pageHeight) - page.topMargin - page.bottomMargin
                        : static_cast<double>(page.pageWidth) - page.leftMargin - page.rightMargin;
    });
    for (auto const& [width, space] : columns()) remaining -= static_cast<double>(width) + space;
    return truncateTo<std::int32_t>(remaining);
}

void CTavroSection::_intRemoveObject() {
    removeObject(write(pageData_));
    CTavroContainer::_intRemoveObject();
}

// Only a section that ends without being stored still has its page data here.
void CTavroSection::releaseUses() {
    removeObject(pageData_);
    CTavroContainer::releaseUses();
}

void CTavroSection::onAttached() {
    if (auto const pageData = openForWrite<CTavroPageData>(pageData_)) {
        if (pageData->GetDocument() == GetDocument()) return;
        pageData->DetachDocument(true);
        pageData->AttachDocument(GetDocument(), 0);
    } else {
        pageData_ = newDefaultPageData(GetDocument());
    }
}

CTDBObjectPtr CTavroSection::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(CreateSection(document), details, OnFailedCopy::KeepPartialClone);
}

void CTavroSection::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroSection>(source);
    CTavroContainer::CopyObject(other, details);
    if (!pageData_ || !other.pageData_) return;
    openForWrite<CTavroPageData>(pageData_)->CopyObject(*openForRead<CTavroPageData>(other.pageData_), details);
}

CTDBObject* CTavroSection::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroSection::SizeOf(bool all) const {
    std::uint64_t const size = CTavroContainer::SizeOf(all) + kOwnSize;
    auto const pageData = openForRead<CTavroPageData>(pageData_);
    return pageData && (all || !pageData->GetOwnerRef()) ? size + pageData->SizeOf(all) : size;
}
