#pragma once

#include <cstdint>

#include "tavro/core/container.h"

/// How page numbers are written. The library only stores the number; plug-ins agree on the others.
enum class CPageNumerationType : std::uint32_t { Default = 0 };

/// A header or a footer, as its kind says: a container with a place on the page. Lengths are twips.
class TAVRO_API CTavroHeaderFooter : public CTavroContainer {
public:
    static CTavroHeaderFooter* CreateHeader(CTavroDocBase* document);
    static CTavroHeaderFooter* CreateFooter(CTavroDocBase* document);
    static CTavroHeaderFooter* CreateHeaderFooter(CTavroDocBase* document, CTavroObjType type);
    static CTavroHeaderFooter* ToTavroHeaderFooter(CTavroDocObject* object);

    /// The distance from the page's top edge for a header, from its bottom edge for a footer.
    std::int32_t GetOffsetY() const { return read(offsetY_); }
    void SetOffsetY(std::int32_t twips) { write(offsetY_) = twips; }
    std::int32_t GetHeight() const { return read(height_); }
    void SetHeight(std::int32_t twips) { write(height_) = twips; }
    /// These two need neither an open object nor a transaction.
    std::int32_t GetOffsetYForTOC() const noexcept { return offsetYForTOC_; }
    void SetOffsetYForTOC(std::int32_t twips);

    /// The virtual `Clone` is the container's and gives a plain container.
    using CTavroContainer::Clone;
    /// A header or footer of the given kind like this one, open for writing; null on failure.
    CTavroHeaderFooter* Clone(CTavroDocBase* document, CTavroObjType type, CopyObjectDetails details) const;
    /// Swallows failures.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;

protected:
    CTavroHeaderFooter(CTavroDocBase* document, CTavroObjType type) : CTavroContainer(document, type) {}

private:
    std::int32_t offsetY_ = 0;
    std::int32_t height_ = 0;
    std::int32_t offsetYForTOC_ = 0;
};

/// Stands between the sections of a topic. Its children are the headers and footers of the pages that follow, and it
/// holds their page numbering.
class TAVRO_API CTavroHeaderFooterBlock : public CTavroDocObject {
public:
    static CTavroHeaderFooterBlock* CreateHeaderFooterBlock(CTavroDocBase* document);

    /// `Add` appends, `Ins` prepends, `Insert` puts before a position. Each answers false and changes nothing unless
    /// the object is stored, has an id and has no owner yet.
    bool AddHeaderFooter(CTavroHeaderFooter const* child) { return insertUnowned(child, End()); }
    bool InsHeaderFooter(CTavroHeaderFooter const* child) { return insertUnowned(child, First()); }
    bool InsertHeaderFooter(CTavroHeaderFooter const* child, const_iterator before) {
        return insertUnowned(child, before);
    }

    std::uint32_t GetAmountOfPages() const { return read(numbering_).amountOfPages; }
    void SetAmountOfPages(std::uint32_t pages) { write(numbering_).amountOfPages = pages; }
    std::uint32_t GetNumberOnStartPage() const { return read(numbering_).numberOnStartPage; }
    void SetNumberOnStartPage(std::uint32_t number) { write(numbering_).numberOnStartPage = number; }
    std::uint32_t GetOrderedPageNumber() const { return read(numbering_).orderedPageNumber; }
    void SetOrderedPageNumber(std::uint32_t number) { write(numbering_).orderedPageNumber = number; }
    CPageNumerationType GetPageNumerationType() const { return read(numbering_).numerationType; }
    void SetPageNumerationType(CPageNumerationType type) { write(numbering_).numerationType = type; }
    bool IsContinuedPageNumber() const { return read(numbering_).continuedPageNumber; }
    void SetContinuedPageNumber(bool continued) { write(numbering_).continuedPageNumber = continued; }
    bool IsAdjustForTOC() const { return read(numbering_).adjustForTOC; }
    void SetAdjustForTOC(bool adjust) { write(numbering_).adjustForTOC = adjust; }
    bool IsTableUsed() const { return read(numbering_).tableUsed; }
    void SetTableUsed(bool used) { write(numbering_).tableUsed = used; }

    /// Whether the block ends the headers (footers): it has no children at all, or has some and they are all empty.
    bool IsStopHeader() const { return stops(CTavroObjType::Header); }
    bool IsStopFooter() const { return stops(CTavroObjType::Footer); }
    bool IsStopHeaderFooterBlock() const { return IsStopHeader() && IsStopFooter(); }

    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// The virtual `CopyObject` is the document object's and knows nothing of the numbering.
    using CTavroDocObject::CopyObject;
    /// Takes the numbering and, at every depth, clones of the headers and footers made in `document`, in place of its
    /// own children. Swallows failures.
    void CopyObject(CTavroDocBase* document, CTDBObject const& source, CopyObjectDetails details);
    CTDBObject* backupCopy() const override;

protected:
    explicit CTavroHeaderFooterBlock(CTavroDocBase* document)
        : CTavroDocObject(document, CTavroObjType::HeaderFooterBlock) {}

private:
    struct Numbering {
        std::uint32_t amountOfPages = 0;
        std::uint32_t numberOnStartPage = 0;
        std::uint32_t orderedPageNumber = 1;
        CPageNumerationType numerationType = CPageNumerationType::Default;
        bool continuedPageNumber = false;
        bool adjustForTOC = false;
        bool tableUsed = false;
    };

    bool stops(CTavroObjType type) const;

    Numbering numbering_;
    [[maybe_unused]] std::uint32_t reserved_ = 0;
};
