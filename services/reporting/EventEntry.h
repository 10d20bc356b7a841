#pragma once

#include "engine/core/data/Writer.h"
#include "platform/EventValue.h"

#include <string_view>

namespace Services {

/// Adds "name" to a journal entry, and "parameters" when there are any.
void WriteEvent(const Engine::Writer& entry, std::string_view name, const Platform::EventParameters& parameters);

} // namespace Services
