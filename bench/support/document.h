#pragma once

#include <cstdint>
#include <string>

#include "tavro/app/converter_model.h"
#include "tavro/core/document_ex.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/section.h"
#include "tavro/core/topic.h"
#include "tavro/text/paragraph.h"
#include "tavro/vaultbase/transaction.h"

namespace tavro::bench {

/// An empty document of US Letter pages with margins of an inch, and the transaction to work on it. It closes itself.
class Document {
public:
    enum class History { Off, On };
    enum class Weight { Regular, Bold };

    explicit Document(History history = History::Off);
    ~Document();

    CTavroDocBase* get() const { return document_.get(); }
    CTavroDocBase* operator->() const { return get(); }
    TavroRef topic() const { return topic_; }

    /// Appends a section that starts a new page.
    CTDBObjectPtrT<CTavroSection> addSection();
    CTDBObjectPtrT<CTavroParagraph> addParagraph(CTavroContainer& container);
    /// Appends a run in Liberation Sans of 11 points.
    void addRun(CTavroParagraph& paragraph, std::u16string const& text, Weight weight = Weight::Regular) const;

private:
    using Transaction = vaultbase::transactions::ForwardOnlyTransaction;

    Transaction transaction_ = Transaction::StartTransaction();
    std::unique_ptr<CTavroDocBase> document_;
    TavroRef topic_ = nullptr;
    CTavroParItem regular_;
    CTavroParItem bold_;
};

}  // namespace tavro::bench
