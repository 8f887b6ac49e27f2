/*
 * Checks the rules that stored objects keep: what opens them, what access needs, how transactions
 * nest, when a removed object is really gone, and how owners and children stay consistent. A
 * pointer from adopt or the open helpers keeps its object open until it is closed or destroyed,
 * and the fixture supplies a document and an active transaction. The later tests compare object
 * counts and sizes after random edits, circular copies and very deep trees, and the last repeats
 * the work on several threads.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <thread>

#include "support/document_test.h"

namespace tavro::test {
namespace {

using Reason = CTDBException::Reason;

// Matches a callable, not a value, so the access under test has to be wrapped in a lambda.
auto failsWith(Reason reason) {
    return testing::Throws<CTDBException>(testing::Property(&CTDBException::GetReason, reason));
}

/// A document object and a container without columns.
constexpr std::uint64_t kContainerSize = 96 + 28;

class ObjectDatabase : public DocumentTest {
protected:
    CTDBObjectPtrT<CTavroContainer> newNode() { return adopt(CTavroContainer::CreateContainer(&document)); }
};

TEST_F(ObjectDatabase, NullStaleAndMadeUpReferencesOpenNothing) {
    TavroRef const stale = staleReference();
    auto const successor = newNode();  // Takes the slot that the stale reference names.
    // The last two are real addresses but no references: one of an open object, the other of the
    // document. Both must be turned down like the made-up bits below.
    std::vector<TavroRef> references{nullptr, stale, successor.get(), &document};
    for (std::uintptr_t const bits : {1UL, 0x1234UL, 0x8000'0000'3FFF'FFFFUL, ~0UL}) {
        references.push_back(reinterpret_cast<TavroRef>(bits));
    }
    for (TavroRef const reference : references) {
        EXPECT_FALSE(CTDBObject::OpenObject(reference, true));
        EXPECT_FALSE(successor->AddChild(reference));
        // The opening itself does not throw. It gives an empty pointer, and using that pointer
        // does.
        EXPECT_THAT([&] { openForRead(reference)->GetSize(); }, failsWith(Reason::NoObject));
    }
    // A valid reference opened as the wrong type gives an empty pointer too.
    EXPECT_FALSE(openForRead<CTavroParagraph>(successor->GetReference()));
}

TEST_F(ObjectDatabase, AccessNeedsTheRightOpenAndATransaction) {
    // A new object comes open for writing, and the raw pointer does not close it, so the test does
    // so itself. The second CloseObject finds nothing open.
    CTavroContainer* const node = CTavroContainer::CreateContainer(&document);
    auto const read = [&] { node->GetTextDirection(); };
    auto const write = [&] { node->AddColumn(1, 1); };
    EXPECT_TRUE(node->CloseObject());
    EXPECT_FALSE(node->CloseObject());
    EXPECT_THAT(read, failsWith(Reason::NotOpen));

    auto reader = openForRead(node->GetReference());
    EXPECT_THAT(write, failsWith(Reason::NotOpenForWriting));
    // The right to write belongs to the object, not to the pointer used: node may write as long as
    // writer holds it open, even after reader is closed.
    auto writer = openForWrite(node->GetReference());
    reader.Close();
    EXPECT_NO_THROW(write());
    reader.Open(node->GetReference());
    writer.Close();
    // Reader has been opened again, so reading is still allowed, but the last opening for writing
    // is gone.
    EXPECT_THAT(write, failsWith(Reason::NotOpenForWriting));

    transaction.commit();
    EXPECT_THAT(read, failsWith(Reason::NoTransaction));
    EXPECT_THAT([&] { openForRead(node->GetReference()); }, failsWith(Reason::NoTransaction));
    // Creating without a transaction gives null, whereas opening throws.
    EXPECT_EQ(CTavroContainer::CreateContainer(&document), nullptr);
    EXPECT_THAT([&] { transaction.commit(); }, failsWith(Reason::TransactionEnded));

    auto const later = Transaction::StartTransaction();
    // Reader still holds the object open, so a new transaction is enough to read it again. A
    // container starts with one column, and just one of the writes above succeeded.
    EXPECT_EQ(node->GetColumnsNumber(), 2);
}

TEST_F(ObjectDatabase, TransactionsNestAndRestoreNothing) {
    auto const node = newNode();
    auto middle = vaultbase::transactions::TransparentTransaction::StartTransaction();
    auto inner = Transaction::StartTransaction();
    node->AddColumn(1, 1);
    // Ends the middle transaction before the inner one, which must stay the active one. When the
    // inner one ends too, the active one is the outermost, as the middle one is already over.
    middle.rollback();
    EXPECT_EQ(&TDBGetActiveTransaction(), &inner);
    inner.rollback();
    EXPECT_EQ(&TDBGetActiveTransaction(), &transaction);
    // The column added inside the rolled back transactions is still there.
    EXPECT_EQ(node->GetColumnsNumber(), 2);
}

TEST_F(ObjectDatabase, ARemovedObjectLingersWhileItIsOpenOrCounted) {
    std::size_t const before = vaultbase::CountLiveObjects();
    CTavroContainer* const plain = CTavroContainer::CreateContainer(&document);
    // Counts the object without keeping it open, since the pointer from newNode closes it at the
    // end of the statement. Plain, in contrast, is left open and not counted.
    CTDBObjectPtr counted(newNode().get());
    EXPECT_TRUE(plain->RemoveObject());
    EXPECT_TRUE(openForWrite(counted->GetReference())->RemoveObject());
    EXPECT_FALSE(plain->RemoveObject());
    EXPECT_THAT([&] { plain->GetSize(); }, failsWith(Reason::Removed));

    // Starts before the outer one is committed, so that there is no moment without an active
    // transaction.
    auto inner = Transaction::StartTransaction();
    transaction.commit();
    EXPECT_EQ(vaultbase::CountLiveObjects(), before + 2) << "a transaction is still active";
    inner.commit();
    // The end of the last transaction frees the object that was merely open. The counted one lasts
    // until its pointer is reset.
    EXPECT_EQ(vaultbase::CountLiveObjects(), before + 1);
    EXPECT_FALSE(counted->IsValid());
    counted.reset();
    EXPECT_EQ(vaultbase::CountLiveObjects(), before);
}

TEST_F(ObjectDatabase, AChildHasOneOwnerAndIsNeverItsOwnAncestor) {
    auto const top = newNode();
    auto const middle = newNode();
    auto const leaf = newNode();
    ASSERT_TRUE(top->AddChild(middle.get()));
    ASSERT_TRUE(middle->AddChild(leaf.get()));
    EXPECT_FALSE(leaf->AddChild(top.get()));
    EXPECT_FALSE(leaf->AddChild(leaf.get()));
    EXPECT_FALSE(top->SetOwnerRef(leaf->GetReference()));
    // The position comes from the list of middle, so it names no place in top. RemoveChild turns
    // down a foreign position and the end likewise.
    EXPECT_FALSE(top->InsertChild(leaf.get(), middle->End()));
    EXPECT_FALSE(top->RemoveChild(middle->First()));
    EXPECT_FALSE(top->RemoveChild(top->End()));

    // Inserting moves the child: it leaves the list of middle and changes owner.
    ASSERT_TRUE(top->InsertChild(leaf.get(), top->First()));
    EXPECT_EQ(childrenOf(*top), (Refs{leaf->GetReference(), middle->GetReference()}));
    EXPECT_EQ(middle->GetSize(), 0U);
    EXPECT_EQ(leaf->GetOwnerRef(), top->GetReference());
}

TEST_F(ObjectDatabase, ALongChildListAgreesWithAPlainVectorOverRandomEdits) {
    auto const parent = newNode();
    auto const& children = parent->GetCollection();
    // The fixed seed makes each run take the same edits.
    std::mt19937 random(1);
    Refs expected;
    for (int edit = 0; edit < 3000; ++edit) {
        std::size_t const index = random() % (expected.size() + 1);
        // An index equal to the size stands for the end, where the list must give null as well.
        TavroRef const there = index < expected.size() ? expected[index] : nullptr;
        ASSERT_EQ(children.at(index), there);
        // The offset lies between -2 and 2. Near the start the unsigned sum wraps to a huge index,
        // which must do no harm.
        children.at(index + random() % 5 - 2);  // The edit then falls before, on or after the child last read.
        ASSERT_EQ(*children.find(there), there);
        // At the end there is no child to act on, so the edit is an insertion. Elsewhere half the
        // edits insert, and the rest remove the position, remove the object or add the child
        // again.
        unsigned const action = there ? random() % 6 : 0;
        if (action < 3) {
            TavroRef const child = newNode()->GetReference();
            parent->InsertChild(child, children.find(there));
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(index), child);
            continue;
        }
        std::erase(expected, there);
        if (action == 3) parent->RemoveChild(children.find(there));
        if (action == 4) openForWrite(there)->RemoveObject();
        // Adding a child that the parent already has moves it to the end.
        if (action == 5 && parent->AddChild(there)) expected.push_back(there);
    }
    EXPECT_EQ(childrenOf(*parent), expected);
}

TEST_F(ObjectDatabase, ShallowCopiesShareChildrenWithoutOwningThem) {
    auto const source = newNode();
    auto const paragraph = addParagraph(*source, u"shared");
    auto const copy = adopt(source->Clone(&document, Details::SameDocument));
    EXPECT_EQ(childrenOf(*copy), childrenOf(*source));

    // Copies back from a list that shares the source's own children. These must survive, and so
    // must their owner when the copy is removed.
    source->CopyObject(*copy, Details::SameDocument);
    copy->RemoveObject();
    EXPECT_EQ(paragraph->GetOwnerRef(), source->GetReference());

    // The qualified call passes by the paragraph's own CopyObject. The base class must then leave
    // the paragraph out, since the source lists it.
    static_cast<CTavroDocObject&>(*paragraph).CTavroDocObject::CopyObject(*source, Details::SameDocument);
    EXPECT_EQ(paragraph->GetSize(), 0U) << "it would be its own child";
}

TEST_F(ObjectDatabase, ADeepCopyOfCirclesOfSharedChildrenEnds) {
    auto const root = newNode();
    CTDBObjectPtrT<CTavroContainer> const branches[] = {newNode(), newNode()};
    for (auto const& branch : branches) root->AddChild(branch.get());
    for (auto const& branch : branches) {
        // The shallow clone of the root lists both branches, so each branch now leads back to
        // itself.
        ASSERT_TRUE(branch->AddChild(adopt(root->Clone(&document, Details::SameDocument)).get()));
    }
    EXPECT_TRUE(adopt(root->Clone(&document, Details::WithChildren)));
    EXPECT_NO_THROW(newNode()->SizeOf(true)) << "the next walk starts afresh";
    // Each branch once below itself: the root, then b1 C1 b2 C2 and b2 C2 b1 C1.
    EXPECT_EQ(root->SizeOf(true), 9 * kContainerSize);
}

TEST_F(ObjectDatabase, AVeryDeepTreeIsMeasuredClonedAndRemovedWhole) {
    // Deep enough that a walk which calls itself for each level could exhaust the stack.
    constexpr int kLevels = 100'001;
    std::size_t const before = document.ObjectsNum();
    auto const root = newNode();
    TavroRef deepest = root->GetReference();
    for (int level = 1; level < kLevels; ++level) {
        auto const child = newNode();
        openForWrite(deepest)->AddChild(child.get());
        deepest = child->GetReference();
    }
    EXPECT_EQ(root->SizeOf(true), kLevels * kContainerSize);
    auto const clone = adopt(root->Clone(&document, Details::WithChildren));
    int levels = 0;
    // Goes down through the single child of each level and ends at the one that has none, counting
    // it too.
    for (TavroRef level = clone->GetReference(); level; ++levels) {
        auto const node = openForRead(level);
        level = node->GetSize() == 1 ? *node->First() : nullptr;
    }
    EXPECT_EQ(levels, kLevels);
    EXPECT_EQ(document.ObjectsNum(), before + 2 * kLevels);
    EXPECT_TRUE(clone->RemoveObject());
    EXPECT_TRUE(root->RemoveObject());
    EXPECT_EQ(document.ObjectsNum(), before);
}

TEST_F(ObjectDatabase, ThreadsWorkOnTheirOwnDocumentsAtOnce) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            // The fixture's transaction belongs to the thread that started it, so a new thread has
            // none until it starts its own.
            EXPECT_THROW(TDBGetActiveTransaction(), CTDBException);
            auto const own = Transaction::StartTransaction();
            TavroRef stale = nullptr;
            for (int round = 0; round < 3; ++round) {
                CTavroDoc mine;
                ASSERT_TRUE(mine.NewDocument());
                auto const section = addSection(mine);
                for (int count = 0; count < 10'000; ++count) addParagraph(*section, u"text");
                // Tries the paragraph of the round before, whose document is closed, and keeps the
                // current one for the next round. In the first round the reference is null.
                EXPECT_FALSE(openForRead(std::exchange(stale, *section->First())));
                EXPECT_TRUE(mine.CloseDocument());
            }
        });
    }
}

}  // namespace
}  // namespace tavro::test
