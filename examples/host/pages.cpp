/*
 * Lays out the document with a paginator that also draws a trace, then reports how many paragraphs
 * found a place. The trace is itself the result pages.html, so its path must be set before
 * PaginateDocument runs.
 */
#include "pages.h"

#include <ostream>

#include "tavro/app/model_base.h"
#include "tavro/core/object_ptr.h"
#include "tavro/layout/paginator.h"
#include "tavro/text/paragraph.h"
#include "tavro/tpal/unicode.h"

namespace {

using tavro::openForRead;

// Looks only at the direct children of each section. A table yields an empty paragraph pointer and
// is passed over with all its cells.
std::size_t countParagraphs(CTavroDocBase const& document) {
    std::size_t count = 0;
    auto const content = openForRead(openForRead<CTavroModelBase>(document.GetModelRef())->GetRootContentColl());
    for (TavroRef const reference : content->GetCollection()) {
        auto const section = openForRead(reference);
        for (TavroRef const child : section->GetCollection()) {
            if (openForRead<CTavroParagraph>(child)) ++count;
        }
    }
    return count;
}

}  // namespace

void paginate(CTavroDocBase& document, Results& results, std::ostream& report) {
    auto* const paginator = new CTavroPaginator(&document);
    document.SetModelPaginator(paginator);  // Closing the document deletes it.

    std::string const name = "pages.html";
    std::filesystem::path const trace = results.draft(name);
    CTavroPaginator::SetTraceEnabled(true);
    paginator->SetPaginationTracePath(tavro::pal::ToUCS2(trace.string()).c_str());
    if (!paginator->PaginateDocument() || !std::filesystem::exists(trace)) throw results.cannotWrite(name);

    std::size_t placed = 0;
    // Page bodies of 20, 20 and 5 against 47 paragraphs in the document give "45 placed, 2 did not
    // fit".
    for (CPageLayoutObj const* const page : paginator->GetPages()) placed += page->body.size();
    report << "Pages: " << paginator->GetPages().size() << '\n';
    report << "Paragraphs: " << placed << " placed, " << countParagraphs(document) - placed << " did not fit\n";
}
