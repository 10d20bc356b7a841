/*
 * Builds the error for a used empty `Ref`, keeping fmt out of the header.
 */
#include "engine/core/Ref.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine::Detail {

void ThrowEmptyRef(std::string_view typeName) {
    throw std::logic_error(fmt::format("an empty reference to a {} was used", typeName));
}

} // namespace Engine::Detail
