/*
 * Gives the document samples their shared steps: finding the object that takes new content,
 * opening it for writing and appending paragraphs to it. The constructor opens the model for
 * reading and keeps it, and the steps fall back on that model when they get a null target. Opening
 * and appending turn a null or failed result into an exception, which leaves `run` before its
 * commit.
 */
#include "app/samples/sample_builder.h"

namespace tavro {
namespace {

constexpr double kFontSize = 12.0;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr double kOutlineWidth = 1.0;

// An empty collection gives null, because the size is checked before `First` is dereferenced.
TavroRef firstChildOf(TavroRef parent) {
    auto const opened = openForRead(parent);
    return opened->GetSize() > 0 ? *opened->First() : nullptr;
}

// Searches depth first, in collection order. For a topic that holds a table of contents and then a
// section, `Sections` passes over the table and answers the section, while `SectionsAndTables`
// answers the table. Only topics are searched further, so a target of another type gives null, as
// does a topic without a host.
TavroRef findHost(TavroRef target, SampleBuilder::Hosts hosts) {
    vaultbase::NestingGuard const guard;
    auto const object = openForRead(target);
    if (!object) return nullptr;
    if (object->IsTypeOf(CTavroObjType::Section)) return target;
    if (object->IsTypeOf(CTavroObjType::TableOfContents) && hosts != SampleBuilder::Hosts::Sections) return target;
    if (!object->IsTypeOf(CTavroObjType::Topic)) return nullptr;
    for (TavroRef const child : object->GetCollection()) {
        if (TavroRef const host = findHost(child, hosts)) return host;
    }
    return nullptr;
}

// Hands the pointer through, so that a call that opens an object can be checked in a return
// statement or an initializer.
template <class T>
CTDBObjectPtrT<T> required(CTDBObjectPtrT<T> object) {
    SampleBuilder::require(object.get() != nullptr);
    return object;
}

}  // namespace

SampleBuilder::SampleBuilder(CTavroDocBase& document)
    : document_(&document), model_(required(openForRead<CTavroModelBase>(document.GetModelRef()))) {}

void SampleBuilder::require(bool succeeded) {
    if (!succeeded) CTDBException::Raise(CTDBException::Reason::NoObject);
}

CTavroTextStyleSet SampleBuilder::runProperties() const {
    CTavroTextStyleSet properties;
    properties.SetFontId(openForRead(firstChildOf(model_->GetFontCollection()))->GetID());
    properties.SetFontSize(kFontSize);
    properties.SetCharSpacing(0.0);
    properties.SetWordSpacing(0.0);
    properties.SetTextRising(0.0);
    properties.SetTextScale(CTavroTextStyleSet::kUnscaled);
    properties.SetItalic(0);
    properties.SetRightToLeft(0);
    properties.SetFontWeight(CTavroTextStyleSet::kNormalWeight);
    properties.SetTextColor(kBlack);
    properties.SetOutlineColor(kBlue);
    properties.SetOutlineWidth(kOutlineWidth);
    return properties;
}

CTDBObjectPtrT<CTavroContainer> SampleBuilder::openContainer(TavroRef container) const {
    return required(openForWrite<CTavroContainer>(container ? container : firstChildOf(model_->GetRootContentColl())));
}

CTDBObjectPtrT<CTavroDocObject> SampleBuilder::openHost(TavroRef target, Hosts hosts) const {
    return required(openForWrite(findHost(target ? target : model_->GetRootContentColl(), hosts)));
}

CTDBObjectPtrT<CTavroParagraph> SampleBuilder::appendParagraph(CTavroDocObject& host) const {
    auto paragraph = adopt(CTavroParagraph::CreateParagraph(document_));
    // A refused child raises here, so callers get only paragraphs that are already in the host.
    require(host.AddChild(paragraph.get()));
    return paragraph;
}

}  // namespace tavro
