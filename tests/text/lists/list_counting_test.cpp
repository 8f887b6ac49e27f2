// Lists keep counts between requests. Whatever is edited, undone or redone, they must answer like a count from scratch.
#include <algorithm>
#include <array>
#include <random>

#include "support/document_test.h"
#include "tavro/core/document_ex.h"
#include "tavro/text/list.h"
#include "tavro/tpal/unicode.h"

namespace tavro::test {
namespace {

constexpr std::uint32_t kLevels = 4;
constexpr std::size_t kLists = 2;

class ListCounting : public testing::TestWithParam<unsigned> {
protected:
    /// What each list should have attached.
    using Members = std::array<Refs, kLists>;

    ListCounting() {
        document.SetModelRef(
            adopt(CTavroConverterModel::CreateConverterModel(&document, Kind::ConverterModel))->GetReference());
        document.NewDocument();
        // All four levels need settings before the first item is attached, because it may land on
        // any of them.
        style = adopt(CTavroListStyle::CreateListStyle(&document))->GetReference();
        for (std::uint32_t level = 0; level < kLevels; ++level) setStart(level, 1);
        for (TavroRef& list : lists) list = adopt(CTavroList::CreateList(&document, nullptr, style))->GetReference();
        addItem(0);
        history.EndStep();
        // The first entry of done is the base state. It is never undone, so at least one paragraph
        // stays in the document's history.
        done.push_back(members);
    }
    ~ListCounting() override { document.CloseDocument(); }

    // The limit must not be 0. For paragraphs that holds, as the constructor adds one and entries
    // are never taken out, not even for removed paragraphs.
    std::uint32_t below(std::size_t limit) { return static_cast<std::uint32_t>(random() % limit); }

    void setStart(std::uint32_t level, std::uint32_t start) {
        CTavroListStyleSet settings;
        settings.SetListTemplate(u"%1.%2.%3.%4");
        settings.SetListFormat(enTavroListFormat::Decimal);
        settings.SetListStartValue(start);
        openForWrite<CTavroListStyle>(style)->SetListStyleProperty(settings, level);
    }

    void addItem(std::size_t list) {
        auto const paragraph = adopt(CTavroParagraph::CreateParagraph(&document));
        paragraphs.push_back(paragraph->GetReference());
        attach(*paragraph, list);
    }

    void attach(CTavroParagraph& paragraph, std::size_t list) {
        // Has to run before AttachList, which changes the list that the paragraph names. Attaching
        // again to the same list moves the paragraph to the end.
        expectDetached(paragraph.GetAttachedListRef(), paragraph.GetReference());
        paragraph.AttachList(lists[list], below(kLevels), CListModelType::Default);
        members[list].push_back(paragraph.GetReference());
    }

    void expectDetached(TavroRef list, TavroRef paragraph) {
        if (!list) return;
        Refs& attached = members[list == lists[0] ? 0 : 1];
        // Takes out one entry only, the first, because a list can hold the same paragraph more
        // than once.
        if (auto const found = std::ranges::find(attached, paragraph); found != attached.end()) attached.erase(found);
    }

    void edit() {
        std::size_t const list = below(kLists);
        TavroRef const reference = paragraphs[below(paragraphs.size())];
        auto const paragraph = openForWrite<CTavroParagraph>(reference);
        auto const other = openForRead(paragraphs[below(paragraphs.size())]);
        // The reference may belong to a paragraph that was removed or whose creation was undone.
        if (!paragraph) return;
        switch (below(16)) {
            case 0: return setStart(below(kLevels), below(5));
            case 1: return paragraph->CopyObject(other ? *other : *paragraph, Details::SameDocument);
            // Changes only the list that the paragraph names. The members stay as they are, so a
            // paragraph can name one list and still be counted in another.
            case 2: return paragraph->SetListRef(lists[list]);
            case 3:
                // Attaches from the list's side, without detaching first. That can leave the
                // paragraph in both lists, or twice in one.
                paragraph->SetListRef(lists[list]);
                openForWrite<CTavroList>(lists[list])->AttachParagraph(reference);
                return members[list].push_back(reference);
            case 4:
                // Removal takes out every entry in both lists, unlike detaching.
                for (Refs& attached : members) std::erase(attached, reference);
                paragraph->RemoveObject();
                return;
            case 5:
            case 6:
                expectDetached(paragraph->GetAttachedListRef(), reference);
                paragraph->DetachList();
                return;
            case 7:
            case 8:
            case 9:
            case 10: return addItem(list);
            default: return attach(*paragraph, list);
        }
    }

    void editUndoOrRedo() {
        // Undo and redo get one chance in five each. When there is nothing to undo or redo, an
        // edit takes their place.
        std::uint32_t const choice = below(5);
        if (choice == 0 && done.size() > 1) {
            history.Undo();
            undone.push_back(done.back());
            done.pop_back();
        } else if (choice == 1 && !undone.empty()) {
            history.Redo();
            done.push_back(undone.back());
            undone.pop_back();
        } else {
            // After an undo or redo, or an edit that wrote nothing, the working copy may differ
            // from the current state.
            members = done.back();
            edit();
            history.EndStep();
            // The history's undo count equals the size of done between steps. A step that wrote
            // something makes it one larger until the new state is pushed.
            if (history.GetUndoCount() == done.size()) return;  // Nothing was written.
            done.push_back(members);
            // A new step ends the chance to redo, in the history as well as here.
            undone.clear();
        }
    }

    std::u16string naiveLabel(std::size_t list, TavroRef reference) const {
        auto const own = openForRead<CTavroParagraph>(reference);
        // A removed paragraph, or one that names another list, gets an empty label.
        if (!own || own->GetAttachedListRef() != lists[list]) return {};
        // Counts the members up to the first entry of the paragraph, then the paragraph itself. If
        // it names the list without being a member, the search ends at the end and it counts after
        // all members.
        Refs counted(done.back()[list].begin(), std::ranges::find(done.back()[list], reference));
        counted.push_back(reference);

        std::array<std::uint32_t, kLevels> counts{};
        for (TavroRef const each : counted) {
            auto const paragraph = openForRead<CTavroParagraph>(each);
            std::uint32_t const ownLevel = paragraph->GetAttachedListLevel();
            ++counts[ownLevel];
            for (std::uint32_t level = 0; level < kLevels; ++level) {
                // Deeper levels start again and skipped shallower ones count as 1. Items on levels
                // 0, 1, 1 and 3 lead to the counts 1 0 0 0, then 1 1 0 0, 1 2 0 0 and 1 2 1 1.
                counts[level] = level > ownLevel ? 0 : std::max(counts[level], 1U);
            }
        }
        auto const opened = openForRead<CTavroListStyle>(style);
        std::string label;
        for (std::uint32_t level = 0; level < kLevels; ++level) {
            // With counts 1 2 0 0 and a start of 3 on level 1, the second number is 2 + 3 - 1 = 4
            // and the label "1.4.%3.%4". If count and start are both 0 this wraps around, but then
            // the placeholder is used instead.
            std::uint32_t const number = counts[level] + opened->GetListStyleProperty(level)->GetListStartValue() - 1;
            label += level > 0 ? "." : "";
            label += counts[level] > 0 ? std::to_string(number) : "%" + std::to_string(level + 1);
        }
        return pal::ToUCS2(label);
    }

    Transaction transaction = Transaction::StartTransaction();
    CTavroDocBaseEx document;
    // Taken from the document, so it must be declared after it.
    vaultbase::ObjectHistoryTracker& history = *document.getHistoryTracker();
    // A fixed seed gives the same sequence of edits in every run, so the seed and step of a
    // failure are enough to repeat it.
    std::mt19937 random{GetParam()};
    TavroRef style = nullptr;
    std::array<TavroRef, kLists> lists{};
    Refs paragraphs;
    Members members;
    std::vector<Members> done;
    std::vector<Members> undone;
};

TEST_P(ListCounting, AgreesWithANaiveCountOverRandomEdits) {
    for (int step = 0; step < 600; ++step) {
        editUndoOrRedo();
        for (std::size_t list = 0; list < kLists; ++list) {
            auto const opened = openForRead<CTavroList>(lists[list]);
            // Now all members in order, now a few paragraphs at random, so that counts are often known only in part.
            Refs asked = below(8) == 0 ? done.back()[list] : Refs();
            // May pick paragraphs that are removed, or that belong to the other list, for which
            // the empty label is expected.
            for (std::uint32_t more = below(5); more > 0; --more) asked.push_back(paragraphs[below(paragraphs.size())]);
            for (TavroRef const paragraph : asked) {
                ASSERT_EQ(opened->GenerateLevelText(paragraph), naiveLabel(list, paragraph)) << "step " << step;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ListCounting, testing::Range(0U, 12U));

}  // namespace
}  // namespace tavro::test
