#include "tavro/core/header_footer.h"

#include "platform/vaultbase/store.h"
#include "tavro/core/object_ptr.h"

using namespace tavro;

CTavroHeaderFooter* CTavroHeaderFooter::CreateHeader(CTavroDocBase* document) {
    return CreateHeaderFooter(document, CTavroObjType::Header);
}

CTavroHeaderFooter* CTavroHeaderFooter::CreateFooter(CTavroDocBase* document) {
    return CreateHeaderFooter(document, CTavroObjType::Footer);
}

CTavroHeaderFooter* CTavroHeaderFooter::CreateHeaderFooter(CTavroDocBase* document, CTavroObjType type) {
    return orOnFailure(nullptr, [&] { return new CTavroHeaderFooter(document, type); });
}

CTavroHeaderFooter* CTavroHeaderFooter::ToTavroHeaderFooter(CTavroDocObject* object) {
    return kindCast<CTavroHeaderFooter>(object, CTavroObjType::Header, CTavroObjType::Footer);
}

void CTavroHeaderFooter::SetOffsetYForTOC(std::int32_t twips) {
    vaultbase::recordUnassertedWrite(*this);
    offsetYForTOC_ = twips;
}

CTavroHeaderFooter* CTavroHeaderFooter::Clone(CTavroDocBase* document, CTavroObjType type,
                                              CopyObjectDetails details) const {
    CTavroHeaderFooter* const clone = CreateHeaderFooter(document, type);
    if (clone) clone->CopyObject(*this, details);
    return clone;
}

void CTavroHeaderFooter::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    attempt([&] {
        auto const& other = beginCopyFrom<CTavroHeaderFooter>(source);
        CTavroContainer::CopyObject(other, details);
        offsetY_ = other.offsetY_;
        height_ = other.height_;
        offsetYForTOC_ = other.offsetYForTOC_;
    });
}

CTDBObject* CTavroHeaderFooter::backupCopy() const { return snapshotOf(*this); }

CTavroHeaderFooterBlock* CTavroHeaderFooterBlock::CreateHeaderFooterBlock(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroHeaderFooterBlock(document); });
}

bool CTavroHeaderFooterBlock::stops(CTavroObjType type) const {
    bool metOne = false;
    for (TavroRef const reference : GetCollection()) {
        auto const child = openForRead(reference);
        if (!child || !child->IsTypeOf(type)) continue;
        if (child->GetSize() > 0) return false;
        metOne = true;
    }
    return metOne || GetSize() == 0;
}

CTDBObjectPtr CTavroHeaderFooterBlock::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    CTavroHeaderFooterBlock* const clone = CreateHeaderFooterBlock(document);
    if (clone) clone->CopyObject(document, *this, details);
    return CTDBObjectPtr(clone);
}

void CTavroHeaderFooterBlock::CopyObject(CTavroDocBase* document, CTDBObject const& source, CopyObjectDetails details) {
    attempt([&] {
        auto const& other = beginCopyFrom<CTavroHeaderFooterBlock>(source);
        if (&other == this) return;
        // The base would clone the children as plain containers, or share them; neither is wanted.
        bool const withChildren = details == CopyObjectDetails::WithChildren;
        CTavroDocObject::CopyObject(other, withChildren ? CopyObjectDetails::OtherDocument : details);
        releaseChildren();
        numbering_ = other.numbering_;
        for (TavroRef const reference : other.GetCollection()) {
            auto const child = openForRead<CTavroHeaderFooter>(reference);
            if (!child) continue;
            auto const type = child->IsTypeOf(CTavroObjType::Footer) ? CTavroObjType::Footer : CTavroObjType::Header;
            AddHeaderFooter(&*adopt(child->Clone(document, type, CopyObjectDetails::WithChildren)));
        }
    });
}

CTDBObject* CTavroHeaderFooterBlock::backupCopy() const { return snapshotOf(*this); }
