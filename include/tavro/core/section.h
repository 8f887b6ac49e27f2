#pragma once

#include <cstdint>

#include "tavro/core/container.h"
#include "tavro/core/page_data.h"

/// A container with a page geometry. A new section copies the page data and the text direction of the model's default
/// section, so all sections of a document start alike.
class TAVRO_API CTavroSection : public CTavroContainer {
public:
    /// Where the section starts.
    enum class CSectionBreak : std::uint32_t { Continuous = 0, NextPage = 1, EvenPage = 2, OddPage = 3 };

    static CTavroSection* CreateSection(CTavroDocBase* document);
    /// Null unless the kind is `Section`, so also for a table's cell.
    static CTavroSection* ToTavroSection(CTavroDocObject* object);

    /// The section's own `CTavroPageData`.
    TavroRef GetPageData() const { return read(pageData_); }
    CSectionBreak GetSectionBreak() const { return read(sectionBreak_); }
    void SetSectionBreak(CSectionBreak sectionBreak) { write(sectionBreak_) = sectionBreak; }
    bool IsSoftPageBreak() const { return read(softPageBreak_); }
    void SetIsSoftPageBreak(bool soft) { write(softPageBreak_) = soft; }

    /// The page accessors, in twips where they are lengths. They never throw: without access to the section or its
    /// page data, a getter answers 0 and a setter does nothing.
    std::int32_t GetPageWidth() const;
    std::int32_t GetPageHeight() const;
    std::int32_t GetLeftMargin() const;
    std::int32_t GetRightMargin() const;
    std::int32_t GetTopMargin() const;
    std::int32_t GetBottomMargin() const;
    std::int32_t GetHeaderFooterPatternType() const;
    std::int32_t GetOriginalPageNumber() const;
    std::uint32_t GetPageBackgroundColor() const;
    std::uint32_t GetPageBorderColor() const;
    std::int32_t GetPageBorderStyle() const;
    double GetPageBorderWeight() const;
    CTavroRect GetPageBorderSpaces() const;
    /// Owned by the page data; null for none.
    TavroTransition::CTavroTransition const* GetPageTransition() const;
    ETypeOfSlideLayouts GetSlideLayout() const;

    void SetPageWidth(std::int32_t twips);
    void SetPageHeight(std::int32_t twips);
    void SetLeftMargin(std::int32_t twips);
    void SetRightMargin(std::int32_t twips);
    void SetTopMargin(std::int32_t twips);
    void SetBottomMargin(std::int32_t twips);
    void SetHeaderFooterPatternType(std::int32_t pattern);
    void SetOriginalPageNumber(std::int32_t number);
    void SetPageBackgroundColor(std::uint32_t color);
    void SetPageBorderColor(std::uint32_t color);
    void SetPageBorderStyle(std::int32_t style);
    void SetPageBorderWeight(double weight);
    void SetPageBorderSpaces(CTavroRect const& spaces);
    /// Keeps a clone of `transition`, or none for null.
    void SetPageTransition(TavroTransition::CTavroTransition const* transition);
    void SetSlideLayout(ETypeOfSlideLayouts layout);

    void _intRemoveObject() override;
    /// A failed copy gives the new object as far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// The section break and the soft page break are not copied.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;
    /// The last column has what the margins and the stored columns leave of the page.
    std::int32_t GetColumnWidth(int index) const override;

protected:
    CTavroSection(CTavroDocBase* document, CTavroObjType type);

    void releaseUses() override;
    void onAttached() override;

private:
    void copyDefaultSection(TavroRef defaultSection);
    template <class Getter>
    auto readPage(Getter getter) const;
    template <class Field>
    void writePage(Field CTavroPageDataRaw::*field, Field const& value);

    CSectionBreak sectionBreak_ = CSectionBreak::Continuous;
    TavroRef pageData_ = nullptr;
    bool softPageBreak_ = false;
};
