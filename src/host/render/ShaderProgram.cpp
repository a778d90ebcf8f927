/*
 * Assembles shader sources from files, compiles and links them, and sets their uniforms. The
 * constructor first builds a common start out of the preamble, the defines and the optional shared
 * file, then passes it to Attach for both stages and links the result. Any stage that cannot be
 * read or compiled, and any failed link, ends in an exception that carries the path or name.
 */
#include "host/render/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Outside.h"

namespace brumvale {
namespace {

// GLSL accepts the version line only at the very start, so this goes in ahead of the defines.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";
using Message = std::array<char, 1024>;

std::filesystem::path PathOf(const std::string& fileName) {
    return Outside().device.assetsFolder / "shaders" / fileName;
}

/// The stage's own lines are counted in the compiler's messages as source 0, those that the stages share as 1.
void Attach(GLuint program, GLenum stage, const std::string& fileName, const std::string& start) {
    const auto path = PathOf(fileName);
    const std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << start << "#line 1 0\n" << file.rdbuf();
    const std::string source = text.str();
    const char* whole = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &whole, nullptr);
    glCompileShader(shader);
    // Attaching comes before deleting: an attached shader is only marked for deletion, so its
    // status and log can still be read below.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on as long as the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("{}: {}", path.string(), message.data()));
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view defines) : id_(glCreateProgram()) {
    std::ostringstream start;
    start << kPreamble << defines;
    // A missing shared file is no error; the stages then follow the defines directly.
    if (const std::ifstream shared(PathOf(fmt::format("{}.glsl", name))); shared)
        start << "#line 1 1\n" << shared.rdbuf();
    Attach(id_, GL_VERTEX_SHADER, fmt::format("{}.vert", name), start.str());
    Attach(id_, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), start.str());
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(id_, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("the {} shaders do not link: {}", name, message.data()));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

void ShaderProgram::Use() const {
    glUseProgram(id_);
}

void ShaderProgram::Set(const char* uniform, int value) const {
    // A uniform that the linked program does not use has location -1, which OpenGL ignores
    // silently. A misspelt name therefore raises no error either.
    glUniform1i(glGetUniformLocation(id_, uniform), value);
}

void ShaderProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(id_, uniform), value);
}

void ShaderProgram::Set(const char* uniform, const Vec2& value) const {
    glUniform2fv(glGetUniformLocation(id_, uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(glGetUniformLocation(id_, uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const Mat4& value) const {
    // No transposing, as glm stores matrices by column, just as OpenGL expects them.
    glUniformMatrix4fv(glGetUniformLocation(id_, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace brumvale
