#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace brumvale {

/// A vertex and a fragment shader from assets/shaders, linked. Their version and precision lines are added here.
class ShaderProgram {
public:
    /// Reads `name`.vert and `name`.frag, each after `name`.glsl where there is one; throws when a stage is missing or
    /// does not compile. A variant of the program is given its `defines`, as in "#define SHARP\n".
    explicit ShaderProgram(std::string_view name, std::string_view defines = {});
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;

    /// The program must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec2& value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    unsigned id_;
};

}  // namespace brumvale
