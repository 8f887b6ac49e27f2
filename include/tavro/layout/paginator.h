#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tavro/core/header_footer.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/page_data.h"
#include "tavro/core/section.h"
#include "tavro/layout/layout_objects.h"

class CPageRenderer;
struct CPaginationState;

/// Lays a document out into pages, whose collections hold a `CTavroParagraphLayoutObj` for each paragraph placed.
///
///     auto* const paginator = new CTavroPaginator(document);
///     document->SetModelPaginator(paginator);  // Closing the document deletes it.
///     paginator->PaginateDocument();
///     for (CPageLayoutObj const* page : paginator->GetPages()) draw(*page);
///
/// A section gets one page, or shares that of the section before it when it is continuous and all before it fitted.
/// Paragraphs go whole into the first column; the first that does not fit, and the rest of its section, stay unplaced.
/// Tables and other shapes that are not inline take no room. Sections that are not horizontal get an empty page.
class TAVRO_API CTavroPaginator {
public:
    /// The document is not owned.
    explicit CTavroPaginator(CTavroDocBase* document);
    /// The copy has no pages.
    CTavroPaginator(CTavroPaginator const& other);
    CTavroPaginator& operator=(CTavroPaginator const&) = delete;

    /// Appends the document's pages to those held, in the active transaction. It may split and join the items of
    /// paragraphs. False without a document or its model. Exceptions pass, and leave the pages made until then.
    /// A run goes on from the headers and footers that the one before it left in force, but counts pages from 0.
    virtual bool PaginateDocument();
    virtual ~CTavroPaginator();

    /// The paginator owns them.
    std::vector<CPageLayoutObj*> const& GetPages() const noexcept { return pages_; }
    /// Deletes the layout of that object, and of all below it, from every page; nothing else moves. Call it before the
    /// object is removed from the document.
    void RemoveTavroObject(TavroRef reference);

    /// Where each run writes its trace, as `SVGTracePaginator` does. Null or an empty path asks for none.
    void SetPaginationTracePath(char16_t const* path);
    /// While tracing is enabled, writes an HTML file that draws the pages held: a box for each paragraph, with its
    /// first words if there is an active transaction to read them in. A failure leaves the file as it was and is not
    /// reported.
    void SVGTracePaginator(char16_t const* path) const;
    /// For all paginators of the process. Off at first.
    static void SetTraceEnabled(bool enabled) noexcept;
    static bool IsTraceEnabled() noexcept;

protected:
    /// The page being filled, which it adds when there is none yet. Null unless `PaginateDocument` is running.
    CPageLayoutObj* GetCurPage();
    /// The one in force for the current page number; empty for none.
    CTDBObjectPtrT<CTavroHeaderFooter const> GetCurHeader() const;
    CTDBObjectPtrT<CTavroHeaderFooter const> GetCurFooter() const;
    /// The last step of a run. It has nothing to do.
    void PaginationPostProcessing() {}

    /// Appends a page for the current section, turned when `vertical`. Its header and footer are chosen before the
    /// break moves the page number on. Does nothing unless `PaginateDocument` is running.
    void OnAddPage(CTavroSection::CSectionBreak sectionBreak, bool vertical);
    /// Lays the header and the footer out on the current page; false when there is no such page.
    bool PaginateHeaderAndFooter();
    /// Puts the block's headers and footers in force; those that it does not replace stay. False for null.
    bool ProcessPageHeaderFooter(CTavroHeaderFooterBlock const* block);

private:
    enum class Slot : std::int32_t { Header = 0, Footer = 1, OddHeader = 2, OddFooter = 3 };

    Slot headerSlot(std::uint64_t pageNumber) const noexcept;
    Slot footerSlot(std::uint64_t pageNumber) const noexcept;
    CTDBObjectPtrT<CTavroHeaderFooter const> inForce(Slot slot) const;
    void paginateCurrentObject();
    void paginateSection(CTavroSection const& section);

    CTavroDocBase* document_;
    std::unique_ptr<CPaginationState> state_;  ///< Only while `PaginateDocument` runs, like the renderer.
    std::u16string tracePath_;
    std::vector<CPageLayoutObj*> pages_;
    CTavroPageDataRaw defaultPage_;
    std::unique_ptr<CPageRenderer> renderer_;
    TavroRef currentBlock_ = nullptr;
    bool oddPagesDiffer_ = false;
    std::map<Slot, TavroRef> headersAndFooters_;
};

/// The paginator of converter documents, whose pages are those of their source.
class TAVRO_API CTavroConverterPaginator : public CTavroPaginator {
public:
    using CTavroPaginator::CTavroPaginator;

    /// Lays nothing out and answers false.
    bool PaginateDocument() override;
};
