#include "tavro/app/doc.h"

#include "tavro/app/converter_model.h"
#include "tavro/core/object_ptr.h"

using namespace tavro;

bool CTavroDoc::NewDocument() {
    return orOnFailure(false, [&] {
        auto const model = adopt(CTavroConverterModel::CreateConverterModel(this, CTavroObjType::ConverterModel));
        SetModelRef(model->GetReference());
        return CTavroDocBase::NewDocument();
    });
}
