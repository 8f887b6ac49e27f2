#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "tavro/graphics/selection_item.h"

class CTavroParItem;

/// Neighbouring characters of one run, with where each lies on the device. Intervals compare by their ends alone.
class TAVRO_API CSelectedInterval {
public:
    using Quadrilateral = std::array<tagPOINT, 4>;

    /// Both ends are included and may come in either order. `quadrilaterals` is null or has one for each character;
    /// they are copied.
    CSelectedInterval(std::uint32_t first, std::uint32_t last, Quadrilateral const* quadrilaterals = nullptr);
    CSelectedInterval(CSelectedInterval const&) = default;
    CSelectedInterval& operator=(CSelectedInterval const&) = default;
    virtual ~CSelectedInterval();

    /// Offsets into the run's text.
    std::uint32_t getFirst() const noexcept { return ends_.first; }
    std::uint32_t getLast() const noexcept { return ends_.second; }
    /// Empty when none were given.
    std::span<Quadrilateral const> getQuadrilaterals() const noexcept { return quadrilaterals_; }
    void offset(tagPOINT const& distance) noexcept;

    bool operator==(CSelectedInterval const& other) const noexcept { return ends_ == other.ends_; }
    auto operator<=>(CSelectedInterval const& other) const noexcept { return ends_ <=> other.ends_; }

private:
    std::pair<std::uint32_t, std::uint32_t> ends_;
    std::vector<Quadrilateral> quadrilaterals_;
};

/// The selected text of one text box: an entry for each paragraph, and in that an entry for each run. Selections are
/// equal when they have as many entries and each entry of the left one has an equal in the right one, in any order:
/// a paragraph's is compared with the first entry there for that paragraph, a run's may equal any run entry there. So
/// with entries added twice through `getCollection`, equality need not hold both ways.
///
/// Adding or removing an entry may move the others, so references to them do not last.
class TAVRO_API CTavroTextSelectionItem : public tavro::ComparableSelectionItem<CTavroTextSelectionItem> {
public:
    /// The selected text of one paragraph.
    class TavroParagraphSelectionItem : public tavro::ComparableSelectionItem<TavroParagraphSelectionItem> {
    public:
        /// The selected characters of one run. The library only compares the run's address, so it may be gone.
        class TavroParItemSelection : public tavro::ComparableSelectionItem<TavroParItemSelection> {
        public:
            explicit TavroParItemSelection(CTavroParItem const* item) noexcept : item_(item) {}

            CTavroParItem const* getParItem() const noexcept { return item_; }
            std::set<CSelectedInterval> const& getCollection() const noexcept { return intervals_; }
            void setCollection(std::set<CSelectedInterval> const& intervals) { intervals_ = intervals; }
            std::size_t getSize() const noexcept { return intervals_.size(); }

            using ComparableSelectionItem::operator!=;
            using ComparableSelectionItem::operator==;
            bool operator==(TavroParItemSelection const& other) const override;
            bool draw(TavroDeviceContextInfo const*, TavroDeviceContextCache*, Folix_Export::PDFRECT const*) override {
                return false;
            }
            TavroSelectionItem* clone() const override;
            void offset(tagPOINT const& distance) override;

        private:
            CTavroParItem const* item_;
            std::set<CSelectedInterval> intervals_;
        };

        explicit TavroParagraphSelectionItem(TavroRef paragraph) noexcept : ComparableSelectionItem(paragraph) {}

        /// The run's entry, which is appended empty when there is none.
        TavroParItemSelection& addParItemSelectionItem(CTavroParItem const* item);
        /// Null, and false, when the run has no entry.
        TavroParItemSelection const* findParItemSelectionItem(CTavroParItem const* item) const;
        bool remParItemSelectionItem(CTavroParItem const* item);
        std::vector<TavroParItemSelection>& getCollection() noexcept { return entries_; }
        std::vector<TavroParItemSelection> const& getCollection() const noexcept { return entries_; }

        using ComparableSelectionItem::operator!=;
        using ComparableSelectionItem::operator==;
        bool operator==(TavroParagraphSelectionItem const& other) const override;
        bool draw(TavroDeviceContextInfo const*, TavroDeviceContextCache*, Folix_Export::PDFRECT const*) override {
            return false;
        }
        TavroSelectionItem* clone() const override;
        void offset(tagPOINT const& distance) override;

    private:
        std::vector<TavroParItemSelection> entries_;
    };

    explicit CTavroTextSelectionItem(TavroRef textBox = nullptr) noexcept
        : ComparableSelectionItem(textBox, CTavroSelectionType::Text) {}

    /// The paragraph's entry, which is appended empty when there is none.
    TavroParagraphSelectionItem& addParagraphSelectionItem(TavroRef paragraph);
    /// Null, and false, when the paragraph has no entry.
    TavroParagraphSelectionItem const* findParagraphSelectionItem(TavroRef paragraph) const;
    bool remParagraphSelectionItem(TavroRef paragraph);
    std::vector<TavroParagraphSelectionItem>& getCollection() noexcept { return entries_; }
    std::vector<TavroParagraphSelectionItem> const& getCollection() const noexcept { return entries_; }
    std::size_t getSize() const noexcept { return entries_.size(); }

    using ComparableSelectionItem::operator!=;
    using ComparableSelectionItem::operator==;
    bool operator==(CTavroTextSelectionItem const& other) const override;
    /// Hands every run of the selected paragraphs to the device in one text block, each with its entry if it has one.
    /// Needs a cache. False when the box is not visible; the device's answers do not count.
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    TavroSelectionItem* clone() const override;
    void offset(tagPOINT const& distance) override;

private:
    std::vector<TavroParagraphSelectionItem> entries_;
};

namespace tavro {

using ParagraphSelection = CTavroTextSelectionItem::TavroParagraphSelectionItem;
using RunSelection = ParagraphSelection::TavroParItemSelection;

}  // namespace tavro
