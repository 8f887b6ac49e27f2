#pragma once

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "tavro/core/doc_object.h"
#include "tavro/text/chunk_lines.h"
#include "tavro/text/par_item.h"
#include "tavro/text/par_style_set.h"

class CTavroShape;

/// A stretch of a paragraph's text, from `start` up to but without `end`. The default one stands for none.
struct CTavroRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0xFFFFFFFF;

    bool operator==(CTavroRange const&) const = default;
};

/// How text lines up at a tab stop. Other values are stored and passed on.
enum class CTabulatorType : std::uint32_t { Left = 0, Right = 1 };

/// How a list label is laid out.
enum class CListModelType : std::uint32_t {
    Default = 0,
    AtLeftIndent = 1,  ///< The label ignores a first-line indent to the right.
    WithoutTab = 2,    ///< As `AtLeftIndent`, and no tab follows the label.
};

/// A paragraph: its items in reading order, with its style, its own overrides of that style, its tab stops and its
/// place in a list.
///
/// Pointers and iterators to items stay valid until their item is deleted. The mutable accessors need the paragraph
/// open for writing; open it with `tavro::openForRead` to get the const ones.
class TAVRO_API CTavroParagraph : public CTavroDocObject {
public:
    using Items = std::list<CTavroParItem>;
    using ItemIterator = Items::iterator;
    using ConstItemIterator = Items::const_iterator;

    /// A place in a paragraph's text.
    template <class Paragraph, class Iterator>
    struct TParPosition {
        Paragraph* paragraph = nullptr;
        Iterator item{};
        std::uint64_t offset = 0;  ///< UTF-16 units into the item's text.

        bool operator==(TParPosition const&) const = default;
    };
    using CParPosition = TParPosition<CTavroParagraph, ItemIterator>;
    using CConstParPosition = TParPosition<CTavroParagraph const, ConstItemIterator>;

    struct SParagraphTabulator {
        std::int32_t position = 0;  ///< Twips.
        CTabulatorType type = CTabulatorType::Left;
        std::uint32_t leader = 0;  ///< Stored only.

        bool operator==(SParagraphTabulator const&) const = default;
    };
    /// By position.
    using TabMap = std::map<std::int32_t, SParagraphTabulator>;

    /// What decides whether runs look alike, as far as an item sets it: font id, size in 1024ths of a point, rise in
    /// whole points, weight, italic and underline type.
    class TAVRO_API CMonolithProps : public std::map<CTavroTextPropertyID, std::uint32_t> {
    public:
        CMonolithProps() = default;
        explicit CMonolithProps(CTavroParItem const& item);
    };

    static CTavroParagraph* CreateParagraph(CTavroDocBase* document);
    static CTavroParagraph* ToTavroParagraph(CTavroDocObject* object);

    // Items

    Items const& GetItems() const { return read(items_); }
    std::size_t Size() const { return read(items_).size(); }
    /// No item, or a single one without text or shape.
    bool IsEmpty() const;
    /// In UTF-16 units.
    std::size_t GetTextLength() const;

    CParPosition GetFirstItem() { return {this, write(items_).begin()}; }
    CConstParPosition GetFirstItem() const { return {this, read(items_).begin()}; }
    /// The position after the last item.
    CParPosition GetLastItem() { return {this, write(items_).end()}; }
    CConstParPosition GetLastItem() const { return {this, read(items_).end()}; }
    /// Both answer the last item; null when there is none.
    CTavroParItem* GetTailItem();
    CTavroParItem* GetCurrentContent() { return GetTailItem(); }

    /// Each answers the item as it is stored. Iterators must be this paragraph's.
    CTavroParItem* AppendItem() { return &write(items_).emplace_back(); }
    CTavroParItem* AppendItem(CTavroParItem const& item) { return &write(items_).emplace_back(item); }
    CTavroParItem* InsertItem(ConstItemIterator before) { return &*write(items_).emplace(before); }
    CTavroParItem* InsertItem(ConstItemIterator before, CTavroParItem const& item);
    /// Answers the next item. The end deletes nothing.
    ItemIterator DeleteItem(ConstItemIterator item);
    /// Deletes from `first` up to but without `last`; nothing when `last` stands before `first`.
    void DeleteItems(ConstItemIterator const& first, ConstItemIterator const& last);

    /// Appends to the last item, or to a new one when there is none or it carries an inline shape, and answers where
    /// the text now stands. That takes a walk over all items: to add very many runs, use `AppendItem` and `SetText`.
    CTavroRange AppendText(std::u16string const& text) { return appendText(text); }
    /// Null changes nothing and gives the default range.
    CTavroRange AppendText(char16_t const* text) { return text ? appendText(text) : CTavroRange(); }

    /// Makes the shape inline and lets the last item stand for it if that is empty, else a new one, which it answers.
    /// The shape moves directly before the paragraph, or into it while it has no owner. Null, and no change, for a
    /// shape that has no id or cannot move there.
    CTavroParItem* AddInlineShape(CTavroShape* shape);

    /// Kept for the importer that appends the next run; the library does not apply them.
    CTavroTextStyleSet* GetNextParRunProperties() { return &write(nextRunProperties_); }
    CTavroTextStyleSet const* GetNextParRunProperties() const { return &read(nextRunProperties_); }

    // Text. tavro/text/par_split.h cuts it into more items.

    /// Replaces `text` with that of all items. With font marks, an item that itself sets a symbol font starts with
    /// "<‽", the font's name and ">", and its characters at U+F020 to U+F0FF come as the font's own codes, U+0020 to
    /// U+00FF. Every other private-use character is left out.
    void GetText(std::u16string& text, bool withFontMarks = false) const;
    /// Appends the text from `from` up to and including the character at `to`. False, and nothing appended, when they
    /// are not this paragraph's or out of order. Throws `std::out_of_range` when `from` lies beyond its item's text.
    bool TranslateToUnicode(CConstParPosition from, CConstParPosition to, std::u16string& text) const;

    /// Joins neighbours that look alike, drops empty items, and strips the properties that an item would inherit anyway
    /// or that have their default. Never joins across the end of a source line, or with an item that ends one.
    void CombineParItems();
    /// Deletes the items without content or properties, except the first and those that end or follow a line's end.
    void RemoveEmptyParItems();
    /// Removes every column break (U+000E), and the items that this empties, except from items with an inline shape.
    /// Whether there was one.
    bool EraseColBreak();

    // Inherited character properties. tavro/text/par_properties.h gives their values.

    /// The nearest item before `item`, or before the end, that sets the property; null for none. With `stopAtText` the
    /// search does not go past an item that has other text than a single space.
    CTavroParItem const* FindLastOccurenceOfProperty(CTavroTextPropertyID const& id, ConstItemIterator item,
                                                     bool stopAtText) const;
    CTavroParItem const* FindLastOccurenceOfProperty(CTavroTextPropertyID const& id, bool stopAtText) const;
    /// Settles every property that `search` requires with the last item that sets it, or with null.
    void FindLastOccurenceOfProperties(CTavroParPropertySet& search) const;
    /// Whether no item with text changes one of the `CMonolithProps` that held for the text before it.
    bool IsMonolithic() const;
    /// If so, and there is text, `agreed` takes the properties of the last item with text.
    bool IsMonolithic(CMonolithProps& agreed) const;

    // Paragraph properties. A getter answers the override, else the style's value, else the default. Lengths are points
    // unless the name says twips.

    double GetLeftIndentInPoints() const;
    double GetFirstLineIndentInPoints() const;
    double GetRightIndentInPoints() const;
    double GetBeforeSpacing() const;
    double GetAfterSpacing() const;
    CTavroParAlignment GetAlignment() const;
    double GetLineSpacing(CTavroLineSpacing& mode) const;
    std::uint32_t GetRightToLeftWriting() const;

    void SetLeftIndentInTwips(int twips) { write(overrides_).SetLeftIndentInTwips(twips); }
    void SetFirstLineIndentInTwips(int twips) { write(overrides_).SetFirstLineIndentInTwips(twips); }
    void SetRightIndentInTwips(int twips) { write(overrides_).SetRightIndentInTwips(twips); }
    void SetBeforeSpacing(double points) { write(overrides_).SetBeforeSpacing(points); }
    void SetAfterSpacing(double points) { write(overrides_).SetAfterSpacing(points); }
    void SetAlignment(CTavroParAlignment const& alignment) { write(overrides_).SetAlignment(alignment); }
    void SetLineSpacing(CTavroLineSpacing mode, double value) { write(overrides_).SetLineSpacing(mode, value); }
    void SetRightToLeftWriting(std::uint32_t direction) { write(overrides_).SetWritingDirection(direction); }

    CTavroParStyleSet* GetStyleOverrides() { return &write(overrides_); }
    CTavroParStyleSet const* GetStyleOverrides() const { return &read(overrides_); }

    TavroRef GetAttachedParagraphStyleRef() const noexcept { return style_; }
    /// Takes a `CTavroParStyle`, or null for none; false for anything else. Beware that attaching a style sets every
    /// unset override to its default, which hides the style's values: reset the overrides that should let them show.
    bool AttachParagraphStyle(TavroRef style);

    /// A paragraph is never an anchor.
    bool GetIsAnchor() const noexcept { return false; }
    void SetIsAnchor(bool) noexcept {}

    // Lists

    /// Leaves its list and becomes the last member of this `CTavroList`. False, and in no list, for anything else, for
    /// a level beyond 8, and for a paragraph that is not stored.
    bool AttachList(TavroRef list, std::uint32_t level, CListModelType modelType);
    /// Afterwards the paragraph is in no list. False when it named one that did not have it.
    bool DetachList();
    TavroRef GetAttachedListRef() const { return read(listPlace_).list; }
    /// 0 to 8.
    std::uint32_t GetAttachedListLevel() const { return read(listPlace_).level; }
    CListModelType GetListModelType() const { return read(listPlace_).modelType; }
    /// False for a paragraph that is not stored or in no list.
    bool SetListModelType(CListModelType type);
    /// Stores the reference in a stored paragraph and tells no list.
    void SetListRef(TavroRef list);

    // Tab stops

    /// Null when there are none.
    TabMap const* GetParTabs() const;
    /// Takes a copy; null removes all.
    void SetParTabs(TabMap const* tabs);
    /// A stop that already has that key stays, unless its own position is less than the key (with `keepGreater`) or
    /// greater (without), which only `SetParTabs` can bring about.
    void AddTab(SParagraphTabulator const& tab, bool keepGreater);

    // Source lines

    CTavroParagraphChunkLines const* GetChunkLines() const { return read(chunkLines_).get(); }
    /// Takes ownership of `lines`, which may be null, and frees those held before.
    void SetChunkLines(CTavroParagraphChunkLines* lines);

    /// First leaves every list that it has named and that still counts it.
    void _intRemoveObject() override;
    /// A failed copy gives the new object as far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// The next run's properties and the source lines are not copied, and the list is not told. Swallows failures.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    void objectModified() override;
    void OnCancelObject() override;
    std::uint64_t SizeOf(bool all) const override;
    /// Hands each item to the device as a run of text, and succeeds even when some fail.
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    /// In text, shape and page mode, appends one `TavroParagraphSelectionItem` with the characters that the device
    /// finds.
    bool identify(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& rectangle, CTavroSelectionType mode,
                  std::vector<TavroSelectionItem*>& items, TavroRef reference) override;

protected:
    explicit CTavroParagraph(CTavroDocBase* document) : CTavroDocObject(document, CTavroObjType::Paragraph) {}

    void releaseUses() override;

private:
    friend class CTavroList;  // Counts it.

    struct ListPlace {
        TavroRef list = nullptr;
        std::uint32_t level = 0;
        CListModelType modelType = CListModelType::Default;
    };

    Items::const_reverse_iterator GetRBeginItem() const { return read(items_).rbegin(); }
    Items::const_reverse_iterator GetREndItem() const { return read(items_).rend(); }
    CTavroRange appendText(std::u16string_view text);
    void setListPlace(ListPlace const& place) noexcept;
    /// To be called before it names `next` as its list without leaving the one that it names now.
    void rememberListBefore(TavroRef next);
    /// For a list that counts it without being named by it.
    void rememberList(TavroRef list);
    void leaveAllLists();
    /// The level, for a list that keeps the answer: it is told once when the level changes, the paragraph goes, or
    /// another list asks.
    std::uint32_t listLevelCountedBy(TavroRef list) const;
    void tellCountingList() const noexcept;

    Items items_;
    TavroRef style_ = nullptr;
    CTavroParStyleSet overrides_;
    CTavroTextStyleSet nextRunProperties_;
    tavro::ClonePtr<TabMap> tabs_;
    ListPlace listPlace_;
    std::forward_list<TavroRef> formerLists_;  ///< Not named, but they may still count it.
    /// Not always its own list: a copy onto a member, or `SetListRef`, leaves it counted by the old one.
    mutable tavro::Uncopied<TavroRef> countedBy_;
    tavro::ClonePtr<CTavroParagraphChunkLines> chunkLines_;
};

/// A plain list of paragraphs, for the use of hosts.
class CTavroParagraphCol : public std::list<CTavroParagraph*> {
public:
    iterator GetFirst() noexcept { return begin(); }
    /// The position after the last entry.
    iterator GetLast() noexcept { return end(); }
    std::size_t Size() const noexcept { return size(); }
};

namespace tavro {

/// The mutable iterator of an item, found by walking; the end when it is not one of the paragraph's.
TAVRO_API CTavroParagraph::ItemIterator findTavroParIterator(CTavroParagraph& paragraph, CTavroParItem const& item);
TAVRO_API CTavroParagraph::ItemIterator findTavroParIterator(CTavroParagraph& paragraph,
                                                             CTavroParagraph::ConstItemIterator item);

}  // namespace tavro
