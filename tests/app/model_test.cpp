/*
 * Pins down which objects a new document consists of, what closing its model removes and what
 * copying one model root to another carries over. The fixture supplies a document whose model is
 * already built; the tests follow the references of the root, open the objects behind them and use
 * ObjectsNum() to show that nothing else was made or left behind.
 */
#include "support/document_test.h"
#include "tavro/core/collections.h"
#include "tavro/core/layer.h"
#include "tavro/text/styles.h"

namespace tavro::test {
namespace {

using Model = DocumentTest;

TEST_F(Model, MakesItsObjectsInAFixedOrder) {
    auto const root = model();
    auto const section = openForRead<CTavroSection>(root->GetDefaultSection());
    // Listed in the order of creation, since the loop expects the IDs 1, 2, 3 and so on. The
    // number beside each reference is the object's kind.
    std::pair<TavroRef, int> const referencesAndKinds[] = {
        {root->GetReference(), 30},           {root->GetDefaultParStyle(), 4},
        {root->GetParStyleCollection(), 44},  {root->GetFontCollection(), 45},
        {root->GetHyperlinkCollection(), 47}, {root->GetListCollection(), 48},
        {root->GetListStyleCollection(), 39}, {root->GetBookmarkCollection(), 46},
        {root->GetDefaultSection(), 9},       {section->GetPageData(), 11},
        {root->GetImageCollection(), 2},      {root->GetWatermarkCollection(), 34},
        {root->GetLayerCollection(), 2},      {root->GetClippingCollection(), 24},
        {root->GetRootContentColl(), 10}};
    std::uint32_t id = 0;
    for (auto const& [reference, kind] : referencesAndKinds) {
        EXPECT_EQ(openForRead(reference)->GetID(), ++id);
        EXPECT_EQ(openForRead(reference)->GetType(), Kind(kind));
    }
    // After the loop id is 15, the number of rows, so the document holds no object beyond these.
    EXPECT_EQ(document.ObjectsNum(), id);

    auto const normal = openForRead<CTavroParStyle>(root->GetDefaultParStyle());
    EXPECT_EQ(normal->GetStyleName(), std::u16string(u"Normal"));
    EXPECT_EQ(normal->GetUseCount(), 1U);
    EXPECT_EQ(normal->GetOwnerRef(), nullptr);
    EXPECT_EQ(section->GetUseCount(), 1U);
}

TEST_F(Model, ClosingTakesTheContentAndTheMembersOfTheCollections) {
    addParagraph(*addSection(document), u"text");
    openForWrite<CTavroLayerCol>(model()->GetLayerCollection())
        ->addLayer(adopt(CTavroLayer::createTavroLayer(&document, u"layer")).get());
    EXPECT_TRUE(model()->CloseModel());
    // Just the root itself is left: the paragraph, the section and the layer inside the collection
    // have gone with everything else. Closing again is harmless and succeeds too.
    EXPECT_EQ(document.ObjectsNum(), 1U);
    EXPECT_EQ(model()->GetRootContentColl(), nullptr);
    EXPECT_TRUE(model()->CloseModel());
}

TEST_F(Model, ThatCannotBeBuiltSaysSo) {
    CTavroDoc full;
    // The topic takes the ID 0xFFFFFFFA, which leaves five higher ones, while a model needs 15.
    // NewDocument() runs out on the way and must report it, and the half-built document must still
    // close.
    ASSERT_TRUE(adopt(CTavroTopic::CreateTopic(nullptr))->AttachDocument(&full, 0xFFFFFFFF - 5));
    EXPECT_FALSE(full.NewDocument());
    EXPECT_TRUE(full.CloseDocument());
}

TEST_F(Model, CollectionsPassOverMembersWithoutADocument) {
    auto const layers = openForWrite<CTavroLayerCol>(model()->GetLayerCollection());
    // Adding null or a layer without a document reports success, yet neither appears in the clone,
    // whose size is 1.
    EXPECT_TRUE(layers->addLayer(nullptr));
    EXPECT_TRUE(layers->addLayer(adopt(CTavroLayer::createTavroLayer(nullptr, u"loose")).get()));
    EXPECT_TRUE(layers->addLayer(adopt(CTavroLayer::createTavroLayer(&document, u"kept")).get()));

    CTavroDocBase other;
    auto const clone = adopt<CTavroLayerCol>(layers->Clone(&other, Details::WithChildren));
    ASSERT_EQ(clone->GetSize(), 1U);
    // The clone is the first object in the other document, and its one layer is the second.
    EXPECT_EQ(openForRead<CTavroLayer>(other.ToTavroRef(2))->getLayerName(), std::u16string(u"kept"));
}

TEST_F(Model, KeepsTheLastDateOfANameAndCopiesOnlyPartOfWhatItKnows) {
    model()->AddDocInfoItem(u"Created", 1999, 1, 1, 1, 1, 1, 0);
    model()->AddDocInfoItem(u"Created", 2020, 2, 29, 13, 14, 15, 60);
    model()->DocumentCreator(u"someone");
    model()->SetDocumentLanguage(7);
    // The second call replaces the first. The weekday, the third field, stays 0, and the final
    // argument of 60 does not shift the time.
    EXPECT_EQ(std::any_cast<_SYSTEMTIME>(model()->GetDocInfoDictionary().at(u"Created")),
              (_SYSTEMTIME{2020, 2, 0, 29, 13, 14, 15, 0}));

    auto const copy = adopt(CTavroConverterModel::CreateConverterModel(nullptr, Kind::ConverterModel));
    copy->CopyObject(*model(), Details::OtherDocument);
    // The language and the references come across, whereas the creator and the document
    // information do not.
    EXPECT_EQ(copy->GetDocumentLanguage(), 7U);
    EXPECT_EQ(copy->GetDefaultSection(), model()->GetDefaultSection());
    EXPECT_EQ(copy->GetRootContentColl(), model()->GetRootContentColl());
    EXPECT_TRUE(copy->DocumentCreator().empty());
    EXPECT_TRUE(copy->GetDocInfoDictionary().empty());
}

/// A model root without content or language.
struct PlainModel : CTavroModelBase {
    explicit PlainModel(CTavroDocBase* document) : CTavroModelBase(document, Kind::ConverterModel) {}
};

TEST_F(Model, CopiesFromAPlainModelRootWhatThatHolds) {
    auto const plain = adopt(new PlainModel(nullptr));
    // The plain root takes from the full model just what its base class holds. The copy below then
    // gets the styles and fonts from it, but keeps its own language of 7, as the source has none
    // to offer.
    plain->CopyObject(*model(), Details::SameDocument);
    auto const copy = adopt(CTavroConverterModel::CreateConverterModel(nullptr, Kind::ConverterModel));
    copy->SetDocumentLanguage(7);

    copy->CopyObject(*plain, Details::SameDocument);
    EXPECT_EQ(copy->GetDefaultParStyle(), model()->GetDefaultParStyle());
    EXPECT_EQ(copy->GetFontCollection(), model()->GetFontCollection());
    EXPECT_EQ(copy->GetParStyleCollection(), model()->GetParStyleCollection());
    EXPECT_EQ(copy->GetDefaultSection(), nullptr);
    EXPECT_EQ(copy->GetRootContentColl(), nullptr);
    EXPECT_EQ(copy->GetDocumentLanguage(), 7U);

    auto const fresh = adopt(CTavroConverterModel::CreateConverterModel(nullptr, Kind::ConverterModel));
    // A topic is no model root, so copying from it leaves the references null.
    fresh->CopyObject(*topic(), Details::SameDocument);
    EXPECT_EQ(fresh->GetFontCollection(), nullptr);
}

}  // namespace
}  // namespace tavro::test
