// The pagination trace: an HTML page with a drawing of every page's layout boxes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tavro/layout/layout_objects.h"

/// Writes one file. Its elements are numbered through all pages.
class CPaginationSvgTrace {
public:
    /// A file that cannot be written whole is left as it was.
    void WriteDocument(std::vector<CPageLayoutObj*> const& pages, std::u16string_view path);

private:
    /// A colour of SVG; empty for none.
    using Color = std::string_view;

    void writePage(CPageLayoutObj const& page, std::size_t number);
    void writeMargins(CPageLayoutObj const& page);
    /// `parent` maps the coordinates in which the collection is placed to those of the page's group.
    void WriteLayoutObject(CLayoutCollection const& collection, CGSMatrix const& parent, Color color);
    void writeCaption(CLayoutObj const& object, CTavroRect const& box);

    /// `extra` holds further attributes, which are written as they are.
    void WriteRect(double x, double y, double width, double height, double strokeWidth, Color stroke, Color fill = {},
                   std::string_view extra = {});
    void WriteLine(double x1, double y1, double x2, double y2, double strokeWidth, bool dashed, Color stroke,
                   std::string_view extra = {});
    void WriteText(int x, int y, std::u16string_view text, int fontSize, Color fill);
    void PushTransform(CGSMatrix const& matrix);
    void PopTransform();
    std::string NextObjectId();

    void endStyledElement(std::string_view extra);
    template <class... Arguments>
    void append(std::string_view format, Arguments const&... arguments);

    std::string html_;
    bool inFlippedPage_ = false;
    std::uint64_t elementCount_ = 0;
};

namespace tavro {

/// The text as the content of an element or, with `forAttribute`, as a value in double quotes.
std::u16string escapeXml(std::u16string_view text, bool forAttribute);

}  // namespace tavro
