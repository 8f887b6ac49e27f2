// The fixture of every test that needs a document.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tavro/app/converter_model.h"
#include "tavro/app/doc.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/section.h"
#include "tavro/core/topic.h"
#include "tavro/text/paragraph.h"
#include "tavro/vaultbase/transaction.h"

namespace tavro::test {

using Details = CTavroObject::CopyObjectDetails;
using Kind = CTavroObjType;
using Refs = std::vector<TavroRef>;
using Transaction = vaultbase::transactions::ForwardOnlyTransaction;

Refs childrenOf(CTavroDocObject const& object);
/// The texts of all items, joined.
std::u16string textOf(CTavroParagraph const& paragraph);
/// A reference whose object has been removed.
TavroRef staleReference();

/// Appends a new section to the document's topic.
CTDBObjectPtrT<CTavroSection> addSection(CTavroDocBase& document);
/// Appends a new paragraph with one item of that text.
CTDBObjectPtrT<CTavroParagraph> addParagraph(CTavroContainer& container, std::u16string const& text);

/// An active transaction and a document with its model. At the end it closes the document and checks that no object is
/// left behind.
class DocumentTest : public testing::Test {
    /// First, so that it looks after all other members have gone.
    struct LeakCheck {
        ~LeakCheck();
        std::size_t objectsBefore = vaultbase::CountLiveObjects();
    } leakCheck_;

protected:
    DocumentTest();
    ~DocumentTest() override;

    CTDBObjectPtrT<CTavroConverterModel> model() const;
    CTDBObjectPtrT<CTavroTopic> topic() const;
    /// A paragraph with one item of that text, in the document but in no container.
    CTDBObjectPtrT<CTavroParagraph> newParagraph(std::u16string const& text = {});

    Transaction transaction = Transaction::StartTransaction();
    CTavroDoc document;
};

}  // namespace tavro::test
