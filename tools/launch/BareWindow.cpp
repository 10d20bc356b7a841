// The least that any such game must do: a window with an OpenGL ES 3 context, one shader, and a picture.
#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

// Needs no vertex buffer: the ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole window.
constexpr const char* VertexShader = R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";
constexpr const char* FragmentShader = R"(#version 300 es
out lowp vec4 color;
void main() { color = vec4(0.2, 0.4, 0.8, 1.0); })";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

} // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    // The window and its context take these attributes when they are created, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        return 1;
    }
    // Creating the context also made it current, which the gl calls from here on need.
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(program);
    glUseProgram(program);
    // Asking for a quit also pumps the events.
    while (!SDL_QuitRequested()) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        SDL_Delay(16);
    }
}
