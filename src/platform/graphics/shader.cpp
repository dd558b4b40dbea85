/*
 * Holds the sources of the built-in shaders and hands out shaders by name from one cache. Find
 * looks in the cache first, then builds a built-in program from the strings here or reads a .frag
 * file, and keeps what it made. File shaders are looked up in the folder stored by SetFolder, so
 * that call belongs before the first lookup of one.
 */
#include "platform/graphics/shader.h"

#include "platform/core/log.h"

#include <fstream>
#include <map>
#include <sstream>

namespace vashtel {
namespace {

// The source starts right after the opening parenthesis because GLSL ES wants #version on the very
// first line. The locations 0 to 4 are a contract with the code that binds the vertex attributes.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aColor2;
layout(location = 4) in vec4 aAux;
uniform mat4 _ViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vColor2;
out vec4 vAux;
out vec2 vScreen;
void main() {
    vUv = aUv;
    vColor = aColor;
    vColor2 = aColor2;
    vAux = aAux;
    gl_Position = _ViewProjection * vec4(aPosition, 0.0, 1.0);
    vScreen = gl_Position.xy * 0.5 + 0.5;
}
)";

// The tint arrives with straight alpha and is premultiplied here: white at alpha 0.5 becomes (0.5,
// 0.5, 0.5, 0.5). The product is premultiplied only if the texture's own colours are.
constexpr const char* kSprite = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// The glyph atlas holds signed distances, 0.5 on the outline of a glyph. vAux.x widens the face
// (bold), vAux.y is the outline width, vAux.z the edge softness, all in distance units.
constexpr const char* kText = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vColor2;
in vec4 vAux;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    // Glyph coordinates come in atlas pixels, so that a glyph atlas may grow between the building of
    // a frame's texts and their drawing.
    float distance = texture(_MainTex, vUv / vec2(textureSize(_MainTex, 0))).r;
    float soft = max(vAux.z, fwidth(distance) * 0.75);
    float faceEdge = 0.5 - vAux.x;
    float outlineEdge = faceEdge - vAux.y;
    float face = smoothstep(faceEdge - soft, faceEdge + soft, distance);
    float shape = smoothstep(outlineEdge - soft, outlineEdge + soft, distance);
    vec4 faceColor = vec4(vColor.rgb * vColor.a, vColor.a);
    vec4 lineColor = vec4(vColor2.rgb * vColor2.a, vColor2.a);
    vec4 color = vAux.y > 0.0 ? mix(lineColor, faceColor, face) * shape : faceColor * face;
    fragColor = color;
}
)";

struct Library {
    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> loaded;
};
Library& State() {
    static Library library;
    return library;
}

}  // namespace

// Shaders already in the cache stay there, so a new folder affects only names that have not been
// loaded yet.
void Shader::SetFolder(const std::filesystem::path& folder) { State().folder = folder; }

const char* Shader::VertexSource() { return kVertex; }

bool Shader::Exists(std::string_view name) {
    if (name == "sprite" || name == "text" || State().loaded.contains(name)) return true;
    return std::filesystem::exists(State().folder / (std::string(name) + ".frag"));
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    Library& library = State();
    if (auto it = library.loaded.find(name); it != library.loaded.end()) return it->second;
    std::shared_ptr<const Shader> shader;
    if (name == "sprite") {
        shader = std::make_shared<Shader>("sprite", kSprite);
    } else if (name == "text") {
        shader = std::make_shared<Shader>("text", kText);
    } else {
        std::ifstream in(library.folder / (std::string(name) + ".frag"));
        // A miss is not cached: each further call logs again, and a file added in the meantime is
        // found by the next call.
        if (!in) {
            Log::Error("no shader named '{}' in {}", name, library.folder.string());
            return nullptr;
        }
        std::stringstream source;
        source << in.rdbuf();
        shader = std::make_shared<Shader>(std::string(name), source.str());
    }
    library.loaded.emplace(std::string(name), shader);
    return shader;
}

}  // namespace vashtel
