#pragma once

#include <cstdint>

#include "tavro/core/doc_object.h"

class CTavroPDFContent;

/// The blend modes of a PDF graphics state. The library stores the number and hands it to the device.
enum class enGSBlendMode : std::uint32_t { Normal = 0 };

/// The base of all that is drawn from page content. It holds what the graphics state gave the object: its layer, its
/// clip, its opacities and its blend mode. The setters answer 1 unless they say otherwise.
class TAVRO_API CTavroObjectOfContent : public CTavroDocObject {
public:
    static constexpr std::uint8_t kOpaque = 255;

    TavroRef GetTavroPDFLayerRef() const { return read(layer_); }
    /// Takes a `CTavroLayer` or null; 0 for anything else.
    int SetTavroPDFLayerRef(TavroRef layer);

    TavroRef GetTavroClipPolygonRef() const { return read(clipPolygon_); }
    /// Takes a `CTavroClipShape` or null, and moves one count from the old clip shape to the new; 0 for anything else.
    int SetTavroClipPolygonRef(TavroRef clipShape);

    std::uint8_t GetStrokingOpacity() const { return read(strokingOpacity_); }
    int SetStrokingOpacity(std::uint8_t opacity) { return store(strokingOpacity_, opacity); }
    std::uint8_t GetNonStrokingOpacity() const { return read(nonStrokingOpacity_); }
    int SetNonStrokingOpacity(std::uint8_t opacity) { return store(nonStrokingOpacity_, opacity); }
    enGSBlendMode GetBlendMode() const { return read(blendMode_); }
    int SetBlendMode(enGSBlendMode mode) { return store(blendMode_, mode); }

    /// The object's owner.
    TavroRef GetTavroPDFContentRef() const { return GetOwnerRef(); }
    /// Appends the object to a PDF content, which becomes its owner; 0 when that fails. Null does nothing.
    int SetTavroPDFContentRef(CTavroPDFContent* content);
    int SetTavroPDFContentRef(TavroRef content);

    /// Only a copy into another document counts as a new user of the clip shape.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

protected:
    CTavroObjectOfContent(CTavroDocBase* document, CTavroObjType type) : CTavroDocObject(document, type) {}

private:
    template <class Field>
    int store(Field& field, Field value) {
        write(field) = value;
        return 1;
    }

    TavroRef layer_ = nullptr;
    TavroRef clipPolygon_ = nullptr;
    std::uint8_t strokingOpacity_ = kOpaque;
    std::uint8_t nonStrokingOpacity_ = kOpaque;
    enGSBlendMode blendMode_ = enGSBlendMode::Normal;
};
