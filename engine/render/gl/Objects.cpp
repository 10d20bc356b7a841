/*
 * Wraps GL objects in owners that free them, and builds programs, drawing targets and vertex
 * streams on top. A program compiles and links in its constructor, so one that exists can be used.
 * A target gets its storage when it is first bound with a size, and again whenever that size
 * changes. Vertex data takes two steps in a fixed order: `Stream` leaves its buffer bound, and
 * `PointAttribute` then describes that buffer to the bound vertex array.
 */
#include "engine/render/gl/Objects.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

using InfoLog = std::array<char, 1024>;

// The version has to be the first line of the source, and the defines have to precede the body
// that tests them, so both are put in front here.
void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked by this and goes when its program does. That holds for the
    // throw below too: the program's name is already built by then, so its destructor runs.
    glDeleteShader(shader);
    if (!isCompiled) {
        throw std::runtime_error(fmt::format("OpenGL ES 3 refused a shader: {}", log.data()));
    }
}

} // namespace

Name::Name(Kind kind) : kind(kind) {
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &name);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &name);
        break;
    case Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name);
        break;
    case Kind::Program:
        name = glCreateProgram();
        break;
    }
}

// A name that was moved from holds 0, which GL's delete calls ignore.
Name::~Name() {
    switch (kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &name);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &name);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case Kind::Program:
        glDeleteProgram(name);
        break;
    }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    AttachShader(program, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        InfoLog log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("OpenGL ES 3 refused a program: {}", log.data()));
    }
}

void Program::Use() const {
    glUseProgram(program);
}

void Program::Set(const char* uniform, int value) {
    glUniform1i(Locate(uniform), value);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) {
    glUniform2f(Locate(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

// No transposing, since glm stores matrices column by column as GL reads them.
void Program::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

// Asks GL once for each name and keeps the answer, even the -1 for a missing uniform, which the
// glUniform calls ignore. The keys are views of the caller's characters, so those must outlive the
// program, as literals do.
int Program::Locate(const char* uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) {
        entry->second = glGetUniformLocation(program, uniform);
    }
    return entry->second;
}

// The framebuffer is bound first because `Allocate` attaches its storage to whichever one is
// bound.
void Target::Bind(glm::ivec2 newSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (newSize != size) {
        size = newSize;
        Allocate();
    }
    glViewport(0, 0, size.x, size.y);
}

void Target::BindAsTexture() const {
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Binding `other` makes it both the read and the draw framebuffer, so the read side is set back to
// this one afterwards. `other` takes on this size, as a multisampled blit needs equal rectangles,
// and it stays bound for drawing.
void Target::ResolveInto(Target& other) const {
    other.Bind(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::Allocate() {
    const auto attach = [this](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, options.samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    if (options.samples > 0) {
        attach(samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter expects mipmaps; without them the texture would be incomplete and
        // could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    // Depth uses the same sample count as the colour, which a complete framebuffer requires; a
    // count of 0 gives ordinary storage.
    if (options.hasDepth) {
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("OpenGL ES 3 cannot draw a picture of {} x {}", size.x, size.y));
    }
}

// Giving the buffer new storage each time lets the driver leave the old one to draws that still
// read it.
void Stream(const Name& buffer, std::span<const std::byte> data) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(data), data.data(), GL_STREAM_DRAW);
}

// The vertex array remembers the buffer bound at this moment, so binding another one later does
// not disturb the input.
void PointAttribute(unsigned location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, the API takes the offset into it in the place of a pointer.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace Engine::Gl
