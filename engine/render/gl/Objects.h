#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"

#include <cstddef>
#include <map>
#include <span>
#include <string_view>
#include <utility>

/// The drawing itself. Everything here needs the painter's context to be current.
namespace Engine::Gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Owns one GL object.
class Name {
public:
    explicit Name(Kind kind);
    Name(Name&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    ~Name();

    operator unsigned() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};

class Program {
public:
    /// `defines` goes before both sources. Throws `std::runtime_error` when they do not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");

    void Use() const;

    // These act on the program in use. `uniform` is a literal; one that the program lacks is passed over.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Color value) { Set(uniform, Vec3(value.r, value.g, value.b)); }
    void Set(const char* uniform, const Mat4& value);

private:
    int Locate(const char* uniform);

    Name program{Kind::Program};
    std::map<std::string_view, int> locations;
};

/// A picture to draw into: one that can then be read as a texture, or a multisampled one.
class Target {
public:
    struct Options {
        bool hasDepth = false;
        int samples = 0;
    };

    explicit Target(Options options) : options(options) {}

    /// Draws into all of it from now on. The content is lost when the size changes.
    void Bind(glm::ivec2 newSize);
    void BindAsTexture() const;
    /// Averages the samples into `other`.
    void ResolveInto(Target& other) const;

private:
    void Allocate();

    Options options;
    glm::ivec2 size{0};
    Name framebuffer{Kind::Framebuffer};
    Name texture{Kind::Texture};
    Name samples{Kind::Renderbuffer};
    Name depth{Kind::Renderbuffer};
};

/// Binds the buffer and replaces its content with data that is used for one frame.
void Stream(const Name& buffer, std::span<const std::byte> data);
/// Feeds a shader input from `floats` numbers at `offset` in each element of the bound buffer.
void PointAttribute(unsigned location, int floats, std::size_t stride, std::size_t offset);

} // namespace Engine::Gl
