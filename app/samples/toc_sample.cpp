/*
 * Writes a table of contents and the chapters it lists, both from the one array `kHeadings`. A
 * first pass puts an entry for each heading into the table, and a second appends the headings with
 * their body text to the object that holds the table. The page numbers are fixed values from the
 * array and aren't taken from a layout.
 */
#include "app/samples/sample_builder.h"
#include "tavro/text/toc.h"
#include "tavro/tpal/format.h"

using namespace tavro;

namespace {

/// How the headings of one level look, and how much text follows each. Sizes are points.
struct Level {
    double entrySize;
    int entryIndentTwips;
    double headingSize;
    int bodyParagraphs;
};

// A chapter heading has no body text, so its first subchapter heading follows it directly.
constexpr Level kChapter{13.0, 0, 16.0, 0};
constexpr Level kSubchapter{12.0, 1000, 14.0, 2};

struct Heading {
    char16_t const* text;
    Level level;
    // Printed in the entry as it stands. Moving or adding body text doesn't change it.
    int page;
};

constexpr Heading kHeadings[] = {
    {u"Heading 1", kChapter, 1},  {u"Heading 1.1", kSubchapter, 5},   {u"Heading 1.2", kSubchapter, 10},
    {u"Heading 2", kChapter, 11}, {u"Heading 2.1", kSubchapter, 100}, {u"Heading 2.2", kSubchapter, 111},
};

// The tab character before a page number jumps to this stop. The stop is a left one, so 5 and 111
// begin at the same place, whatever the length of the heading.
constexpr CTavroParagraph::SParagraphTabulator kPageNumberTab{8400, CTabulatorType::Left, 1};
constexpr double kBodySize = 12.0;
constexpr int kBodyFirstLineTwips = 400;
constexpr char16_t kBodyText[] =
    u"The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. "
    u"The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog. "
    u"The quick brown fox jumps over the lazy dog. The quick brown fox jumps over the lazy dog.";

CTDBObjectPtrT<CTavroParagraph> appendText(SampleBuilder const& sample, CTavroDocObject& host, char16_t const* text,
                                           double fontSize, CTavroParAlignment alignment) {
    auto paragraph = sample.appendParagraph(host);
    paragraph->SetAlignment(alignment);
    paragraph->AppendText(text);
    // The size goes on the tail item alone, so this has to follow `AppendText`.
    paragraph->GetTailItem()->SetFontSize(fontSize);
    return paragraph;
}

void appendEntry(SampleBuilder const& sample, CTavroTOC& table, Heading const& heading) {
    auto const entry = appendText(sample, table, heading.text, heading.level.entrySize, CTavroParAlignment::Left);
    entry->SetLeftIndentInTwips(heading.level.entryIndentTwips);
    entry->AddTab(kPageNumberTab, false);
    // The page number gets an item of its own, behind the heading's text. For "Heading 1.1" the
    // entry reads as the heading, a tab and 5.
    entry->AppendItem()->SetText(pal::Format(u"\t%1%", heading.page));
}

void appendChapter(SampleBuilder const& sample, CTavroDocObject& host, Heading const& heading) {
    appendText(sample, host, heading.text, heading.level.headingSize, CTavroParAlignment::Center);
    for (int count = 0; count < heading.level.bodyParagraphs; ++count) {
        auto const body = appendText(sample, host, kBodyText, kBodySize, CTavroParAlignment::Justified);
        body->SetFirstLineIndentInTwips(kBodyFirstLineTwips);
    }
}

}  // namespace

bool CTavroTOC::CreateTestToc(CTavroDocBase* document, TavroRef container) {
    return SampleBuilder::run(document, [&](SampleBuilder const& sample) {
        // A table of contents counts as a host here, so one passed as `container` receives the new
        // table and the chapters itself.
        auto const host = sample.openHost(container, SampleBuilder::Hosts::SectionsAndTables);
        auto const table = adopt(CreateTOC(document));
        // Added before the chapters, so the table stands ahead of them in the host.
        SampleBuilder::require(host->AddChild(table.get()));
        for (Heading const& heading : kHeadings) appendEntry(sample, *table, heading);
        // Six headings and two body paragraphs under each of the four subchapters make 14
        // paragraphs after the table.
        for (Heading const& heading : kHeadings) appendChapter(sample, *host, heading);
    });
}
