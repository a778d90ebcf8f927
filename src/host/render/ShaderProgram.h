#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace brumvale {

/// A vertex and a fragment shader from assets/shaders, linked. Their version and precision lines are added here.
class ShaderProgram {
public:
    /// Reads `name`.vert and `name`.frag; throws when one is missing or does not compile.
    explicit ShaderProgram(std::string_view name);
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
