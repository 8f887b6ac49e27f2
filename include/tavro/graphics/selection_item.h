// What hit-testing answers with. Selection items are plain records outside the database; whoever receives one deletes
// it. Those that highlight do so in exclusive-or mode, so that drawing an item again takes its highlight away.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "tavro/core/device.h"

/// A point or a distance in whole device units.
struct tagPOINT {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(tagPOINT const&) const = default;
};

/// The base of all selection items. Through it, two items are equal when they select the same object.
class TAVRO_API TavroSelectionItem {
public:
    virtual ~TavroSelectionItem();

    virtual bool operator!=(TavroSelectionItem const& other) const { return !operator==(other); }
    virtual bool operator!=(TavroSelectionItem& other) { return std::as_const(*this).operator!=(other); }
    virtual bool operator==(TavroSelectionItem const& other) const { return object_ == other.object_; }
    virtual bool operator==(TavroSelectionItem& other) { return std::as_const(*this).operator==(other); }

    /// Shows the selection on the device. False when it failed, or the kind has nothing to show by itself.
    virtual bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
                      Folix_Export::PDFRECT const* clip) = 0;
    /// An independent copy that the caller owns.
    virtual TavroSelectionItem* clone() const = 0;
    /// Moves what the item holds in device units; only selected text has any.
    virtual void offset(tagPOINT const& /*distance*/) {}
    virtual void ReservedHook() {}

    TavroRef getObjectRef() const noexcept { return object_; }
    /// The page in which the selection lies.
    TavroRef getEnclosingObjectRef() const noexcept { return enclosingObject_; }
    void setEnclosingObjectRef(TavroRef page) noexcept { enclosingObject_ = page; }
    CTavroSelectionType getType() const noexcept { return type_; }

protected:
    explicit TavroSelectionItem(TavroRef object = nullptr,
                                CTavroSelectionType type = CTavroSelectionType::NotSet) noexcept
        : object_(object), type_(type) {}
    TavroSelectionItem(TavroSelectionItem const&) = default;
    TavroSelectionItem& operator=(TavroSelectionItem const&) = default;

private:
    TavroRef object_;
    TavroRef enclosingObject_ = nullptr;
    CTavroSelectionType type_;
};

namespace tavro {

/// Gives the kind `Self` a full set of comparisons with its own kind, all from its const `operator==`.
template <class Self>
class TAVRO_API ComparableSelectionItem : public TavroSelectionItem {
public:
    using TavroSelectionItem::operator!=;
    using TavroSelectionItem::operator==;
    virtual bool operator!=(Self const& other) const { return !operator==(other); }
    virtual bool operator!=(Self& other) { return std::as_const(*this).operator!=(other); }
    virtual bool operator==(Self const& other) const = 0;
    virtual bool operator==(Self& other) { return std::as_const(*this).operator==(other); }

protected:
    using TavroSelectionItem::TavroSelectionItem;
};

}  // namespace tavro

/// A whole shape.
class TAVRO_API CTavroShapeSelectionItem : public TavroSelectionItem {
public:
    explicit CTavroShapeSelectionItem(TavroRef shape = nullptr) noexcept
        : TavroSelectionItem(shape, CTavroSelectionType::Shape) {}

    /// Outlines the shape's bounds; on a metafile, draws the shape again.
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    TavroSelectionItem* clone() const override;
};

/// A whole page. It has no highlight.
class TAVRO_API CTavroPageSelectionItem : public TavroSelectionItem {
public:
    CTavroPageSelectionItem() noexcept : CTavroPageSelectionItem(nullptr, 0) {}
    CTavroPageSelectionItem(TavroRef page, std::uint32_t pageNumber) noexcept
        : TavroSelectionItem(page, CTavroSelectionType::Page), pageNumber_(pageNumber) {}

    std::uint32_t getPageNumber() const noexcept { return pageNumber_; }

    bool draw(TavroDeviceContextInfo const*, TavroDeviceContextCache*, Folix_Export::PDFRECT const*) override {
        return false;
    }
    TavroSelectionItem* clone() const override;

private:
    std::uint32_t pageNumber_;
};

/// An area of a page, by its four corners in points. It selects no object.
class TAVRO_API CTavroRectSelectionItem : public tavro::ComparableSelectionItem<CTavroRectSelectionItem> {
public:
    static constexpr std::uint32_t kCorners = 4;

    CTavroRectSelectionItem() noexcept : CTavroRectSelectionItem(nullptr, {}, {}, {}, {}) {}
    CTavroRectSelectionItem(TavroRef page, CTavroVertex first, CTavroVertex second, CTavroVertex third,
                            CTavroVertex fourth) noexcept
        : CTavroRectSelectionItem(CTavroSelectionType::Rectangle, page, {first, second, third, fourth}) {}

    /// (0, 0) past the last corner.
    CTavroVertex getCornerPoint(std::uint32_t index) const noexcept;

    using ComparableSelectionItem::operator!=;
    using ComparableSelectionItem::operator==;
    /// Whether all coordinates agree within 0.01, on whatever page.
    bool operator==(CTavroRectSelectionItem const& other) const override;
    /// Inverts the area and its frame.
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    TavroSelectionItem* clone() const override;

protected:
    using Corners = std::array<CTavroVertex, kCorners>;

    CTavroRectSelectionItem(CTavroSelectionType type, TavroRef page, Corners const& corners) noexcept;

    Corners& corners() noexcept { return corners_; }

private:
    Corners corners_;
};

/// A frame around something on a page.
class TAVRO_API CTavroSimpleBBoxSelectionItem : public CTavroRectSelectionItem {
public:
    CTavroSimpleBBoxSelectionItem() noexcept : CTavroSimpleBBoxSelectionItem(nullptr, {}, {}, {}, {}) {}
    CTavroSimpleBBoxSelectionItem(TavroRef page, CTavroVertex first, CTavroVertex second, CTavroVertex third,
                                  CTavroVertex fourth) noexcept
        : CTavroRectSelectionItem(CTavroSelectionType::SimpleBoundingBox, page, {first, second, third, fourth}) {}

    /// Moves all corners; a distance that is not finite moves nothing.
    void add(CTavroVertex const& distance) noexcept;

    /// Draws the four edges, two device units wide at any zoom.
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    TavroSelectionItem* clone() const override;

protected:
    CTavroSimpleBBoxSelectionItem(CTavroSelectionType type, TavroRef page, Corners const& corners) noexcept
        : CTavroRectSelectionItem(type, page, corners) {}
};

/// A frame with a grip on each corner and in the middle of each edge.
class TAVRO_API CTavroBBoxSelectionItem : public CTavroSimpleBBoxSelectionItem {
public:
    CTavroBBoxSelectionItem() noexcept : CTavroBBoxSelectionItem(nullptr, {}, {}, {}, {}) {}
    CTavroBBoxSelectionItem(TavroRef page, CTavroVertex first, CTavroVertex second, CTavroVertex third,
                            CTavroVertex fourth) noexcept
        : CTavroSimpleBBoxSelectionItem(CTavroSelectionType::BoundingBoxWithGrips, page,
                                        {first, second, third, fourth}) {}

    /// The middle of the edge that starts at that corner; (0, 0) past the last.
    CTavroVertex getMiddlePoint(std::uint32_t index) const noexcept;

    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    TavroSelectionItem* clone() const override;
};
