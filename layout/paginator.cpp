/*
 * Turns a document into pages by walking through its content. A section that the paginator meets
 * begins a page, whose header and footer are laid out first because their heights limit the room
 * for the body; a renderer for the section's text direction then fills that body. Header/footer
 * blocks place nothing themselves, but change which headers and footers are in force for pages
 * made later. The run's state and renderer last only as long as PaginateDocument, while the pages
 * belong to the paginator until it is destroyed.
 */
#include "tavro/layout/paginator.h"
#include "tavro/app/model_base.h"

#include <algorithm>
#include <atomic>
#include <set>

#include "layout/page_renderer.h"
#include "layout/svg_trace.h"
#include "tavro/core/doc_object_col.h"
#include "tavro/tpal/unicode.h"

using namespace tavro;

namespace {

using SectionBreak = CTavroSection::CSectionBreak;

constexpr std::int32_t kOddAndEvenPattern = 2;

// One switch for all paginators in the process, atomic so that one thread may set it while another
// reads it.
constinit std::atomic<bool> traceEnabled = false;

constexpr bool isOdd(std::uint64_t number) noexcept { return number % 2 != 0; }

std::uint64_t numberAfterBreak(std::uint64_t pageNumber, SectionBreak sectionBreak) {
    if (sectionBreak == SectionBreak::Continuous) return pageNumber;
    std::uint64_t const next = pageNumber + 1;
    // A break to an even or odd page may have to pass over a number: after page 3, an odd-page
    // break gives 5, since 4 is even, while an even-page break gives 4.
    bool const skipsOne = sectionBreak == (isOdd(next) ? SectionBreak::EvenPage : SectionBreak::OddPage);
    return skipsOne ? next + 1 : next;
}

CTavroPageDataRaw pageDataOf(CTDBObjectPtrT<CTavroSection const> const& section, CTavroPageDataRaw const& otherwise) {
    auto const data = openForRead<CTavroPageData>(section ? section->GetPageData() : nullptr);
    return data ? data->GetGeometry() : otherwise;
}

/// For vertical text the page is turned, so that its lines run across it.
std::unique_ptr<CPageLayoutObj> makePage(CTavroPageDataRaw const& data, bool vertical) {
    auto const points = [&](std::int32_t upright, std::int32_t turned) {
        return twipsToPoints(vertical ? turned : upright);
    };
    auto page = std::make_unique<CPageLayoutObj>(
        std::pair(points(data.pageWidth, data.pageHeight), points(data.pageHeight, data.pageWidth)));
    // The margins follow a quarter turn clockwise: the bottom one becomes the left, the left the
    // top, the top the right and the right the bottom.
    page->leftMargin = points(data.leftMargin, data.bottomMargin);
    page->rightMargin = points(data.rightMargin, data.topMargin);
    page->topMargin = points(data.topMargin, data.leftMargin);
    page->bottomMargin = points(data.bottomMargin, data.rightMargin);
    return page;
}

// Leaves `top` and `bottom` alone. In the state of a header or footer both stay 0, which gives it
// the whole page; for the body, OnAddPage sets them once the extents are known.
void beginPage(CPaginationState& state, CPageLayoutObj& page) {
    state.page = &page;
    state.pageWidth = page.width;
    state.pageHeight = page.height;
    state.leftMargin = page.leftMargin;
    state.rightMargin = page.rightMargin;
}

/// Lays a header or a footer out from y = 0, with the whole page for room, and answers its height.
double render(CTavroHeaderFooter const& content, CPaginationState const& pageState, CLayoutCollection& target) {
    // A separate state keeps this walk apart from the body's, which is in the middle of its own
    // run.
    CPaginationState state(*pageState.document, content.GetReference());
    beginPage(state, *pageState.page);
    state.pageNumber = pageState.pageNumber;
    CHorPageRenderer renderer(&state);
    renderer.setTarget(target);
    // NewPage takes its column from the page's margins, so no section is needed.
    renderer.NewPage();
    target.UpdateSize();
    return target.height;
}

TavroRef referenceOf(CLayoutObj const& object) {
    if (auto const* const single = dynamic_cast<TLayoutObj<void> const*>(&object)) return single->reference;
    auto const* const collection = dynamic_cast<TLayoutCollection<void> const*>(&object);
    return collection ? collection->reference : nullptr;
}

void removeLayoutOf(std::set<TavroRef> const& references, CLayoutCollection& collection) {
    // Deleting a match also deletes what it owns, so only children that do not match are searched
    // further. The emptied places are erased after the loop, because erasing inside it would upset
    // the iteration.
    for (CLayoutObj const*& child : collection) {
        if (child && references.contains(referenceOf(*child))) {
            delete std::exchange(child, nullptr);
        } else if (auto const* const nested = dynamic_cast<CLayoutCollection const*>(child)) {
            removeLayoutOf(references, const_cast<CLayoutCollection&>(*nested));
        }
    }
    std::erase(collection, nullptr);
}

}  // namespace

CPaginationState::CPaginationState(CTavroDocBase& document, TavroRef content)
    : model(document.GetModelRef(), /*forWriting=*/true), document(&document), walk(content), calculator(&document) {}

CTavroPaginator::CTavroPaginator(CTavroDocBase* document) : document_(document) {}

// The copy takes over the settings and the headers and footers in force, but no pages, since both
// destructors would delete them. A run in progress is not shared either.
CTavroPaginator::CTavroPaginator(CTavroPaginator const& other)
    : document_(other.document_),
      tracePath_(other.tracePath_),
      defaultPage_(other.defaultPage_),
      currentBlock_(other.currentBlock_),
      oddPagesDiffer_(other.oddPagesDiffer_),
      headersAndFooters_(other.headersAndFooters_) {}

CTavroPaginator::~CTavroPaginator() {
    for (CPageLayoutObj const* const page : pages_) delete page;
}

bool CTavroPaginator::PaginateDocument() {
    if (!document_) return false;
    auto const model = openForRead<CTavroModelBase>(document_->GetModelRef());
    if (!model) return false;

    // Ends the run on every way out, exceptions included. The renderer goes first because it
    // points to the state.
    struct EndOfRun {
        CTavroPaginator& paginator;
        ~EndOfRun() {
            paginator.renderer_.reset();
            paginator.state_.reset();
        }
    } const endOfRun{*this};
    state_ = std::make_unique<CPaginationState>(*document_, model->GetRootContentColl());
    defaultPage_ = pageDataOf(openForRead<CTavroSection>(model->GetDefaultSection()), {});
    oddPagesDiffer_ = defaultPage_.headerFooterPatternType == kOddAndEvenPattern;

    while (state_->walk.current()) paginateCurrentObject();
    PaginationPostProcessing();
    SVGTracePaginator(tracePath_.c_str());
    return true;
}

// Each branch has to move the walk on, or the loop in PaginateDocument would not end. After a
// header/footer block the walk goes on at the outer level, so that the block's content does not
// end up in the body.
void CTavroPaginator::paginateCurrentObject() {
    auto const object = openForRead(state_->walk.current());
    if (auto const* const block = kindCast<CTavroHeaderFooterBlock>(object.get(), CTavroObjType::HeaderFooterBlock)) {
        ProcessPageHeaderFooter(block);
        state_->walk.nextOuterObject();
    } else if (auto const* const section = kindCast<CTavroSection>(object.get(), CTavroObjType::Section)) {
        paginateSection(*section);
    } else {
        state_->walk.NextContentObject();
    }
}

void CTavroPaginator::paginateSection(CTavroSection const& section) {
    // Must come before OnAddPage, which takes the page's size and margins from the section in the
    // state.
    state_->section.Open(section.GetReference());
    OnAddPage(section.GetSectionBreak(), section.GetTextDirection() == TavroTextDirection::Vertical);
    renderer_ = makePageRenderer(section.GetTextDirection(), *state_);
    renderer_->setTarget(GetCurPage()->body);
    renderer_->StartContainer();

    // A renderer that places nothing leaves the walk where it was.
    if (state_->walk.current() == section.GetReference()) state_->walk.stepOver();
    // Applied only now, so that these blocks count from the next page on. The exchange also
    // empties the list for the next section.
    for (TavroRef const block : std::exchange(state_->passedBlocks, {})) {
        ProcessPageHeaderFooter(openForRead<CTavroHeaderFooterBlock>(block).get());
    }
}

CPageLayoutObj* CTavroPaginator::GetCurPage() {
    if (!state_) return nullptr;
    if (!state_->page) OnAddPage(SectionBreak::NextPage, /*vertical=*/false);
    return state_->page;
}

void CTavroPaginator::OnAddPage(SectionBreak sectionBreak, bool vertical) {
    if (!state_) return;
    auto made = makePage(pageDataOf(state_->section, defaultPage_), vertical);
    // The list gets the pointer before `made` lets go of it, so a failing insertion still frees
    // the page.
    pages_.push_back(made.get());
    CPageLayoutObj& page = *made.release();

    beginPage(*state_, page);
    PaginateHeaderAndFooter();
    // The larger value wins: a top margin of 72 and a header extent of 90 let the body start at
    // 90.
    state_->top = std::max(page.topMargin, state_->headerExtent);
    state_->bottom = std::max(page.bottomMargin, state_->footerExtent);
    state_->pageNumber = numberAfterBreak(state_->pageNumber, sectionBreak);
}

bool CTavroPaginator::PaginateHeaderAndFooter() {
    if (!state_ || !state_->page) return false;
    CPageLayoutObj& page = *state_->page;
    // Cleared first, so that a page without a header or footer goes by its margins and not by the
    // extents of the page before.
    state_->headerExtent = state_->footerExtent = 0.0;
    if (auto const header = GetCurHeader()) {
        state_->headerExtent = render(*header, *state_, page.header);
        page.header.matrix = {.f = twipsToPoints(header->GetOffsetY())};
    }
    if (auto const footer = GetCurFooter()) {
        state_->footerExtent = render(*footer, *state_, page.footer);
        // The footer is placed by its lower edge: with a page height of 792, an offset of 720
        // twips and an extent of 20, it starts at 736 and ends 36 points above the page's bottom.
        page.footer.matrix = {.f = page.height - twipsToPoints(footer->GetOffsetY()) - state_->footerExtent};
    }
    return true;
}

bool CTavroPaginator::ProcessPageHeaderFooter(CTavroHeaderFooterBlock const* block) {
    if (!block) return false;
    currentBlock_ = block->GetReference();
    if (block->IsStopHeaderFooterBlock()) {
        headersAndFooters_.clear();
        return true;
    }
    std::uint64_t headerPage = block->GetNumberOnStartPage();
    std::uint64_t footerPage = headerPage;
    for (TavroRef const reference : block->GetCollection()) {
        auto const child = openForRead(reference);
        if (!child) continue;
        // Successive headers count up from the start number, and footers do so separately. From 1,
        // with odd pages set apart, the first header takes the odd slot and the second the other;
        // otherwise they share one slot and the last one stays. A slot that the block does not
        // fill keeps its earlier entry.
        if (child->IsTypeOf(CTavroObjType::Header)) headersAndFooters_[headerSlot(headerPage++)] = reference;
        if (child->IsTypeOf(CTavroObjType::Footer)) headersAndFooters_[footerSlot(footerPage++)] = reference;
    }
    return true;
}

CTavroPaginator::Slot CTavroPaginator::headerSlot(std::uint64_t pageNumber) const noexcept {
    return oddPagesDiffer_ && isOdd(pageNumber) ? Slot::OddHeader : Slot::Header;
}

CTavroPaginator::Slot CTavroPaginator::footerSlot(std::uint64_t pageNumber) const noexcept {
    return oddPagesDiffer_ && isOdd(pageNumber) ? Slot::OddFooter : Slot::Footer;
}

CTDBObjectPtrT<CTavroHeaderFooter const> CTavroPaginator::inForce(Slot slot) const {
    auto const entry = headersAndFooters_.find(slot);
    if (entry == headersAndFooters_.end()) return {};
    return openForRead<CTavroHeaderFooter>(entry->second);
}

CTDBObjectPtrT<CTavroHeaderFooter const> CTavroPaginator::GetCurHeader() const {
    return inForce(headerSlot(state_ ? state_->pageNumber : 0));
}

CTDBObjectPtrT<CTavroHeaderFooter const> CTavroPaginator::GetCurFooter() const {
    return inForce(footerSlot(state_ ? state_->pageNumber : 0));
}

void CTavroPaginator::RemoveTavroObject(TavroRef reference) {
    if (!reference) return;
    std::set<TavroRef> references;
    CollectTavroRefs(reference, references);
    for (CPageLayoutObj* const page : pages_) {
        // The pages themselves stay in the list, even when nothing is left on them.
        for (auto* const collection : {&page->body, &page->header, &page->footer, &page->extra}) {
            removeLayoutOf(references, *collection);
        }
    }
}

void CTavroPaginator::SetPaginationTracePath(char16_t const* path) { tracePath_ = pal::viewOf(path); }

void CTavroPaginator::SVGTracePaginator(char16_t const* path) const {
    if (!IsTraceEnabled() || pal::viewOf(path).empty()) return;
    attempt([&] { CPaginationSvgTrace().WriteDocument(pages_, path); });
}

void CTavroPaginator::SetTraceEnabled(bool enabled) noexcept { traceEnabled = enabled; }

bool CTavroPaginator::IsTraceEnabled() noexcept { return traceEnabled; }

// Starts no run and answers false, whatever the document holds.
bool CTavroConverterPaginator::PaginateDocument() { return false; }
