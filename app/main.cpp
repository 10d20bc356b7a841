/*
 * Runs the desktop program inside one try block, so that a standard exception from start-up or
 * from the running game ends as a message on stderr and a failing exit code.
 */
#include "app/Setup.h"
#include "engine/core/App.h"
#include "host/desktop/DesktopHost.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

int main() {
    try {
        Host::DesktopHost host(HOIST_DEVELOPMENT ? Platform::Flavour::Development : Platform::Flavour::Release);
        Engine::App app(host);
        host.ProvideSpeakers(app);
        SetUpApp(app);
        host.Run(app);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Hoist Away cannot run: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
