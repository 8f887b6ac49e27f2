/*
 * Builds and tears down the document that tests work on, and offers helpers that append sections
 * and paragraphs to it. Sections go into the topic, which is reached through the document's model.
 * Failed steps are reported with EXPECT, so a helper still returns its object.
 */
#include "support/document_test.h"

namespace tavro::test {
namespace {

CTDBObjectPtrT<CTavroTopic> topicOf(CTavroDocBase const& document) {
    return openForWrite<CTavroTopic>(openForRead<CTavroModelBase>(document.GetModelRef())->GetRootContentColl());
}

CTDBObjectPtrT<CTavroParagraph> paragraphIn(CTavroDocBase* document, std::u16string const& text) {
    auto paragraph = adopt(CTavroParagraph::CreateParagraph(document));
    paragraph->AppendText(text);
    return paragraph;
}

}  // namespace

Refs childrenOf(CTavroDocObject const& object) { return {object.First(), object.End()}; }

std::u16string textOf(CTavroParagraph const& paragraph) {
    std::u16string text;
    for (CTavroParItem const& item : paragraph.GetItems()) text += item.GetTextRef();
    return text;
}

// The reference is copied out before the local document is destroyed, and the container goes with
// that document.
TavroRef staleReference() {
    CTavroDocBase document;
    return adopt(CTavroContainer::CreateContainer(&document))->GetReference();
}

CTDBObjectPtrT<CTavroSection> addSection(CTavroDocBase& document) {
    auto section = adopt(CTavroSection::CreateSection(&document));
    EXPECT_TRUE(topicOf(document)->AddSection(section.get()));
    return section;
}

CTDBObjectPtrT<CTavroParagraph> addParagraph(CTavroContainer& container, std::u16string const& text) {
    auto paragraph = paragraphIn(container.GetDocument(), text);
    EXPECT_TRUE(container.AddParagraph(paragraph.get()));
    return paragraph;
}

// Runs after the document and the transaction are destroyed, because members go in reverse order
// of declaration.
DocumentTest::LeakCheck::~LeakCheck() { EXPECT_EQ(vaultbase::CountLiveObjects(), objectsBefore) << "objects leaked"; }

// The member `transaction` is already active here, since members are initialised before the body
// runs.
DocumentTest::DocumentTest() { EXPECT_TRUE(document.NewDocument()); }

// The body runs before any member is destroyed, so the document is closed while it and the
// fixture's transaction still exist.
DocumentTest::~DocumentTest() {
    auto const closing = Transaction::StartTransaction();
    EXPECT_TRUE(document.CloseDocument());
}

CTDBObjectPtrT<CTavroConverterModel> DocumentTest::model() const {
    return openForWrite<CTavroConverterModel>(document.GetModelRef());
}

CTDBObjectPtrT<CTavroTopic> DocumentTest::topic() const { return topicOf(document); }

CTDBObjectPtrT<CTavroParagraph> DocumentTest::newParagraph(std::u16string const& text) {
    return paragraphIn(&document, text);
}

}  // namespace tavro::test
