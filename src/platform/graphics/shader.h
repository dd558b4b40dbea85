#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vashtel {

// A fragment program in GLSL ES 3.00. Every shader shares one vertex stage and reads its inputs:
// vUv, vColor (straight alpha), vColor2 (outline colour), vAux (text edge settings), vScreen (0 to 1
// over the view), uniforms _MainTex and _Time, and writes fragColor with premultiplied alpha.
class Shader {
public:
    Shader(std::string name, std::string fragment) : name_(std::move(name)), fragment_(std::move(fragment)) {}

    const std::string& Name() const { return name_; }
    const std::string& Fragment() const { return fragment_; }

    // The built-in sprite and distance-field text programs, and those read from the shader folder
    // ("<name>.frag"); null, with an error, for an unknown name.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Whether Find would give a shader, without logging.
    static bool Exists(std::string_view name);
    static void SetFolder(const std::filesystem::path& folder);

    static const char* VertexSource();

private:
    std::string name_;
    std::string fragment_;
};

}  // namespace vashtel
