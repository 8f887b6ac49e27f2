// A host written in C.
#pragma once

#include <stddef.h>

#include "tavro/app/flat.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Writes an outline of the document's content, which must be ASCII. Answers how many calls failed.
int outlineInC(CTavroDocBase* document, char* outline, size_t capacity);

#ifdef __cplusplus
}
#endif
