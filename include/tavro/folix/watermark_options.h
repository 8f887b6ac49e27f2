// The options of a watermark: what it shows, where, how large and on which devices.
//
// These classes only hold values, for the plug-ins that make and render watermarks. A setter answers true, or false
// with nothing changed for a number that is not finite. Assigning one object to another copies every option.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "tavro/export.h"
#include "tavro/folix/geometry.h"

/// Whether it lies behind the content of the page or over it.
enum class enTavroWatermarkType : std::uint32_t { Unknown = 0, Background = 1, Foreground = 2 };
enum class enTavroWatermarkSubType : std::uint32_t { Unknown = 0, Image = 1, Text = 2, File = 3 };
enum class enTavroWatermarkVPosition : std::uint32_t { Top = 0, Center = 1, Bottom = 2 };
enum class enTavroWatermarkHPosition : std::uint32_t { Left = 0, Center = 1, Right = 2 };
/// What the scale factors are fractions of.
enum class enTavroWatermarkScale : std::uint32_t { OwnSize = 0, PageSize = 1 };

namespace TavroWatermark {

namespace detail {

/// Gives `Self` a virtual destructor. Declaring one itself would cost it its moves.
template <class Self>
struct TAVRO_API Polymorphic {
    virtual ~Polymorphic() = default;
};

template <class Option>
bool store(Option& option, Option const& value) {
    option = value;
    return true;
}

}  // namespace detail

/// Where a watermark lies and what kind of content it has.
class TAVRO_API CTavroWatermarkType {
public:
    CTavroWatermarkType() = default;
    CTavroWatermarkType(enTavroWatermarkType type, enTavroWatermarkSubType subType) : type_(type), subType_(subType) {}
    virtual ~CTavroWatermarkType() = default;

    virtual enTavroWatermarkType getWatermarkType() const { return type_; }
    virtual bool setWatermarkType(enTavroWatermarkType value) { return detail::store(type_, value); }
    virtual enTavroWatermarkSubType getWatermarkSubType() const { return subType_; }
    virtual bool setWatermarkSubType(enTavroWatermarkSubType value) { return detail::store(subType_, value); }

private:
    enTavroWatermarkType type_ = enTavroWatermarkType::Unknown;
    enTavroWatermarkSubType subType_ = enTavroWatermarkSubType::Unknown;
};

/// The options of every watermark. At first it is centred, upright, of its own size, opaque and shown everywhere.
class TAVRO_API CTavroWatermarkCommonOptBase : public detail::Polymorphic<CTavroWatermarkCommonOptBase> {
public:
    struct SScaleFactorInfo {
        float horizontal = 1.0F;
        float vertical = 1.0F;

        bool operator==(SScaleFactorInfo const&) const = default;
    };

    virtual std::u16string const& getWatermarkNickName() const { return nickName_; }
    virtual bool setWatermarkNickName(std::u16string const& value) { return detail::store(nickName_, value); }
    virtual enTavroWatermarkVPosition getWatermarkVPosition() const { return verticalPosition_; }
    virtual bool setWatermarkVPosition(enTavroWatermarkVPosition value) {
        return detail::store(verticalPosition_, value);
    }
    virtual enTavroWatermarkHPosition getWatermarkHPosition() const { return horizontalPosition_; }
    virtual bool setWatermarkHPosition(enTavroWatermarkHPosition value) {
        return detail::store(horizontalPosition_, value);
    }
    /// Degrees, counter-clockwise.
    virtual float getWatermarkRotationAngle() const { return rotationAngle_; }
    virtual bool setWatermarkRotationAngle(float value) {
        return std::isfinite(value) && detail::store(rotationAngle_, value);
    }
    /// The extent of the content, in its own space.
    virtual CTavroRect const& getWatermarkBoundBox() const { return boundBox_; }
    virtual bool setWatermarkBoundBox(CTavroRect const& value) {
        return value.IsFinite() && detail::store(boundBox_, value);
    }
    virtual std::u16string const& getWatermarkGUID() const { return guid_; }
    virtual bool setWatermarkGUID(std::u16string const& value) { return detail::store(guid_, value); }
    virtual enTavroWatermarkScale getWatermarkScaleFactor() const { return scale_; }
    virtual bool setWatermarkScaleFactor(enTavroWatermarkScale value) { return detail::store(scale_, value); }
    virtual SScaleFactorInfo getWatermarkScaleFactorInfo() const { return scaleFactors_; }
    virtual bool setWatermarkScaleFactorInfo(SScaleFactorInfo value) {
        return std::isfinite(value.horizontal) && std::isfinite(value.vertical) && detail::store(scaleFactors_, value);
    }
    virtual bool showWatermarkOnScreen(bool value) { return detail::store(onScreen_, value); }
    virtual bool showWatermarkOnScreen() const { return onScreen_; }
    virtual bool showWatermarkOnPrintedFile(bool value) { return detail::store(onPrintedFile_, value); }
    virtual bool showWatermarkOnPrintedFile() const { return onPrintedFile_; }
    /// Percent; 0 is invisible.
    virtual unsigned int getWatermarkOpacity() const { return opacity_; }
    virtual bool setWatermarkOpacity(unsigned int value) { return detail::store(opacity_, value); }
    /// From the content's space to that of the watermark.
    virtual CGSMatrix const& getWatermarkMatrix() const { return matrix_; }
    virtual bool setWatermarkMatrix(CGSMatrix const& value) {
        return value.IsFinite() && detail::store(matrix_, value);
    }
    /// The margins are points from the edges of the page.
    virtual unsigned int getWatermarkLeftMargin() const { return leftMargin_; }
    virtual bool setWatermarkLeftMargin(unsigned int value) { return detail::store(leftMargin_, value); }
    virtual unsigned int getWatermarkRightMargin() const { return rightMargin_; }
    virtual bool setWatermarkRightMargin(unsigned int value) { return detail::store(rightMargin_, value); }
    virtual unsigned int getWatermarkBottomMargin() const { return bottomMargin_; }
    virtual bool setWatermarkBottomMargin(unsigned int value) { return detail::store(bottomMargin_, value); }
    virtual unsigned int getWatermarkTopMargin() const { return topMargin_; }
    virtual bool setWatermarkTopMargin(unsigned int value) { return detail::store(topMargin_, value); }

private:
    std::u16string nickName_;
    enTavroWatermarkVPosition verticalPosition_ = enTavroWatermarkVPosition::Center;
    enTavroWatermarkHPosition horizontalPosition_ = enTavroWatermarkHPosition::Center;
    float rotationAngle_ = 0.0F;
    CTavroRect boundBox_;
    std::u16string guid_;
    enTavroWatermarkScale scale_ = enTavroWatermarkScale::OwnSize;
    SScaleFactorInfo scaleFactors_;
    bool onScreen_ = true;
    bool onPrintedFile_ = true;
    unsigned int opacity_ = 100;
    CGSMatrix matrix_;
    unsigned int leftMargin_ = 0;
    unsigned int rightMargin_ = 0;
    unsigned int bottomMargin_ = 0;
    unsigned int topMargin_ = 0;
};

/// The options of a watermark that shows a text: at first none, in plain black letters of 48 points.
class TAVRO_API CTavroTextWatermarkOptBase : public detail::Polymorphic<CTavroTextWatermarkOptBase> {
public:
    virtual std::u16string const& getWatermarkText() const { return text_; }
    virtual bool setWatermarkText(std::u16string const& value) { return detail::store(text_, value); }
    virtual std::u16string const& getWatermarkFontName() const { return fontName_; }
    virtual bool setWatermarkFontName(std::u16string const& value) { return detail::store(fontName_, value); }
    /// Points.
    virtual unsigned int getWatermarkFontSize() const { return fontSize_; }
    virtual bool setWatermarkFontSize(unsigned int value) { return detail::store(fontSize_, value); }
    virtual bool getWatermarkFontUnderline() const { return underline_; }
    virtual bool setWatermarkFontUnderline(bool value) { return detail::store(underline_, value); }
    virtual bool getWatermarkFontItalic() const { return italic_; }
    virtual bool setWatermarkFontItalic(bool value) { return detail::store(italic_, value); }
    /// Anything but 0 is bold.
    virtual std::uint32_t getWatermarkFontBold() const { return bold_; }
    virtual bool setWatermarkFontBold(std::uint32_t value) { return detail::store(bold_, value); }
    /// 0x00BBGGRR.
    virtual std::uint32_t getWatermarkTextColor() const { return color_; }
    virtual bool setWatermarkTextColor(std::uint32_t value) { return detail::store(color_, value); }
    virtual bool outlineOnly(bool value) { return detail::store(outlineOnly_, value); }
    virtual bool outlineOnly() const { return outlineOnly_; }

    /// How a renderer imitates the styles that a font lacks: the slant in degrees and two line widths in points. Each
    /// is 0 while its style is off.
    virtual double getItalicEmulationDegree() const { return getWatermarkFontItalic() ? kSlantDegrees : 0.0; }
    virtual double getUnderlineWidth() const {
        return getWatermarkFontUnderline() ? getWatermarkFontSize() * kUnderlineEms : 0.0;
    }
    virtual double getBoldEmulationLineWidth() const {
        return getWatermarkFontBold() ? getWatermarkFontSize() * kBoldOutlineEms : 0.0;
    }

private:
    static constexpr double kSlantDegrees = 12.0;
    static constexpr double kUnderlineEms = 0.05;
    static constexpr double kBoldOutlineEms = 0.03;

    std::u16string text_;
    std::u16string fontName_;
    unsigned int fontSize_ = 48;
    bool underline_ = false;
    bool italic_ = false;
    std::uint32_t bold_ = 0;
    std::uint32_t color_ = 0;
    bool outlineOnly_ = false;
};

/// The options of a watermark that shows a page of another document. The library never opens that file.
class TAVRO_API CTavroFileWatermarkOptBase : public detail::Polymorphic<CTavroFileWatermarkOptBase> {
public:
    virtual std::u16string const& getWatermarkFileName() const { return fileName_; }
    virtual bool setWatermarkFileName(std::u16string const& value) { return detail::store(fileName_, value); }
    /// Held in memory only, for the plug-in that opens the file.
    virtual std::u16string const& getWatermarkFilePassword() const { return password_; }
    virtual bool setWatermarkFilePassword(std::u16string const& value) { return detail::store(password_, value); }
    /// Counts from 1.
    virtual unsigned int getWatermarkFilePageNumber() const { return pageNumber_; }
    virtual bool setWatermarkFilePageNumber(unsigned int value) { return detail::store(pageNumber_, value); }

private:
    std::u16string fileName_;
    std::u16string password_;
    unsigned int pageNumber_ = 1;
};

/// The options of a watermark that shows an image file.
class TAVRO_API CTavroImageWatermarkOptBase : public detail::Polymorphic<CTavroImageWatermarkOptBase> {
public:
    virtual std::u16string const& getWatermarkFileName() const { return fileName_; }
    virtual bool setWatermarkFileName(std::u16string const& value) { return detail::store(fileName_, value); }

private:
    std::u16string fileName_;
};

}  // namespace TavroWatermark
