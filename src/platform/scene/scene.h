#pragma once

#include "platform/scene/object.h"

#include <string>

namespace vashtel {

// A loaded scene: a named tree of objects under an invisible root.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Object& Root() { return *root_; }
    const Object& Root() const { return *root_; }
    Object* Find(std::string_view path) const { return root_->Find(path); }

    // Makes a root object; the loader and the tests build scenes this way.
    Object& CreateObject(std::string name) { return root_->CreateChild(std::move(name)); }
    // Puts a finished subtree into the scene, waking it when active.
    Object& Adopt(std::unique_ptr<Object> object, Object* parent = nullptr);

private:
    std::string name_;
    std::unique_ptr<Object> root_;
};

}  // namespace vashtel
