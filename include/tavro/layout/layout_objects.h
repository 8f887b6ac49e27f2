// The tree that layout makes: pages hold collections, which hold paragraphs.
//
// It is plain memory, apart from the document, and names document objects by their references only. Lengths are
// points. On a page, y counts down from the top edge.
#pragma once

#include <utility>
#include <vector>

#include "tavro/export.h"
#include "tavro/folix/geometry.h"

/// A box from (0, 0) to (`width`, `height`), which `matrix` places in its parent.
class TAVRO_API CLayoutObj {
public:
    CLayoutObj() = default;
    CLayoutObj(CGSMatrix const& matrix, double width, double height) noexcept
        : matrix(matrix), width(width), height(height) {}
    virtual ~CLayoutObj();

    /// Works the size out from the content. False, with the size left alone, when the content gives none.
    virtual bool UpdateSize();

    CGSMatrix matrix;
    double width = 0.0;
    double height = 0.0;
};

/// The layout of one document object.
template <class Object>
class TAVRO_API TLayoutObj : public CLayoutObj {
public:
    TLayoutObj(CGSMatrix const& matrix, double width, double height, Object const* reference) noexcept
        : CLayoutObj(matrix, width, height), reference(reference) {}

    Object const* reference;
};

/// Layout objects in their order. It owns them, and deletes them when it is destroyed.
class TAVRO_API CLayoutCollection : public CLayoutObj, public std::vector<CLayoutObj const*> {
public:
    CLayoutCollection() = default;
    CLayoutCollection(CLayoutCollection const&) = delete;
    CLayoutCollection& operator=(CLayoutCollection const&) = delete;
    ~CLayoutCollection() override;

    /// Updates the children and takes the size of their joint bounds, however far those lie from the origin. False
    /// without children, or when one of them fails.
    bool UpdateSize() override;
    /// Appends `child` and takes ownership of it, unless it throws. False for null.
    virtual bool AddLayoutObj(CLayoutObj const* child);
};

/// A collection that stands for one document object. For the use of renderers: the library makes none.
template <class Object>
class TAVRO_API TLayoutCollection : public CLayoutCollection {
public:
    explicit TLayoutCollection(Object const* reference) noexcept : reference(reference) {}

    Object const* reference;
};

/// One page with all that is placed on it.
class TAVRO_API CPageLayoutObj {
public:
    /// The width and the height.
    explicit CPageLayoutObj(std::pair<double, double> const& size) noexcept : width(size.first), height(size.second) {}
    virtual ~CPageLayoutObj();

    double width;
    double height;
    double topMargin = 0.0;
    double bottomMargin = 0.0;
    double leftMargin = 0.0;
    double rightMargin = 0.0;
    CGSMatrix matrix;

    /// Its size stays 0 until `UpdateSize` is called.
    CLayoutCollection body;
    CLayoutCollection header;
    CLayoutCollection footer;
    /// For the use of renderers: the library puts nothing here.
    CLayoutCollection extra;
};
