// What must hold for any paragraph, however odd or long.
#include <pthread.h>

#include <functional>
#include <random>

#include "support/layout_test.h"

namespace tavro::test {
namespace {

using LayoutProperties = LayoutTest;

// Half of these are spaces, which makes a space the most frequent blank in the random text. The
// last two have no width and may end up inside a word or be dropped.
constexpr std::u16string_view kBlanks = u"    \t\n\u200B\u00AD";
// Whole strings rather than single units, because the last one takes two UTF-16 units that must
// stay together.
constexpr std::u16string_view kVisible[] = {u"a", u"b", u"c", u"D", u"e", u"f", u"-", u"\u4E00", u"\U0001F600"};

// Applied to both sides of a comparison, since the layout may keep or drop blanks.
std::u16string visiblePartOf(std::u16string text) {
    std::erase_if(text, [](char16_t unit) { return kBlanks.find(unit) != kBlanks.npos; });
    return text;
}

/// Runs `work` in a transaction on a thread whose stack has 1 MiB.
void onSmallStack(std::function<void()> work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 1 << 20), 0);
    auto const run = [](void* argument) -> void* {
        auto const transaction = Transaction::StartTransaction();
        (*static_cast<decltype(work)*>(argument))();
        return nullptr;
    };
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    // The thread reads work from the stack of this function, so the function must not return
    // before the thread has ended.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST_F(LayoutProperties, EveryVisibleCharacterStandsInOneWordAndLinesKeepTheirWidth) {
    // A fixed seed, so a failing round comes back with the same text in the next run.
    std::mt19937 random(7);
    auto const below = [&](std::size_t bound) { return static_cast<int>(random() % bound); };
    for (int round = 0; round < 1500; ++round) {
        Runs runs(1 + below(5));
        for (std::u16string& run : runs) {
            for (int left = below(25); left > 0; --left) {
                run += below(4) == 0 ? kBlanks.substr(below(kBlanks.size()), 1) : kVisible[below(std::size(kVisible))];
            }
        }
        auto const paragraph = paragraphOf(runs);
        for (auto item = paragraph->GetFirstItem().item; item != paragraph->GetLastItem().item; ++item) {
            item->SetFontSize(6 + below(12));
        }
        paragraph->SetFirstLineIndentInTwips(twips(below(41) - 20));
        paragraph->SetAlignment(CTavroParAlignment(below(4)));
        // Gives no stop in four of six cases, and otherwise one or two.
        int const stops = std::max(below(6) - 3, 0);
        for (int stop = 0; stop < stops; ++stop) addStop(*paragraph, below(120), CTabulatorType(below(2)));
        double const width = 5 + below(150);
        std::u16string const text = textOf(*paragraph);
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << pal::ToUTF8(text));

        auto const layout = layOut(*paragraph, width);
        // A negative first line indent moves the lines after the first to the right: with -20 they
        // start at 20.
        double const continuationX = std::max(-paragraph->GetFirstLineIndentInPoints(), 0.0);
        std::u16string words;
        for (auto const& line : layout.lines) {
            double previousRight = 0.0;
            for (auto const& word : line->words) {
                words += word->GetText();
                // Stops can move words in ways the two checks below do not allow for. The text has
                // been collected by now, so it is still compared.
                if (stops > 0) continue;
                ASSERT_GE(word->box.left, std::exchange(previousRight, word->box.right) - 1e-9);
                // A word too wide for a line may stick out, but then it has to stand where a
                // continuation line starts.
                ASSERT_TRUE(word->box.right <= width + 1e-9 || word->box.left == continuationX);
            }
        }
        // Equal text means that no visible character was lost, doubled or put out of order.
        ASSERT_EQ(visiblePartOf(words), visiblePartOf(text));
    }
}

TEST_F(LayoutProperties, HugeParagraphsNeedLittleStack) {
    struct Case {
        char16_t const* piece;
        std::size_t piecesPerRun;
        std::size_t runs;
        // A piece of a letter and a space is 10 wide, so ten fit in a width of 100, and 1,000,000
        // pieces fill 100,000 lines.
        std::size_t lines;
    };
    constexpr Case kCases[] = {
        {u"a ", 1'000'000, 1, 100'000},
        {u"a ", 1, 100'000, 10'000},
        {u"a\t", 100'000, 1, 100'000},
        {u"a\n", 100'000, 1, 100'000},
    };
    for (Case const& each : kCases) {
        std::u16string run;
        for (std::size_t piece = 0; piece < each.piecesPerRun; ++piece) run += each.piece;
        auto const paragraph = paragraphOf(Runs(each.runs, run));
        addStop(*paragraph, 50);
        // A layout that called itself once per word, run or line would need 100,000 nested calls,
        // and 1 MiB leaves about 10 bytes for each.
        onSmallStack([&] { EXPECT_EQ(layOut(*paragraph, 100).lines.size(), each.lines); });
    }
}

}  // namespace
}  // namespace tavro::test
