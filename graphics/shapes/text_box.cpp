/*
 * Creates, copies and removes text boxes whose text lives in a separate root content object, known
 * to the box by reference. The three kinds share one way of creation: a factory allocates the box,
 * withNewContent makes a section or a container for it, and takeAsRootContent links the two in
 * both directions. CopyObject lets the target share the source's content, gives it a clone, or
 * leaves its content alone, depending on the kind of copy. Removing a box removes its content
 * first.
 */
#include "tavro/graphics/text_box.h"

#include "graphics/shapes/drawing.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/section.h"
#include "tavro/text/paragraph.h"

using namespace tavro;

namespace {

Unfinished<CTavroParagraph> plainParagraph(CTavroDocBase* document, CTavroParItem const& item,
                                           std::u16string const& text) {
    Unfinished<CTavroParagraph> paragraph(CTavroParagraph::CreateParagraph(document));
    if (!paragraph) return nullptr;
    // Indents, spacing and alignment are set outright, so that the paragraph does not depend on
    // the defaults of a new one.
    paragraph->SetLeftIndentInTwips(0);
    paragraph->SetRightIndentInTwips(0);
    paragraph->SetFirstLineIndentInTwips(0);
    paragraph->SetBeforeSpacing(0.0);
    paragraph->SetAlignment(CTavroParAlignment::Left);
    paragraph->AppendItem(item);
    paragraph->AppendText(text);
    return paragraph;
}

}  // namespace

// The guard holds the box until release(), so an exception while the content is made does not
// leave a half-built box behind. A box without a document is returned without content.
template <class Box>
Box* CTavroTextBox::withNewContent(Box* fresh, bool sectionContent) {
    Unfinished<Box> box(fresh);
    if (CTavroDocBase* const document = box->GetDocument()) {
        box->takeAsRootContent(*adopt<CTavroContainer>(sectionContent ? CTavroSection::CreateSection(document)
                                                                      : CTavroContainer::CreateContainer(document)));
    }
    return box.release();
}

// Overwrites the reference to earlier content without removing that content, so a caller that
// replaces content has to note the old reference first, as replaceRootContent does.
void CTavroTextBox::takeAsRootContent(CTavroDocObject& content) {
    content.SetOwnerRef(GetReference());
    write(rootContent_) = content.GetReference();
}

CTavroTextBox* CTavroTextBox::CreateTextBox(CTavroDocBase* document, bool sectionContent) {
    return orOnFailure(nullptr, [&] { return withNewContent(new CTavroTextBox(document), sectionContent); });
}

CTavroTextBox* CTavroTextBox::createTextBox(CTavroDocBase* document, IPdfFont const* font, std::u16string const& text,
                                            CTavroParItem::SGrStateInfo const& state, bool sectionContent) {
    return orOnFailure(nullptr, [&]() -> CTavroTextBox* {
        CTavroParItem item;
        // These tests come before anything is created, so bad input leaves nothing to undo.
        if (!document || !font || !CTavroParItem::InitParItem(state, item)) return nullptr;
        Unfinished<CTavroTextBox> box(CreateTextBox(document, sectionContent));
        if (!box) return nullptr;
        auto paragraph = plainParagraph(document, item, text);
        // Both guards still hold their objects here, so a refusal discards the box and the
        // paragraph together.
        if (!openForWrite<CTavroContainer>(box->rootContent_)->AddParagraph(paragraph.get())) return nullptr;
        // The guard lets go only after the content has accepted the paragraph. It is closed here
        // because the caller gets no pointer to it.
        paragraph.release()->CloseObject();
        return box.release();
    });
}

void CTavroTextBox::_intRemoveObject() {
    removeObject(write(rootContent_));
    CTavroShape::_intRemoveObject();
}

// Uses the constructor and not CreateTextBox, because CopyObject settles the content. Content made
// beforehand would just have to be discarded again.
CTDBObjectPtr CTavroTextBox::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(orOnFailure(nullptr, [&] { return new CTavroTextBox(document); }), details,
                     OnFailedCopy::DiscardClone);
}

// The clone needs this box's reference as its owner, so a box that is not stored ends up without
// content, as it does when the source content cannot be opened.
void CTavroTextBox::takeCloneOf(TavroRef source) {
    if (auto const content = openForRead(source); content && IsStored()) {
        ContentVisit const entered(*content);
        takeAsRootContent(*adopt(content->Clone(GetDocument(), CopyObjectDetails::WithChildren)));
    } else {
        rootContent_ = nullptr;
    }
}

// If this box holds content 7 and the source holds 9, a same-document copy makes both refer to 9.
// Otherwise 9 is cloned, say as 12, and this box refers to 12. In both cases 7 is noted first and
// then goes to discardHeld, with the source's content and the new content named beside it.
void CTavroTextBox::replaceRootContent(CTavroTextBox const& source, CopyObjectDetails details) {
    TavroRef const former = rootContent_;
    if (details == CopyObjectDetails::SameDocument) {
        rootContent_ = source.rootContent_;
    } else {
        takeCloneOf(source.rootContent_);
    }
    // Content that is only shared, or that holds what the copy shows, is still another box's text.
    if (former != rootContent_) discardHeld(former, source, {source.rootContent_, rootContent_});
}

void CTavroTextBox::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroTextBox>(source);
    // Without this, a box copied onto itself with its children would trade its content for a
    // clone.
    if (&other == this) return;
    CTavroShape::CopyObject(other, details);
    rotation_ = other.rotation_;
    outlined_ = other.outlined_;
    leftMargin_ = other.leftMargin_;
    rightMargin_ = other.rightMargin_;
    topMargin_ = other.topMargin_;
    bottomMargin_ = other.bottomMargin_;
    // For OtherDocument the target keeps the content it has, since a reference from the source's
    // document is not carried over.
    if (details != CopyObjectDetails::OtherDocument) replaceRootContent(other, details);
}

CTDBObject* CTavroTextBox::backupCopy() const { return snapshotOf(*this); }

void CTavroTextBox::appendContentRefs(std::vector<TavroRef>& references) const {
    if (TavroRef const content = GetRootContentColl()) references.push_back(content);
}

CTavroAnnotationTextBox* CTavroAnnotationTextBox::CreateAnnotationTextBox(CTavroDocBase* document,
                                                                          ETextboxAnnotationType type,
                                                                          bool sectionContent) {
    return orOnFailure(nullptr,
                       [&] { return withNewContent(new CTavroAnnotationTextBox(document, type), sectionContent); });
}

CTDBObjectPtr CTavroAnnotationTextBox::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    // The empty type is a placeholder that CopyObject overwrites with the source's
    // annotationType_.
    return cloneInto(orOnFailure(nullptr, [&] { return new CTavroAnnotationTextBox(document, {}); }), details,
                     OnFailedCopy::DiscardClone);
}

// The test for copying an object onto itself sits in the base method. The two assignments before
// it do no harm in that case.
void CTavroAnnotationTextBox::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroAnnotationTextBox>(source);
    annotationType_ = other.annotationType_;
    bookmarkId_ = other.bookmarkId_;
    CTavroTextBox::CopyObject(other, details);
}

CTDBObject* CTavroAnnotationTextBox::backupCopy() const { return snapshotOf(*this); }

CTavroDropCapTextBox* CTavroDropCapTextBox::CreateDropCap(CTavroDocBase* document, bool sectionContent) {
    return orOnFailure(nullptr, [&] { return withNewContent(new CTavroDropCapTextBox(document), sectionContent); });
}

CTDBObjectPtr CTavroDropCapTextBox::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(orOnFailure(nullptr, [&] { return new CTavroDropCapTextBox(document); }), details,
                     OnFailedCopy::DiscardClone);
}

// snapshotOf sees `*this` with the class of the method that calls it, so each class of box here
// has its own override.
CTDBObject* CTavroDropCapTextBox::backupCopy() const { return snapshotOf(*this); }
