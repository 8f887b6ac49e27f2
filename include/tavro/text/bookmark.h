#pragma once

#include <cstdint>
#include <string>

#include "tavro/core/doc_object.h"

namespace TavroDestination {

/// What happens when a page bookmark is followed. Importers derive their own; the library only copies and deletes them.
class TAVRO_API CTavroDestination {
public:
    virtual ~CTavroDestination();
    /// A new copy, owned by the caller.
    virtual CTavroDestination* Clone() const = 0;

protected:
    CTavroDestination() = default;
    CTavroDestination(CTavroDestination const&) = default;
    CTavroDestination& operator=(CTavroDestination const&) = default;
};

}  // namespace TavroDestination

/// A named place in the text. It covers what lies between the items that carry its object id as their bookmark start
/// and their bookmark end.
class TAVRO_API CTavroBookmark : public CTavroDocObject {
public:
    /// Bits.
    enum class BookmarkType : std::uint32_t { None = 0, Normal = 1, CommentReference = 2, NormalAndComment = 3 };

    /// A normal bookmark, which starts hidden when its name is empty.
    static CTavroBookmark* createTavroBookmark(CTavroDocBase* document, std::u16string const& name);
    /// Null unless the kind is `Bookmark`, so also for a page bookmark.
    static CTavroBookmark const* toTavroBookmark(CTavroDocObjectPtr const& object);
    /// Appends five sample paragraphs with three bookmarks to the first section. False without a section or a font.
    /// The texts call the second bookmark '2nd Bookmark', but its name is "2st Bookmark".
    static bool CreateTestBookmarks(CTavroDocBase* document);

    std::u16string const& getBookmarkName() const { return read(name_); }
    /// Needs the bookmark open for writing.
    std::u16string getBookmarkName() { return write(name_); }
    void setBookmarkName(std::u16string const& name) { write(name_) = name; }

    bool isHidden() const { return read(hidden_); }
    void setHiddenFlag(bool hidden) { write(hidden_) = hidden; }

    /// The page number and the type can be read and set without opening the bookmark.
    std::uint32_t getPageNumber() const noexcept { return pageNumber_; }
    void setPageNumber(std::uint32_t page);
    BookmarkType getBookmarkType() const noexcept { return type_; }
    void setBookmarkType(BookmarkType type);
    bool isNormalBookmark() const noexcept { return hasType(BookmarkType::Normal); }
    bool isCommentReference() const noexcept { return hasType(BookmarkType::CommentReference); }

    /// A failed copy gives the new object as far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;

protected:
    CTavroBookmark(CTavroDocBase* document, std::u16string name, CTavroObjType kind);

private:
    bool hasType(BookmarkType bit) const noexcept {
        return (static_cast<std::uint32_t>(type_) & static_cast<std::uint32_t>(bit)) != 0;
    }

    bool hidden_;
    std::u16string name_;
    std::uint32_t pageNumber_ = 0;
    BookmarkType type_ = BookmarkType::Normal;
};

/// A bookmark that points to a page, and has a destination of its importer's making.
class TAVRO_API CTavroPageBookmark : public CTavroBookmark {
public:
    using Destination = TavroDestination::CTavroDestination;

    /// Takes ownership of `destination`, which may be null, even when it fails.
    static CTavroPageBookmark* createTavroPageBookmark(CTavroDocBase* document, TavroRef page,
                                                       std::u16string const& name, Destination const* destination);
    static CTavroPageBookmark const* toTavroPageBookmark(CTavroDocObjectPtr const& object);

    TavroRef getPage() const { return read(page_); }
    /// May be null. Needs the bookmark open for writing; valid until a copy, undo or redo replaces it.
    Destination const* getAction() { return write(destination_).get(); }

    /// A failed copy gives the new object as far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// Clones the destination.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;

protected:
    CTavroPageBookmark(CTavroDocBase* document, TavroRef page, std::u16string name,
                       tavro::ClonePtr<Destination const> destination);

private:
    TavroRef page_;
    tavro::ClonePtr<Destination const> destination_;
};
