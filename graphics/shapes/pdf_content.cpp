/*
 * Makes a container of document objects act as one object: drawing, hit-testing and box queries
 * are handed on to the children, which add what they find to the caller's lists. Copying takes
 * over the base part and, outside a plain same-document copy, the rewrite_ field. The two setters
 * at the end work from the child's side and put an object into such a container, the pointer form
 * ending in the reference form.
 */
#include "tavro/graphics/pdf_content.h"

#include "graphics/shapes/closed_clone.h"
#include "graphics/shapes/drawing.h"

using namespace tavro;
using Folix_Export::PDFRECT;

namespace {

// The children's own results are dropped, so a child that returns false neither stops the walk nor
// makes the result false. A missing device or an exception does.
template <class Operation>
bool passToChildren(CTavroPDFContent const& content, TavroDeviceContextInfo const* info, Operation&& operation) {
    return hasDevice(info) && attempt([&] { forEachChild(content, operation); });
}

}  // namespace

CTavroPDFContent::CTavroPDFContent(CTavroDocBase* document, TavroRef owner)
    : CTavroPDFContent(document, CTavroObjType::PdfContent) {
    SetOwnerRef(owner);
}

CTavroPDFContentPtr CTavroPDFContent::ToTavroPDFContent(CTDBObjectPtr const& object) {
    return CTavroPDFContentPtr(kindCast<CTavroPDFContent>(object.get(), CTavroObjType::PdfContent));
}

CTDBObjectPtr CTavroPDFContent::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    auto* const fresh = orOnFailure(nullptr, [&] { return new CTavroPDFContent(document, GetOwnerRef()); });
    return closed(cloneInto(fresh, details, OnFailedCopy::DiscardClone));
}

void CTavroPDFContent::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    CTavroDocObject::CopyObject(source, details);
    auto const* const other = objectCast<CTavroPDFContent>(&source);
    // A copy within the same document leaves the target's own rewrite_ as it is. A source of
    // another class has no such field, so then just the base part is copied.
    if (other && details != CopyObjectDetails::SameDocument) rewrite_ = other->rewrite_;
}

CTDBObject* CTavroPDFContent::backupCopy() const { return snapshotOf(*this); }

bool CTavroPDFContent::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache, PDFRECT const* clip) {
    return passToChildren(*this, info, [&](CTavroDocObject& child) { child.draw(info, cache, clip); });
}

bool CTavroPDFContent::identify(TavroDeviceContextInfo const* info, PDFRECT const& rectangle, CTavroSelectionType mode,
                                SelectionItems& items, TavroRef reference) {
    return passToChildren(*this, info,
                          [&](CTavroDocObject& child) { child.identify(info, rectangle, mode, items, reference); });
}

bool CTavroPDFContent::getBBox(TavroDeviceContextInfo const* info, PDFRECT const& clip, std::vector<TavroBBox>& boxes) {
    return passToChildren(*this, info, [&](CTavroDocObject& child) { child.getBBox(info, clip, boxes); });
}

// Null counts as success and changes nothing. A content that is not stored gives 0, because the
// overload below has to open it by reference.
int CTavroObjectOfContent::SetTavroPDFContentRef(CTavroPDFContent* content) {
    if (!content) return 1;
    return content->IsStored() ? SetTavroPDFContentRef(content->GetReference()) : 0;
}

int CTavroObjectOfContent::SetTavroPDFContentRef(TavroRef content) {
    return !content || orOnFailure(false, [&] {
        // This object is checked before the content is opened, so a refused write leaves the
        // container untouched.
        TDBAssertWriteAllowed(this);
        return openForWrite<CTavroPDFContent>(content)->AddChild(this);
    });
}
