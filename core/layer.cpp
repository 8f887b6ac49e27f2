#include "tavro/core/layer.h"

#include "tavro/core/collections.h"
#include "tavro/tpal/unicode.h"

using namespace tavro;

CTavroLayer::CTavroLayer(CTavroDocBase* document, char16_t const* name)
    : CTavroDocObject(document, CTavroObjType::Layer), name_(pal::viewOf(name)) {}

CTavroLayer* CTavroLayer::createTavroLayer(CTavroDocBase* document, char16_t const* name) {
    return orOnFailure(nullptr, [&] { return new CTavroLayer(document, name); });
}

CTavroLayer* CTavroLayer::toTavroLayer(CTavroDocObjectPtr const& object) {
    return kindCast<CTavroLayer>(object.get(), CTavroObjType::Layer);
}

CTDBObjectPtr CTavroLayer::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(createTavroLayer(document, read(name_).c_str()), details, OnFailedCopy::KeepPartialClone);
}

void CTavroLayer::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroLayer>(source);
    CTavroDocObject::CopyObject(other, details);
    name_ = other.name_;
}

CTDBObject* CTavroLayer::backupCopy() const { return snapshotOf(*this); }

bool CTavroLayerCol::addLayer(CTavroLayer const* layer) { return addMember(layer); }
