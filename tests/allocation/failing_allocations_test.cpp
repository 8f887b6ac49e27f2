// Runs a whole document's life again and again, each time with one more allocation succeeding before one fails. This
// program replaces the global allocation functions, so it is a program of its own.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <set>

#include "support/every_kind.h"
#include "support/tables.h"
#include "support/trace_capture.h"
#include "tavro/app/application.h"
#include "tavro/core/document_ex.h"
#include "tavro/layout/paginator.h"

namespace {

/// The allocation that fails, counted from 1 while armed; 0 while disarmed.
std::atomic<std::size_t> failingAllocation{0};
// Requests counted since the last reset. The count stands still once disarmed, so a test can
// compare it with the number that was to fail and learn whether the run got that far.
std::atomic<std::size_t> allocations{0};

// Gives null for the one request whose number is armed. The requests after it succeed again, so
// the code under test can clean up with a working heap.
void* allocate(std::size_t size, std::size_t alignment = 0) {
    std::size_t const failing = failingAllocation.load(std::memory_order_relaxed);
    // The test for 0 comes first, so nothing is counted while disarmed. fetch_add gives the count
    // before the addition, hence the + 1: with 3 armed, the third request finds 2 and fails.
    if (failing != 0 && allocations.fetch_add(1, std::memory_order_relaxed) + 1 == failing) return nullptr;
    // malloc may answer null for 0 bytes, which allocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    if (alignment == 0) return std::malloc(size);
    // aligned_alloc wants a multiple of the alignment: 40 bytes aligned to 32 become (40 + 31) /
    // 32 * 32 = 64.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    void* const memory = allocate(size, alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

// The plain, array, aligned and nothrow forms are replaced together, so that none of them escapes
// the count and each block goes back to the heap it came from.
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms hand the null on, which sends the caller down its own path for a missing
// object and not through an exception.
void* operator new(std::size_t size, std::nothrow_t const&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, std::nothrow_t const&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, std::nothrow_t const&) noexcept {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, std::nothrow_t const&) noexcept {
    return allocate(size, static_cast<std::size_t>(alignment));
}
// free takes blocks from malloc and from aligned_alloc alike and ignores null, so one body serves
// every form of delete.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
// The forms with nothrow_t are called when a constructor throws after a nothrow new.
void operator delete(void* memory, std::nothrow_t const&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::nothrow_t const&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, std::nothrow_t const&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, std::nothrow_t const&) noexcept { std::free(memory); }

namespace tavro::test {
namespace {

using Transaction = vaultbase::transactions::ForwardOnlyTransaction;

/// Closes both documents for certain, should the test's own steps throw.
struct Closing {
    // After a run without trouble liveADocument has already closed both documents, so this closes
    // them a second time, which must not throw. After an early return or an exception it is the
    // first attempt. An exception that left a destructor would end the program, so it is caught
    // and reported.
    ~Closing() {
        try {
            auto const closing = Transaction::StartTransaction();
            document.CloseDocument();
            other.CloseDocument();
        } catch (std::exception const&) {
            ADD_FAILURE() << "closing twice threw";
        }
    }
    CTavroDoc& document;
    CTavroDoc& other;
};

// Adds nothing if the clone or the content of the target's model cannot be had, as may happen when
// an allocation fails.
void addCopy(CTavroDocBase& into, CTavroSection const& section, Details details) {
    auto const copy = adopt<CTavroSection>(section.Clone(&into, details));
    auto const topic =
        openForWrite<CTavroTopic>(openForRead<CTavroModelBase>(into.GetModelRef())->GetRootContentColl());
    if (copy && topic) topic->AddSection(copy.get());
}

/// A document made, filled with every kind of object, cloned into itself and into another document, paginated and
/// closed. Any step may throw.
void liveADocument() {
    // Declared first and so destroyed last: the documents, and the Closing that refers to them, go
    // while the transaction still exists.
    auto const transaction = Transaction::StartTransaction();
    CTavroDoc document;
    CTavroDoc other;
    Closing const atTheEnd{document, other};
    // A failed allocation may show as a false here and not as an exception. The documents are then
    // closed by the destructor of Closing.
    if (!document.NewDocument() || !other.NewDocument()) return;
    auto const section = addEveryKind(document);
    addCopy(document, *section, Details::SameDocument);
    addCopy(other, *section, Details::OtherDocument);
    auto* const paginator = new CTavroPaginator(&document);
    document.SetModelPaginator(paginator);
    paginator->PaginateDocument();

    auto const closing = Transaction::StartTransaction();
    document.CloseDocument();
    other.CloseDocument();
}

/// Whether the model of `document` holds its default style and section, its content and all ten collections.
bool holdsAWholeModel(CTavroDocBase const& document) {
    // A missing model gives false, and so does a single null reference among those listed.
    auto const transaction = Transaction::StartTransaction();
    auto const model = openForRead<CTavroConverterModel>(document.GetModelRef());
    return model && std::ranges::none_of(
                        std::initializer_list<TavroRef>{
                            model->GetDefaultParStyle(), model->GetDefaultSection(), model->GetRootContentColl(),
                            model->GetFontCollection(), model->GetImageCollection(), model->GetLayerCollection(),
                            model->GetClippingCollection(), model->GetWatermarkCollection(), model->GetListCollection(),
                            model->GetListStyleCollection(), model->GetBookmarkCollection(),
                            model->GetHyperlinkCollection(), model->GetParStyleCollection()},
                        [](TavroRef reference) { return reference == nullptr; });
}

/// Whether a fresh document still takes a paragraph and closes.
bool aNextDocumentWorks() {
    auto const transaction = Transaction::StartTransaction();
    CTavroDoc document;
    // The text "next" has 4 characters. The paragraph is tried only if the document could be made.
    bool const works = document.NewDocument() && addParagraph(*addSection(document), u"next")->GetTextLength() == 4;
    // CloseDocument stands first so that the document is closed even when `works` is false.
    return document.CloseDocument() && works;
}

TEST(FailingAllocations, TheDocumentHoldsEveryKindOfObject) {
    auto const transaction = Transaction::StartTransaction();
    CTavroDoc document;
    ASSERT_TRUE(document.NewDocument());
    addEveryKind(document);
    std::set<Kind> kinds;
    // Ids may have gaps, so the loop counts the objects found and not the ids tried: three objects
    // with the ids 1, 2 and 4 end it after id 4.
    for (std::uint32_t id = 1, found = 0; found < document.ObjectsNum(); ++id) {
        if (TavroRef const reference = document.ToTavroRef(id)) {
            ++found;
            kinds.insert(openForRead(reference)->GetType());
        }
    }
    // The failure test below is only as good as this list, since a kind that addEveryKind left out
    // would never meet a failed allocation there. EXPECT and not ASSERT, so that each missing kind
    // is reported and the document still closed.
    for (Kind const kind : {Kind::TextStyle, Kind::ParStyle,
                            Kind::Font,      Kind::Paragraph,
                            Kind::Section,   Kind::Shape,
                            Kind::Image,     Kind::GraphicShape,
                            Kind::TextBox,   Kind::Table,
                            Kind::Cell,      Kind::Header,
                            Kind::Footer,    Kind::HeaderFooterBlock,
                            Kind::Watermark, Kind::WatermarkFillObject,
                            Kind::Bookmark,  Kind::ListStyle,
                            Kind::List,      Kind::InternalHyperlink}) {
        EXPECT_TRUE(kinds.contains(kind)) << static_cast<int>(kind);
    }
    EXPECT_TRUE(document.CloseDocument());
}

TEST(FailingAllocations, EveryFailureLeavesNoObjectAndTheNextDocumentWorks) {
    // Taken before the first round. Each round must come back to exactly this number, so an object
    // left behind is pinned to the allocation that failed.
    std::size_t const objectsBefore = vaultbase::CountLiveObjects();
    std::size_t failing = 1;
    // Has no end of its own: each round fails one allocation later, until a round finishes before
    // the armed number is reached.
    for (;; ++failing) {
        bool threw = false;
        testing::TestPartResultArray refusals;
        {
            // Where the library answers a failed allocation with a failure of its own, the helpers complain.
            testing::ScopedFakeTestPartResultReporter const quiet(&refusals);
            // The count is reset before arming, since the armed number is relative to this round.
            allocations = 0;
            failingAllocation = failing;
            try {
                liveADocument();
            } catch (std::exception const&) {
                // std::bad_alloc, or the exception of an empty pointer where a factory answered null for want of
                // memory.
                threw = true;
            }
            // Disarmed before the checks, which allocate for themselves.
            failingAllocation = 0;
        }
        // If a full life takes 1500 allocations, the round armed with 1501 counts only 1500 and is
        // not met. That round ran undisturbed and is the last.
        bool const met = allocations >= failing;
        ASSERT_TRUE(met || !threw) << "an exception without a failed allocation " << failing;
        ASSERT_EQ(vaultbase::CountLiveObjects(), objectsBefore)
            << "objects left after the failure of allocation " << failing;
        ASSERT_TRUE(aNextDocumentWorks()) << "after the failure of allocation " << failing;
        // The undisturbed round must not have had a single complaint; in the others the complaints
        // are expected and dropped.
        if (!met) {
            EXPECT_EQ(refusals.size(), 0) << "the document's life went wrong without a failure";
            break;
        }
    }
    // Guards against an empty success: if the allocations were not counted, the first round would
    // already be the last.
    EXPECT_GT(failing, 1000U) << "the document's life takes so few allocations";
    // The last round was armed one past the end, so one less is the number of allocations in a
    // whole life.
    RecordProperty("allocations", static_cast<int>(failing - 1));
}

/// What a failed change of the table must leave as it was.
struct TableState {
    TextRows texts;
    // One list for each row, since rows can have different numbers of cells.
    std::vector<std::vector<double>> widths;
    // Compares the widths exactly, without a tolerance: after a failure they must be the old
    // values and not merely close to them.
    bool operator==(TableState const&) const = default;
};

TableState stateOf(CTavroTable const& table) {
    TableState state{textsOf(table), {}};
    for (std::uint32_t row = 0; row < table.GetRows(); ++row) state.widths.push_back(widthsOf(table, row));
    return state;
}

TEST(FailingAllocations, ASplitCellIsSplitOrLeftAsItWas) {
    struct Split {
        char const* name;
        TextRows before;
        // Merges the second cells of the first two rows before the split, so `before` needs two
        // rows of two cells.
        bool mergeLastColumn;
        // The cell to split, then the number of columns and rows to split it into.
        std::uint32_t row, column, columns, rows;
        TextRows after;
    };
    // A '|' parts the cells of a row, and a cell that spans rows shows its text in each. Splitting
    // "a" of "a|b" into 3 columns and 2 rows gives "a", two empty cells and "b", then three empty
    // cells and "b" again, since "b" now spans both rows. A merged cell holds both texts with a
    // line break between them.
    Split const splits[] = {
        {"into new rows and columns", {"a|b"}, false, 0, 0, 3, 2, {"a|||b", "|||b"}},
        {"along the rows it spans, and into columns", {"a|b", "c|d"}, true, 0, 1, 2, 2, {"a|b\nd|", "c||"}},
        {"into columns in all the rows it spans", {"a|b", "c|d"}, true, 1, 1, 3, 1, {"a|b\nd||", "c|b\nd||"}},
    };
    std::size_t const objectsBefore = vaultbase::CountLiveObjects();
    for (auto const& split : splits) {
        // Each split is tried in a plain document and in one of the class CTavroDocBaseEx, since
        // the two may allocate differently.
        for (bool const tracked : {false, true}) {
            SCOPED_TRACE(testing::Message() << split.name << (tracked ? ", with a history" : ""));
            std::size_t failing = 1;
            for (;; ++failing) {
                // Every round builds its documents and table afresh, so no round starts from what
                // an earlier failure left.
                auto const transaction = Transaction::StartTransaction();
                CTavroDocBase plain;
                CTavroDocBaseEx history;
                CTavroDocBase& document = tracked ? history : plain;
                auto table = newTable(document, split.before);
                if (split.mergeLastColumn) table->MergeCells({table->GetCellRef(0, 1), table->GetCellRef(1, 1)});
                history.EndStep();
                // Taken after the merge, as the split has to fall back to the merged table, and
                // before arming, so that its own allocations do not count.
                TableState const before = stateOf(*table);

                bool done = false;
                bool threw = false;
                // Only SplitCell runs while armed; the building of the table is neither counted
                // nor disturbed.
                allocations = 0;
                failingAllocation = failing;
                try {
                    done = table->SplitCell(split.row, split.column, split.columns, split.rows);
                } catch (std::exception const&) {
                    threw = true;
                }
                failingAllocation = 0;
                bool const met = allocations >= failing;

                // Checked on both outcomes, since the spans must fit the rows whether the split
                // was made or undone.
                ASSERT_TRUE(spansAgreeWithRows(*table)) << "after the failure of allocation " << failing;
                // There are just two permitted ends: an exception with the table as it was, or a
                // finished split. A failure that the split absorbs counts as the second, and a
                // plain false is not accepted.
                if (threw) {
                    ASSERT_EQ(stateOf(*table), before) << "after the failure of allocation " << failing;
                } else {
                    ASSERT_TRUE(done);
                    ASSERT_EQ(textsOf(*table), split.after);
                }
                // The table is closed before its document, and both before the objects are
                // counted.
                table.Close();
                document.CloseDocument();
                ASSERT_EQ(vaultbase::CountLiveObjects(), objectsBefore);
                // Stands after the checks, so the undisturbed round is checked like the others.
                if (!met) break;
            }
            EXPECT_GT(failing, 10U) << "the split takes so few allocations";
        }
    }
}

TEST(FailingAllocations, TheApplicationMakesAWholeDocumentOrNoneAndSaysSo) {
    CTavroApplication* const application = GetAppCore();
    ASSERT_NE(application, nullptr);
    // Captures from before the first round, so that the lines can be compared with the refusals of
    // all rounds.
    TraceCapture const trace;
    std::size_t const objectsBefore = vaultbase::CountLiveObjects();
    std::size_t refused = 0;
    std::size_t failing = 1;
    for (;; ++failing) {
        allocations = 0;
        failingAllocation = failing;
        CTavroDocBase* document = nullptr;
        bool threw = false;
        try {
            // Three outcomes are possible: a document, null or an exception. The checks below
            // treat each in its own way.
            document = application->NewDocument();
        } catch (std::exception const&) {
            threw = true;  // Starting the transaction, or listing the document after its commit.
        }
        failingAllocation = 0;
        bool const met = allocations >= failing;
        // Without a failed allocation nothing but a document will do.
        ASSERT_TRUE(met || (document && !threw)) << "a failure without a failed allocation " << failing;
        // A document may come back although an allocation failed. It must then have its whole
        // model, since a caller could not tell a partial one from a good one.
        if (document) {
            EXPECT_TRUE(holdsAWholeModel(*document)) << "a part of a model after the failure of allocation " << failing;
            ASSERT_EQ(application->CloseDocument(document), 1);
        } else if (!threw) {
            // Null without an exception is a refusal. Exceptions are left out, as the comparison
            // with the trace at the end is for refusals alone.
            ++refused;
        }
        ASSERT_EQ(vaultbase::CountLiveObjects(), objectsBefore)
            << "objects left after the failure of allocation " << failing;
        if (!met) break;
    }
    // Makes sure that the path of refusal was really taken; with no refusals at all, the
    // comparison below would hold as 0 == 0.
    EXPECT_GT(refused, 10U);
    RecordProperty("refused", static_cast<int>(refused));
    RecordProperty("allocations", static_cast<int>(failing - 1));
    // Read after the last disarming, so collecting the lines cannot fail by design.
    auto const lines = trace.lines();
    auto const refusals = std::ranges::count(lines, "CTavroApplication::NewDocument() has NOT created CTavroDoc");
    // One line for each refusal: fewer would mean a silent null, more a message for a call that
    // ended otherwise.
    EXPECT_EQ(static_cast<std::size_t>(refusals), refused);
    delete application;
}

}  // namespace
}  // namespace tavro::test
