// What watermarks show: the options of tavro/folix/watermark_options.h as objects of a document, with the drawable
// content as their children. The overrides here only add the database's access assertions.
//
// `Clone` and `CopyObject` take the children, the type, the common options, the use count and an image's fill. They
// leave out the options of the kind (text, font, file name and the like) and the bounding-box flag. `CopyObject`
// swallows failures.
#pragma once

#include <cstdint>
#include <string>

#include "tavro/folix/watermark_options.h"
#include "tavro/graphics/image_fill.h"
#include "tavro/graphics/pdf_content.h"

/// The base of the three kinds. Any number of watermarks can show one; it stays in the document when the last goes.
class TAVRO_API CTavroWatermarkFillBaseObj : public CTavroPDFContent,
                                             public TavroWatermark::CTavroWatermarkType,
                                             public TavroWatermark::CTavroWatermarkCommonOptBase {
    using Type = TavroWatermark::CTavroWatermarkType;
    using Common = TavroWatermark::CTavroWatermarkCommonOptBase;

public:
    /// An object of the kind that the sub-type names; null for an unknown one, and without a document or a type.
    static CTavroWatermarkFillBaseObj* CreateTavroWatermarkFillObj(CTavroDocBase* document,
                                                                   TavroWatermark::CTavroWatermarkType const* type);

    /// Watermarks call these on their own. Both answer the new use count, which stops at 0; `watermark` is not kept.
    std::uint32_t attachWatermarkFillObj(TavroRef const& watermark);
    std::uint32_t detachWatermarkFillObj(TavroRef const& watermark);
    std::uint32_t GetUseCount() const { return read(useCount_); }

    /// Passed to the device with each watermark that is drawn.
    bool showBoundingBox() const { return read(showBoundingBox_); }
    void showBoundingBox(bool show) { write(showBoundingBox_) = show; }

    enTavroWatermarkType getWatermarkType() const override { return readable(*this).Type::getWatermarkType(); }
    bool setWatermarkType(enTavroWatermarkType value) override { return writable(*this).Type::setWatermarkType(value); }
    enTavroWatermarkSubType getWatermarkSubType() const override { return readable(*this).Type::getWatermarkSubType(); }
    /// Answers false: the sub-type is the object's class.
    bool setWatermarkSubType(enTavroWatermarkSubType value) override;

    std::u16string const& getWatermarkNickName() const override {
        return readable(*this).Common::getWatermarkNickName();
    }
    bool setWatermarkNickName(std::u16string const& value) override {
        return writable(*this).Common::setWatermarkNickName(value);
    }
    enTavroWatermarkVPosition getWatermarkVPosition() const override {
        return readable(*this).Common::getWatermarkVPosition();
    }
    bool setWatermarkVPosition(enTavroWatermarkVPosition value) override {
        return writable(*this).Common::setWatermarkVPosition(value);
    }
    enTavroWatermarkHPosition getWatermarkHPosition() const override {
        return readable(*this).Common::getWatermarkHPosition();
    }
    bool setWatermarkHPosition(enTavroWatermarkHPosition value) override {
        return writable(*this).Common::setWatermarkHPosition(value);
    }
    float getWatermarkRotationAngle() const override { return readable(*this).Common::getWatermarkRotationAngle(); }
    bool setWatermarkRotationAngle(float value) override {
        return writable(*this).Common::setWatermarkRotationAngle(value);
    }
    CTavroRect const& getWatermarkBoundBox() const override { return readable(*this).Common::getWatermarkBoundBox(); }
    bool setWatermarkBoundBox(CTavroRect const& value) override {
        return writable(*this).Common::setWatermarkBoundBox(value);
    }
    std::u16string const& getWatermarkGUID() const override { return readable(*this).Common::getWatermarkGUID(); }
    bool setWatermarkGUID(std::u16string const& value) override {
        return writable(*this).Common::setWatermarkGUID(value);
    }
    enTavroWatermarkScale getWatermarkScaleFactor() const override {
        return readable(*this).Common::getWatermarkScaleFactor();
    }
    bool setWatermarkScaleFactor(enTavroWatermarkScale value) override {
        return writable(*this).Common::setWatermarkScaleFactor(value);
    }
    SScaleFactorInfo getWatermarkScaleFactorInfo() const override {
        return readable(*this).Common::getWatermarkScaleFactorInfo();
    }
    bool setWatermarkScaleFactorInfo(SScaleFactorInfo value) override {
        return writable(*this).Common::setWatermarkScaleFactorInfo(value);
    }
    bool showWatermarkOnScreen() const override { return readable(*this).Common::showWatermarkOnScreen(); }
    bool showWatermarkOnScreen(bool value) override { return writable(*this).Common::showWatermarkOnScreen(value); }
    bool showWatermarkOnPrintedFile() const override { return readable(*this).Common::showWatermarkOnPrintedFile(); }
    bool showWatermarkOnPrintedFile(bool value) override {
        return writable(*this).Common::showWatermarkOnPrintedFile(value);
    }
    unsigned int getWatermarkOpacity() const override { return readable(*this).Common::getWatermarkOpacity(); }
    bool setWatermarkOpacity(unsigned int value) override { return writable(*this).Common::setWatermarkOpacity(value); }
    CGSMatrix const& getWatermarkMatrix() const override { return readable(*this).Common::getWatermarkMatrix(); }
    bool setWatermarkMatrix(CGSMatrix const& value) override {
        return writable(*this).Common::setWatermarkMatrix(value);
    }
    unsigned int getWatermarkLeftMargin() const override { return readable(*this).Common::getWatermarkLeftMargin(); }
    bool setWatermarkLeftMargin(unsigned int value) override {
        return writable(*this).Common::setWatermarkLeftMargin(value);
    }
    unsigned int getWatermarkRightMargin() const override { return readable(*this).Common::getWatermarkRightMargin(); }
    bool setWatermarkRightMargin(unsigned int value) override {
        return writable(*this).Common::setWatermarkRightMargin(value);
    }
    unsigned int getWatermarkBottomMargin() const override {
        return readable(*this).Common::getWatermarkBottomMargin();
    }
    bool setWatermarkBottomMargin(unsigned int value) override {
        return writable(*this).Common::setWatermarkBottomMargin(value);
    }
    unsigned int getWatermarkTopMargin() const override { return readable(*this).Common::getWatermarkTopMargin(); }
    bool setWatermarkTopMargin(unsigned int value) override {
        return writable(*this).Common::setWatermarkTopMargin(value);
    }

protected:
    CTavroWatermarkFillBaseObj(CTavroDocBase* document, enTavroWatermarkType type, enTavroWatermarkSubType subType)
        : CTavroPDFContent(document, CTavroObjType::WatermarkFillObject), Type(type, subType) {}

    void CopyCommonOptions(CTavroWatermarkFillBaseObj const& source);
    /// The body of each kind's `CopyObject`; `Fill` is its fill class.
    template <class Self, class Fill>
    static void copyKind(Self& target, CTDBObject const& source, CopyObjectDetails details);

    template <class Self>
    static Self const& readable(Self const& object) {
        TDBAssertReadAllowed(&object);
        return object;
    }
    template <class Self>
    static Self& writable(Self& object) {
        TDBAssertWriteAllowed(&object);
        return object;
    }

private:
    std::uint32_t useCount_ = 0;
    bool showBoundingBox_ = false;
};

/// A watermark's image. Its first child is the picture.
class TAVRO_API CTavroImageWatermarkFillObj : public CTavroWatermarkFillBaseObj,
                                              public TavroWatermark::CTavroImageWatermarkOptBase,
                                              public CTavroImageWatermarkFill {
    using Options = TavroWatermark::CTavroImageWatermarkOptBase;

public:
    /// The fill starts without an image; `share` is that of `CTavroImageFill`.
    static CTavroImageWatermarkFillObj* createTavroWatermarkFillObj(CTavroDocBase* document, bool share,
                                                                    enTavroWatermarkType type);

    /// The image-fill object that the first child shows; null unless that is a picture.
    TavroRef getTavroImageFillRef() const;
    /// The opacity of the fill, not that of the options. Needs no open object, but can be undone.
    void SetOpacity(std::int32_t opacity);

    std::u16string const& getWatermarkFileName() const override {
        return readable(*this).Options::getWatermarkFileName();
    }
    bool setWatermarkFileName(std::u16string const& value) override {
        return writable(*this).Options::setWatermarkFileName(value);
    }

    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    using CTavroWatermarkFillBaseObj::SizeOf;

protected:
    CTavroImageWatermarkFillObj(CTavroDocBase* document, enTavroWatermarkType type, bool share)
        : CTavroWatermarkFillBaseObj(document, type, enTavroWatermarkSubType::Image), CTavroImageWatermarkFill(share) {}
};

/// A watermark's text.
class TAVRO_API CTavroTextWatermarkFillObj : public CTavroWatermarkFillBaseObj,
                                             public TavroWatermark::CTavroTextWatermarkOptBase,
                                             public CTavroTextWatermarkFill {
    using Options = TavroWatermark::CTavroTextWatermarkOptBase;

public:
    static CTavroTextWatermarkFillObj* createTavroWatermarkFillObj(CTavroDocBase* document, enTavroWatermarkType type);

    std::u16string const& getWatermarkText() const override { return readable(*this).Options::getWatermarkText(); }
    bool setWatermarkText(std::u16string const& value) override {
        return writable(*this).Options::setWatermarkText(value);
    }
    std::u16string const& getWatermarkFontName() const override {
        return readable(*this).Options::getWatermarkFontName();
    }
    bool setWatermarkFontName(std::u16string const& value) override {
        return writable(*this).Options::setWatermarkFontName(value);
    }
    unsigned int getWatermarkFontSize() const override { return readable(*this).Options::getWatermarkFontSize(); }
    bool setWatermarkFontSize(unsigned int value) override {
        return writable(*this).Options::setWatermarkFontSize(value);
    }
    bool getWatermarkFontUnderline() const override { return readable(*this).Options::getWatermarkFontUnderline(); }
    bool setWatermarkFontUnderline(bool value) override {
        return writable(*this).Options::setWatermarkFontUnderline(value);
    }
    bool getWatermarkFontItalic() const override { return readable(*this).Options::getWatermarkFontItalic(); }
    bool setWatermarkFontItalic(bool value) override { return writable(*this).Options::setWatermarkFontItalic(value); }
    std::uint32_t getWatermarkFontBold() const override { return readable(*this).Options::getWatermarkFontBold(); }
    bool setWatermarkFontBold(std::uint32_t value) override {
        return writable(*this).Options::setWatermarkFontBold(value);
    }
    std::uint32_t getWatermarkTextColor() const override { return readable(*this).Options::getWatermarkTextColor(); }
    bool setWatermarkTextColor(std::uint32_t value) override {
        return writable(*this).Options::setWatermarkTextColor(value);
    }
    bool outlineOnly() const override { return readable(*this).Options::outlineOnly(); }
    bool outlineOnly(bool value) override { return writable(*this).Options::outlineOnly(value); }

    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    using CTavroWatermarkFillBaseObj::SizeOf;

protected:
    CTavroTextWatermarkFillObj(CTavroDocBase* document, enTavroWatermarkType type)
        : CTavroWatermarkFillBaseObj(document, type, enTavroWatermarkSubType::Text) {}
};

/// A page of another document as a watermark.
class TAVRO_API CTavroFileWatermarkFillObj : public CTavroWatermarkFillBaseObj,
                                             public TavroWatermark::CTavroFileWatermarkOptBase,
                                             public CTavroFileWatermarkFill {
    using Options = TavroWatermark::CTavroFileWatermarkOptBase;

public:
    static CTavroFileWatermarkFillObj* createTavroWatermarkFillObj(CTavroDocBase* document, enTavroWatermarkType type);

    std::u16string const& getWatermarkFileName() const override {
        return readable(*this).Options::getWatermarkFileName();
    }
    bool setWatermarkFileName(std::u16string const& value) override {
        return writable(*this).Options::setWatermarkFileName(value);
    }
    std::u16string const& getWatermarkFilePassword() const override {
        return readable(*this).Options::getWatermarkFilePassword();
    }
    bool setWatermarkFilePassword(std::u16string const& value) override {
        return writable(*this).Options::setWatermarkFilePassword(value);
    }
    unsigned int getWatermarkFilePageNumber() const override {
        return readable(*this).Options::getWatermarkFilePageNumber();
    }
    bool setWatermarkFilePageNumber(unsigned int value) override {
        return writable(*this).Options::setWatermarkFilePageNumber(value);
    }

    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    using CTavroWatermarkFillBaseObj::SizeOf;

protected:
    CTavroFileWatermarkFillObj(CTavroDocBase* document, enTavroWatermarkType type)
        : CTavroWatermarkFillBaseObj(document, type, enTavroWatermarkSubType::File) {}
};
