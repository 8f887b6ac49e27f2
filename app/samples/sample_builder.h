#pragma once

#include "tavro/app/model_base.h"
#include "tavro/core/container.h"
#include "tavro/core/object_ptr.h"
#include "tavro/text/paragraph.h"
#include "tavro/vaultbase/transaction.h"

namespace tavro {

/// What the samples need of the document that they fill. Each step throws when it meets a missing object.
class SampleBuilder {
public:
    enum class Hosts { Sections, SectionsAndTables };

    /// Runs `build` with a builder, in a transaction of its own. False without a document or a model, and on a throw.
    template <class Build>
    static bool run(CTavroDocBase* document, Build build) {
        return document && attempt([&] {
                   auto transaction = vaultbase::transactions::ForwardOnlyTransaction::StartTransaction();
                   build(SampleBuilder(*document));
                   transaction.commit();
               });
    }
    static void require(bool succeeded);

    CTavroDocBase* document() const noexcept { return document_; }
    CTavroModelBase const& model() const { return *model_; }

    /// Twelve points of the document's first font, with every other property spelled out.
    CTavroTextStyleSet runProperties() const;
    /// `container`, or for null the first child of the root content.
    CTDBObjectPtrT<CTavroContainer> openContainer(TavroRef container) const;
    /// The object that takes content meant for `target`: itself, or for a topic the first below it that can. Null is
    /// the root content. `hosts` says whether a table of contents can.
    CTDBObjectPtrT<CTavroDocObject> openHost(TavroRef target, Hosts hosts = Hosts::Sections) const;
    CTDBObjectPtrT<CTavroParagraph> appendParagraph(CTavroDocObject& host) const;

private:
    explicit SampleBuilder(CTavroDocBase& document);

    CTavroDocBase* document_;
    CTDBObjectPtrT<CTavroModelBase const> model_;
};

}  // namespace tavro
