#pragma once

#include "tavro/core/document.h"

/// The document that the application makes: its model root is a `CTavroConverterModel`, and it keeps no history.
class TAVRO_API CTavroDoc : public CTavroDocBase {
public:
    /// Makes the model root, which gets the id 1, and has it build the model. False when any of that fails.
    bool NewDocument() override;
};
