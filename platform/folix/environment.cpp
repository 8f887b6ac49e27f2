/*
 * Hands out one environment for the whole process, initialised before any code runs.
 */
#include "tavro/folix/environment.h"

CApplicationEnvironment& GetApplicationEnvironment() noexcept {
    static constinit CApplicationEnvironment environment;
    return environment;
}
