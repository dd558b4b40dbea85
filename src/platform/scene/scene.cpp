/*
 * Builds a scene around one root object, which carries the scene pointer and receives objects
 * adopted without a parent.
 */
#include "platform/scene/scene.h"

namespace vashtel {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Object>(name_)) {
    root_->scene_ = this;
}

Scene::~Scene() = default;

Object& Scene::Adopt(std::unique_ptr<Object> object, Object* parent) {
    return (parent ? *parent : *root_).AddChild(std::move(object));
}

}  // namespace vashtel
