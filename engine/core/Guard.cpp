/*
 * Turns a caught exception into an error line in the log. The source may be null, but otherwise
 * must still be in memory, since its name is read here.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"

namespace Engine {

void LogException(const Object* source, const std::exception& error) {
    if (source) {
        Log::Error("Exception on \"{}\": {}", source->Name(), error.what());
    } else {
        Log::Error("Exception: {}", error.what());
    }
}

} // namespace Engine
