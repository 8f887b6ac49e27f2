#pragma once

/// Marks what hosts and plug-ins may use. Every other symbol of the library is hidden.
#define TAVRO_API __attribute__((visibility("default")))
