#pragma once

#include <cstdint>

#include "tavro/core/doc_style.h"
#include "tavro/text/par_style_set.h"
#include "tavro/text/text_style_set.h"

/// A named set of character properties. What it does not set comes from the styles that it is based on.
class TAVRO_API CTavroTextStyle : public CTavroDocStyle {
public:
    static CTavroTextStyle* CreateTextStyle(CTavroDocBase* document);

    /// Black, upright, unscaled, unspaced, not underlined, left to right; no font and no size.
    static CTavroTextStyleSet const& GetTextStyleDefaults();

    /// The style's own properties.
    CTavroTextStyleSet* GetTextStyleSet() { return &write(textProperties_); }
    CTavroTextStyleSet const* GetTextStyleSet() const { return &read(textProperties_); }
    void SetTextStyle(CTavroTextStyleSet const& properties) { write(textProperties_) = properties; }
    /// Replaces `properties` with the style's own, laid over those of its whole based-on chain.
    void GetActualTextStyleData(CTavroTextStyleSet& properties) const;

    /// The fewest properties that a run must set to look like `runProperties` on top of this style. What either lacks
    /// counts as having its default.
    CTavroTextStyleSet ProcessStyleOverrides(CTavroTextStyleSet const& runProperties) const;
    static CTavroTextStyleSet ProcessStyleOverrides(CTavroTextStyleSet const& styleData,
                                                    CTavroTextStyleSet const& runProperties);

    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

protected:
    CTavroTextStyle(CTavroDocBase* document, CTavroObjType type) : CTavroDocStyle(document, type) {}

private:
    CTavroTextStyleSet textProperties_;
};

/// A text style with paragraph properties. The getters answer the first value that a paragraph style of the based-on
/// chain sets, else the default. Lengths are points unless the name says twips.
class TAVRO_API CTavroParStyle : public CTavroTextStyle {
public:
    static constexpr std::uint32_t kNoOutlineLevel = 0xFFFFFFFF;

    static CTavroParStyle* CreateTavroParStyle(CTavroDocBase* document);
    /// Changes the style "Normal", adds three sample styles, and appends five paragraphs in them to `container`, or for
    /// null to the first child of the root content. False when that is no container or section.
    static bool CreateTestStyleSample(CTavroDocBase* document, TavroRef container);

    /// The style's own properties.
    CTavroParStyleSet* GetParStyleSet() { return &write(parProperties_); }
    CTavroParStyleSet const* GetParStyleSet() const { return &read(parProperties_); }

    double GetLeftIndentInPoints() const;
    double GetFirstLineIndentInPoints() const;
    double GetRightIndentInPoints() const;
    double GetBeforeSpacing() const;
    double GetAfterSpacing() const;
    CTavroParAlignment GetAlignment() const;
    double GetLineSpacing() const;
    CTavroLineSpacing GetLineSpacingType() const;
    /// `kNoOutlineLevel` by default.
    std::uint32_t GetOutlineLevel() const;
    std::uint32_t GetRightToLeftWriting() const;

    void SetLeftIndentInTwips(int twips) { GetParStyleSet()->SetLeftIndentInTwips(twips); }
    void SetFirstLineIndentInTwips(int twips) { GetParStyleSet()->SetFirstLineIndentInTwips(twips); }
    void SetRightIndentInTwips(int twips) { GetParStyleSet()->SetRightIndentInTwips(twips); }
    void SetBeforeSpacing(double points) { GetParStyleSet()->SetBeforeSpacing(points); }
    void SetAfterSpacing(double points) { GetParStyleSet()->SetAfterSpacing(points); }
    void SetAlignment(CTavroParAlignment const& alignment) { GetParStyleSet()->SetAlignment(alignment); }
    void SetLineSpacing(CTavroLineSpacing mode, double value) { GetParStyleSet()->SetLineSpacing(mode, value); }
    void SetOutlineLevel(std::uint32_t level) { GetParStyleSet()->SetOutlineLevel(level); }
    void SetRightToLeftWriting(std::uint32_t direction) { GetParStyleSet()->SetWritingDirection(direction); }

    /// A failed copy gives the new object as far as it was copied.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

protected:
    explicit CTavroParStyle(CTavroDocBase* document) : CTavroTextStyle(document, CTavroObjType::ParStyle) {}

private:
    template <class Value>
    Value inherited(bool (CTavroParStyleSet::*getter)(Value&) const noexcept, Value fallback = {}) const;

    CTavroParStyleSet parProperties_;
    std::uint64_t reservedWide_ = 0;  ///< These two travel with a copy and are not read.
    std::uint32_t reservedWord_ = 1;
};
