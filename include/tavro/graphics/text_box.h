#pragma once

#include <cstdint>
#include <string>

#include "tavro/graphics/shape.h"
#include "tavro/text/par_item.h"

class IPdfFont;

enum class ETavroTextBoxType : std::uint32_t { TextBox = 0, Annotation = 1, DropCap = 2 };

/// A shape with text flowing inside it. The text is in its root content, a container or a section, which the box owns
/// without listing it as a child. Unlike other shapes, a box extends downward from its origin.
class TAVRO_API CTavroTextBox : public CTavroShape {
public:
    /// The root content is a new section with `sectionContent`, else a new container. Without a document there is none.
    static CTavroTextBox* CreateTextBox(CTavroDocBase* document, bool sectionContent);
    /// A box with one paragraph of `text`, set in `state`. Null without a document, a font, or a font id in `state`.
    static CTavroTextBox* createTextBox(CTavroDocBase* document, IPdfFont const* font, std::u16string const& text,
                                        CTavroParItem::SGrStateInfo const& state, bool sectionContent);

    /// Only stored: it is not the rotation of the matrix, which `CTavroShape::GetRotation` answers.
    int GetRotation() const { return read(rotation_); }
    void SetRotation(int rotation) { write(rotation_) = rotation; }

    double GetLeftMargin() const { return read(leftMargin_); }
    void SetLeftMargin(double points) { writeFinite(leftMargin_, points); }
    double GetRightMargin() const { return read(rightMargin_); }
    void SetRightMargin(double points) { writeFinite(rightMargin_, points); }
    double GetTopMargin() const { return read(topMargin_); }
    void SetTopMargin(double points) { writeFinite(topMargin_, points); }
    double GetBottomMargin() const { return read(bottomMargin_); }
    void SetBottomMargin(double points) { writeFinite(bottomMargin_, points); }

    /// Removes the root content too, even one that is shared with another box.
    void _intRemoveObject() override;
    /// Empty when the copy fails. At the depth `OtherDocument` the clone has no root content.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// The root content is shared at the depth `SameDocument`, left alone at `OtherDocument`, and replaced with a clone
    /// at `WithChildren`. Content that it owned and replaces is removed, unless it is or holds what the copy still
    /// reads; content that it only shared is let go.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    /// Draws the content inside a text block.
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    /// By rectangle it selects the box; in text, shape and page mode its text, as one `CTavroTextSelectionItem`.
    bool identify(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& rectangle, CTavroSelectionType mode,
                  std::vector<TavroSelectionItem*>& items, TavroRef reference) override;
    bool getBBox(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& clip,
                 std::vector<TavroBBox>& boxes) override;
    void appendContentRefs(std::vector<TavroRef>& references) const override;
    CTavroRect getShapeBounds() const override { return {0.0, 0.0, GetWidth(), -GetHeight()}; }
    /// The outline appears on GDI and GDI+ contexts only.
    void drawBoundingBox(bool outline) override { write(outlined_) = outline; }

    virtual ETavroTextBoxType GetTextBoxType() const { return ETavroTextBoxType::TextBox; }
    virtual TavroRef GetRootContentColl() const { return read(rootContent_); }

protected:
    explicit CTavroTextBox(CTavroDocBase* document) : CTavroShape(document, CTavroObjType::TextBox) {}

    /// Completes a box that a factory has just made; discards it and throws on failure.
    template <class Box>
    static Box* withNewContent(Box* fresh, bool sectionContent);

private:
    void takeAsRootContent(CTavroDocObject& content);
    void takeCloneOf(TavroRef source);
    /// Shares or clones the root content of `source`, and discards its own as a copy discards its children.
    void replaceRootContent(CTavroTextBox const& source, CopyObjectDetails details);

    TavroRef rootContent_ = nullptr;
    int rotation_ = 0;
    bool outlined_ = false;
    double leftMargin_ = 0.0;
    double rightMargin_ = 0.0;
    double topMargin_ = 0.0;
    double bottomMargin_ = 0.0;
};

/// A text box that shows an annotation.
class TAVRO_API CTavroAnnotationTextBox : public CTavroTextBox {
public:
    /// The values are the plug-ins'; the library only stores them.
    enum class ETextboxAnnotationType : std::uint32_t { Default = 0 };

    static CTavroAnnotationTextBox* CreateAnnotationTextBox(CTavroDocBase* document, ETextboxAnnotationType type,
                                                            bool sectionContent);

    ETextboxAnnotationType GetAnnotationType() const { return read(annotationType_); }
    void SetAnnotationType(ETextboxAnnotationType type) { write(annotationType_) = type; }
    /// An object id; 0 for none.
    std::uint32_t GetAnnotationBookmarkId() const { return read(bookmarkId_); }
    void SetAnnotationBookmarkId(std::uint32_t id) { write(bookmarkId_) = id; }

    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    ETavroTextBoxType GetTextBoxType() const override { return ETavroTextBoxType::Annotation; }

protected:
    CTavroAnnotationTextBox(CTavroDocBase* document, ETextboxAnnotationType type)
        : CTavroTextBox(document), annotationType_(type) {}

private:
    ETextboxAnnotationType annotationType_;
    std::uint32_t bookmarkId_ = 0;
};

/// A text box that holds the enlarged first letter of a paragraph.
class TAVRO_API CTavroDropCapTextBox : public CTavroTextBox {
public:
    static CTavroDropCapTextBox* CreateDropCap(CTavroDocBase* document, bool sectionContent);

    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    CTDBObject* backupCopy() const override;
    ETavroTextBoxType GetTextBoxType() const override { return ETavroTextBoxType::DropCap; }

protected:
    explicit CTavroDropCapTextBox(CTavroDocBase* document) : CTavroTextBox(document) {}
};
