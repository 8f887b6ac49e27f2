/*
 * Checks how a document numbers, attaches, detaches, opens, copies and closes its objects. Many
 * tests set two documents against each other: the fixture's own, which has a model and a topic,
 * and a plain one that starts without objects, so that ids and counts in it can be stated exactly.
 * The fixture's transaction is active from the start, and a test that commits it does so to see
 * what fails afterwards. Objects stay in their document after the pointer that made them has
 * closed them.
 */
#include "support/document_test.h"

#include "tavro/core/doc_object_col.h"
#include "tavro/core/layer.h"
#include "tavro/core/page_data.h"

namespace tavro::test {
namespace {

using Status = CTDBObjectOpenStatus;
using OpenResult = CTavroDocObjectOpenError;

class Document : public DocumentTest {
protected:
    // Belongs to no document yet. Its own AttachDocument can give it one, whereas a document's
    // AttachObject turns it down.
    static CTDBObjectPtrT<CTavroContainer> unattached() { return adopt(CTavroContainer::CreateContainer(nullptr)); }

    CTavroDocBase bare;
};

TEST_F(Document, NumbersObjectsAfterTheHighestIdSoFar) {
    // Asking for 0 means the next id after the highest given so far. After 10 comes 11, and since
    // a later 5 does not lower the mark, the next is 12. Once 0xFFFFFFFF is given nothing higher
    // is left, so 0 is refused, and the last row is refused because 10 is taken.
    constexpr std::pair<std::uint32_t, std::uint32_t> kAskedAndGiven[] = {{0, 1},
                                                                          {0, 2},
                                                                          {10, 10},
                                                                          {0, 11},
                                                                          {5, 5},
                                                                          {0, 12},
                                                                          {4'000'000'000, 4'000'000'000},
                                                                          {0, 4'000'000'001},
                                                                          {6, 6},
                                                                          {0xFFFFFFFF, 0xFFFFFFFF},
                                                                          {0, 0},
                                                                          {10, 0}};
    for (auto const& [asked, given] : kAskedAndGiven) {
        auto const object = unattached();
        EXPECT_EQ(object->AttachDocument(&bare, asked), given != 0) << asked;
        EXPECT_EQ(object->GetID(), given);
        // For a refused request both sides are null: id 0 names no object, and the container was
        // not stored.
        EXPECT_EQ(bare.ToTavroRef(given), object->GetReference());
    }
    // Twelve requests less the two refused.
    EXPECT_EQ(bare.ObjectsNum(), 10U);
    EXPECT_TRUE(bare.CloseDocument());
    EXPECT_EQ(bare.ObjectsNum(), 0U);
}

TEST_F(Document, RefusesObjectsThatAreUnstoredOrAttachedAndIdsThatAreTaken) {
    auto const first = adopt(CTavroContainer::CreateContainer(&bare));
    auto const second = adopt(CTavroContainer::CreateContainer(&bare));
    EXPECT_EQ(bare.AttachObject(nullptr, 0), 0);
    EXPECT_EQ(bare.AttachObject(unattached().get(), 0), 0);
    EXPECT_EQ(document.AttachObject(first.get(), 0), 0);
    EXPECT_FALSE(first->AttachDocument(&document, 0));

    // Detaching with true keeps the object stored, which AttachObject needs. The id of first is
    // refused before 0 gives it a fresh one.
    ASSERT_TRUE(second->DetachDocument(true));
    EXPECT_EQ(bare.AttachObject(second.get(), first->GetID()), 0);
    EXPECT_EQ(bare.ToTavroRef(1), first->GetReference());
    EXPECT_EQ(bare.AttachObject(second.get(), 0), 1);
}

TEST_F(Document, DetachingClearsTheIdAndMayDropTheObject) {
    auto const section = addSection(document);
    auto const kept = addParagraph(*section, u"kept");
    auto const dropped = addParagraph(*section, u"dropped");
    TavroRef const formerly = dropped->GetReference();

    // The result is 0 although the detaching works, so the lines below look at the object itself.
    // It loses its id and document but stays stored.
    EXPECT_EQ(bare.DetachObject(kept.get()), 0);
    EXPECT_EQ(kept->GetID(), 0U);
    EXPECT_EQ(kept->GetDocument(), nullptr);
    EXPECT_TRUE(kept->IsStored());
    EXPECT_FALSE(kept->DetachDocument(true));

    // With false the object leaves the store as well: its reference becomes null, the old one
    // opens nothing, and the section no longer lists it. The kept paragraph stays in the list even
    // without a document.
    EXPECT_TRUE(dropped->DetachDocument(false));
    EXPECT_EQ(dropped->GetReference(), nullptr);
    EXPECT_FALSE(openForRead(formerly));
    EXPECT_EQ(childrenOf(*section), Refs{kept->GetReference()});
}

TEST_F(Document, DetachingThroughAnotherDocumentTakesTheObjectOutOfItsOwn) {
    auto const moved = adopt(CTavroContainer::CreateContainer(&document));
    std::uint32_t const id = moved->GetID();
    std::size_t const objects = document.ObjectsNum();
    // The call goes to a document that does not hold the object, yet the one that does must drop
    // the id and count one less.
    EXPECT_EQ(bare.DetachObject(moved.get()), 0);
    EXPECT_EQ(document.ToTavroRef(id), nullptr);
    EXPECT_EQ(document.ObjectsNum(), objects - 1);

    ASSERT_EQ(bare.AttachObject(moved.get(), id), 1);
    // Closing the former document must not remove an object that has moved on to another.
    EXPECT_TRUE(document.CloseDocument());
    EXPECT_TRUE(moved->IsStored());
    EXPECT_EQ(bare.ToTavroRef(id), moved->GetReference());
}

TEST_F(Document, OpensByIdAndByReference) {
    std::uint32_t const id = newParagraph()->GetID();
    CTavroDocObjectPtr object;
    ASSERT_EQ(document.OpenObject(id, Status::Read, object), OpenResult::Opened);
    // The object was opened for reading, so a change throws. The casts below give null for an
    // object of another kind.
    EXPECT_THROW(CTavroParagraph::ToTavroParagraph(object.get())->AppendItem(), CTDBException);
    EXPECT_EQ(CTavroSection::ToTavroSection(object.get()), nullptr);
    EXPECT_EQ(CTavroLayer::toTavroLayer(object), nullptr);
    // A failed opening leaves the earlier object in the pointer, which is why the first
    // CloseObject still finds one to close and the second does not.
    EXPECT_EQ(document.OpenObject(id + 1, Status::Read, object), OpenResult::Failed);
    EXPECT_EQ(document.CloseObject(object), 1);
    EXPECT_EQ(document.CloseObject(object), 0);
    EXPECT_FALSE(CTDBObjectPtrT<CTavroParagraph>(id + 1, &document));

    // A stale reference counts as opened but leaves the pointer empty, unlike an unknown id, which
    // fails. Without a transaction even a valid id fails.
    EXPECT_EQ(document.OpenObject(staleReference(), Status::Write, object), OpenResult::Opened);
    EXPECT_FALSE(object);
    transaction.commit();
    EXPECT_EQ(document.OpenObject(id, Status::Read, object), OpenResult::Failed);
}

TEST_F(Document, ClosingRemovesEveryObjectOnceEvenOwnedByLaterOnesOrLeftOpen) {
    struct Counted : CTavroDocObject {
        Counted(CTavroDocBase* document, int& removals) : CTavroDocObject(document, Kind::Page), removals(&removals) {}
        // Counts the call and then passes it on, so that the base class still does its part of the
        // removal.
        void OnRemoveObject() override {
            ++*removals;
            CTavroDocObject::OnRemoveObject();
        }
        int* removals;
    };
    int removals = 0;
    Refs objects;
    for (int i = 0; i < 100'000; ++i) objects.push_back(adopt(new Counted(&document, removals))->GetReference());
    auto* const leftOpen = new Counted(&document, removals);
    // 7919 is a prime that does not divide 100'000, so the products modulo the size reach each
    // index exactly once, in scattered order. The last object made thus owns all the earlier ones,
    // and it is still open when the document closes.
    for (std::size_t i = 0; i < objects.size(); ++i) leftOpen->AddChild(objects[i * 7919 % objects.size()]);

    EXPECT_TRUE(document.CloseDocument());
    EXPECT_EQ(removals, 100'001);
    EXPECT_EQ(document.ObjectsNum(), 0U);
    EXPECT_EQ(document.GetModelRef(), nullptr);
    EXPECT_FALSE(document.NewDocument() && document.ToTavroRef(1)) << "ids are not given twice";
}

TEST_F(Document, AnObjectWhoseConstructorThrowsLeavesNoTrace) {
    struct Failing : CTavroDocObject {
        // The base class is complete when the body throws, so its destructor runs while that of
        // Failing does not. Undoing the attachment is therefore up to the base class.
        explicit Failing(CTavroDocBase* document) : CTavroDocObject(document, Kind::Page) { throw std::bad_alloc(); }
    };
    EXPECT_THROW(new Failing(&bare), std::bad_alloc);
    EXPECT_EQ(bare.ObjectsNum(), 0U);
    EXPECT_FALSE(bare.NewDocument());
}

TEST_F(Document, AnObjectThatItsDocumentRefusesIsNeitherMadeNorStored) {
    // Uses up the numbering, so that each later request for a fresh id is refused. The live
    // objects are counted after this, as this container stays in the document.
    ASSERT_TRUE(unattached()->AttachDocument(&bare, 0xFFFFFFFF));
    std::size_t const stored = vaultbase::CountLiveObjects();
    EXPECT_EQ(CTavroContainer::CreateContainer(&bare), nullptr);
    EXPECT_EQ(CTavroLayer::createTavroLayer(&bare, u"layer"), nullptr);
    EXPECT_EQ(vaultbase::CountLiveObjects(), stored);
    EXPECT_EQ(bare.ObjectsNum(), 1U);
}

TEST_F(Document, CopiesGoToTheTargetDocumentAtEveryDepth) {
    auto const source = adopt(CTavroContainer::CreateContainer(&document));
    auto const paragraph = addParagraph(*source, u"text");
    // Both shallow kinds put the copy into the other document but list the very same children,
    // which stay where they were.
    for (Details const shallow : {Details::SameDocument, Details::OtherDocument}) {
        auto const clone = adopt(source->Clone(&bare, shallow));
        EXPECT_EQ(clone->GetDocument(), &bare);
        EXPECT_EQ(childrenOf(*clone), childrenOf(*source));
    }
    auto const deep = adopt(source->Clone(&bare, Details::WithChildren));
    auto const child = openForRead<CTavroParagraph>(*deep->First());
    EXPECT_EQ(child->GetDocument(), &bare);
    EXPECT_EQ(textOf(*child), u"text");

    // The object called is the one that changes. A container throws when given a paragraph to
    // copy, while a paragraph given a container keeps its text and does not throw.
    EXPECT_THROW(source->CopyObject(*paragraph, Details::WithChildren), CTDBException);
    paragraph->CopyObject(*source, Details::WithChildren);
    EXPECT_EQ(source->GetSize(), 1U);
    EXPECT_EQ(textOf(*paragraph), u"text");
}

TEST_F(Document, ALayerOrPageDataThatIsNotOpenIsNotCloned) {
    // The temporary pointer closes the object at the end of the statement. The raw pointer stays
    // usable because the document still holds the object.
    CTavroLayer const* const layer = adopt(CTavroLayer::createTavroLayer(&document, u"hidden")).get();
    CTavroPageData const* const pageData = adopt(CTavroPageData::Create(&document)).get();
    std::size_t const objects = document.ObjectsNum();
    // The second target is a null document. Either way the clone must fail without leaving a new
    // object behind.
    for (CTavroDocBase* const target : {static_cast<CTavroDocBase*>(&document), {}}) {
        EXPECT_THROW(layer->Clone(target, Details::OtherDocument), CTDBException);
        EXPECT_THROW(pageData->Clone(target, Details::OtherDocument), CTDBException);
    }
    EXPECT_EQ(document.ObjectsNum(), objects);
}

TEST_F(Document, EstimatesSizesAndCollectsReferences) {
    EXPECT_EQ(topic()->SizeOf(true), 96U);
    auto const section = addSection(document);
    auto const paragraph = addParagraph(*section, u"short");
    paragraph->AddTab({720}, false);
    // The section comes to 352 and the paragraph to 264. With true the children are added, so the
    // topic has 96 + 352 + 264 = 712, while false stops at the section itself.
    constexpr std::uint64_t kSection = (96 + 28) + 12 + (96 + 120);
    constexpr std::uint64_t kParagraph = 96 + 16 + (24 + 32) + 88 + 8;
    EXPECT_EQ(section->SizeOf(false), kSection);
    EXPECT_EQ(topic()->SizeOf(true), 96 + kSection + kParagraph);
    EXPECT_EQ(model()->SizeOf(true), 96 + 176 + 10 * 96U);

    // The section is in the set beforehand, yet its paragraph must still be found: a known
    // reference does not end the walk there.
    std::set<TavroRef> references{section->GetReference()};
    CollectTavroRefs(topic()->GetReference(), references);
    EXPECT_EQ(references, (std::set{topic()->GetReference(), section->GetReference(), paragraph->GetReference()}));
}

TEST_F(Document, AListOfObjectsTakesOnlyAnchorsThatItHolds) {
    CTavroDocObjectPtr const first(newParagraph().get());
    CTavroDocObjectPtr const second(newParagraph().get());
    CTavroDocObjCol list;
    EXPECT_EQ(list.InsertObject({}, {}), 0);
    // The second argument is the object to insert before. It is not in the list yet, so nothing is
    // inserted, whereas an empty anchor is accepted below.
    EXPECT_EQ(list.InsertObject(first, second), 0);
    EXPECT_EQ(list.InsertObject(second, {}), 1);
    EXPECT_EQ(list.InsertObject(first, second), 1);
    EXPECT_EQ(*list.GetFirst(), first);
    EXPECT_EQ(list.GetLastItem(), second);
}

}  // namespace
}  // namespace tavro::test
