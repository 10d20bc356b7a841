// Preloaded into a program, it writes a line to standard output for each picture that the program shows.
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, "\n", 1);
}
