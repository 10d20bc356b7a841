#pragma once

#include "platform/EventValue.h"

#include <string>

namespace Platform {

/// The engine's own service for custom events. It needs no start.
class EngineReporting {
public:
    virtual ~EngineReporting() = default;

    virtual void ReportCustomEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace Platform
