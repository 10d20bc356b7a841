#pragma once

#include "engine/core/App.h"

/// The outside services, served from this machine.
namespace Services {

/// Puts a local service behind each interface of `platform/`. Each can also be asked for by its own class.
void ProvideLocalServices(Engine::App& app);

} // namespace Services
