#pragma once

#include "tavro/graphics/shape.h"

/// Places a watermark fill object (tavro/graphics/watermark_fill_obj.h) on a page. Removing the watermark does not
/// lower that object's use count: detach it first.
class TAVRO_API CTavroWatermark : public CTavroShape {
public:
    static CTavroWatermark* CreateWatermark(CTavroDocBase* document, int pageRotateAngle);

    /// Shows that fill object in place of the one before: 1. 0, and no change, for anything but a fill object.
    int AttachWatermarkFillObject(TavroRef fillObject);
    /// Shows nothing from now on, and stops counting as a user if it did. 1, also when there is none; 0 on failure.
    int DetachWatermarkFillObject();
    /// These two need no open object.
    TavroRef GetWatermarkFillObject() const noexcept { return fillObject_; }
    /// The rotation of the page that the watermark was made for.
    int getPageRotateAngle() const noexcept { return pageRotateAngle_; }

    /// The clone comes back **closed**.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// At the depth `SameDocument` the copy does not count as a user of the fill object. Swallows failures.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    /// Hands the device a watermark block, unless the fill object's options hide it there. True in both cases.
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    /// The boxes of the fill object's content, gathered inside a watermark block.
    bool getBBox(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& clip,
                 std::vector<TavroBBox>& boxes) override;

protected:
    CTavroWatermark(CTavroDocBase* document, int pageRotateAngle, CTavroObjType type)
        : CTavroShape(document, type), pageRotateAngle_(pageRotateAngle) {}

private:
    int pageRotateAngle_;
    TavroRef fillObject_ = nullptr;
    bool attached_ = false;  ///< Whether the fill object counts this watermark among its users.
};
