#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tavro/core/doc_object.h"

class CTavroObjectOfContent;
class CTavroParagraph;

enum class TavroTextDirection : std::uint32_t {
    Horizontal = 0,
    Vertical = 1,  ///< Columns lie along the page's height.
    RotatedAsian = 4,
};

/// A run of content: its children are paragraphs and shapes in reading order, set in one or more columns.
class TAVRO_API CTavroContainer : public CTavroDocObject {
public:
    /// A width and the space after it, in twips.
    using Column = std::pair<std::int32_t, std::int32_t>;

    static CTavroContainer* CreateContainer(CTavroDocBase* document);
    /// Null unless the kind is `Container`, so also for a section.
    static CTavroContainer* ToTavroContainer(CTavroDocObject* object);

    /// `Add` appends, `Ins` prepends, `Insert` puts before a position. Each answers false and changes nothing unless
    /// the object is stored, has an id and has no owner yet.
    bool AddParagraph(CTavroParagraph const* paragraph) { return InsertParagraph(paragraph, End()); }
    bool InsParagraph(CTavroParagraph const* paragraph) { return InsertParagraph(paragraph, First()); }
    bool InsertParagraph(CTavroParagraph const* paragraph, const_iterator before);
    bool AddShape(CTavroObjectOfContent const* shape) { return InsertShape(shape, End()); }
    bool InsShape(CTavroObjectOfContent const* shape) { return InsertShape(shape, First()); }
    bool InsertShape(CTavroObjectOfContent const* shape, const_iterator before);
    /// The end for the first position.
    const_iterator GetPrevObject(const_iterator position) const;
    /// Whether a paragraph was ever inserted.
    bool HasParagraphs() const { return read(hasParagraphs_); }

    /// The last column is not stored: it takes what the others leave. So there is one more column than were added.
    int GetColumnsNumber() const { return static_cast<int>(read(columns_).size()) + 1; }
    std::vector<Column> GetColumns() const { return read(columns_); }
    /// Answers 1.
    int AddColumn(std::int32_t width, std::int32_t space);
    /// Answers 0, whether or not there was such a column.
    int RemoveColumn(int index);
    /// The getters answer 0, and the setters 0 in place of 1, for an index outside the stored columns.
    std::int32_t GetColumnSpace(int index) const;
    int SetColumnWidth(int index, std::int32_t width);
    int SetColumnSpace(int index, std::int32_t space);

    TavroTextDirection GetTextDirection() const { return read(textDirection_); }
    void SetTextDirection(TavroTextDirection direction) { write(textDirection_) = direction; }

    /// How many holders refer to the container. The model root counts itself in its default section.
    std::uint32_t GetUseCount() const { return read(useCount_); }
    void AddUse() { ++write(useCount_); }
    void RemoveUse();

    /// A failed copy gives the new object as far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;
    virtual std::int32_t GetColumnWidth(int index) const;

protected:
    CTavroContainer(CTavroDocBase* document, CTavroObjType type) : CTavroDocObject(document, type) {}

    std::vector<Column> const& columns() const { return read(columns_); }

private:
    bool hasColumn(int index) const { return index >= 0 && index < std::ssize(read(columns_)); }

    std::vector<Column> columns_;
    TavroTextDirection textDirection_ = TavroTextDirection::Horizontal;
    std::uint32_t useCount_ = 0;
    bool hasParagraphs_ = false;
};
