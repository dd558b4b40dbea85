#pragma once

#include "platform/core/handle.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

class Scene;
class TypeInfo;
struct ContentSource;

// A node of a scene: a name, a transform, components and children. Its parent owns it; everyone
// else holds a Handle. Destroying it takes effect at the end of the frame.
class Object final : public Trackable {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& Local() { return transform_; }
    const Transform& Local() const { return transform_; }
    void SetPosition(Vec2 position) { transform_.position = position; }
    Vec2 Position() const { return transform_.position; }
    // The matrix from this object's space to the space of its root.
    glm::mat3 WorldMatrix() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);

    // Tree.
    Object* Parent() const { return parent_; }
    // The topmost ancestor, or this object when it has no parent.
    Object& Top();
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    Object& CreateChild(std::string name);
    // Takes a finished subtree as the last child, waking it when this object is live in a scene.
    Object& AddChild(std::unique_ptr<Object> child);
    // Moves this object under another parent (or to the scene root with null); the transform stays local.
    void SetParent(Object* parent);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    // Finds a descendant by a path of names, "Panel/Title".
    Object* Find(std::string_view path) const;
    // Finds a descendant by name, at any depth.
    Object* FindDeep(std::string_view name) const;
    Scene* GetScene() const { return scene_; }
    std::string Path() const;

    // Activity.
    bool IsActiveSelf() const { return active_; }
    bool IsActiveInHierarchy() const { return active_ && (!parent_ || parent_->IsActiveInHierarchy()); }
    void SetActive(bool active);

    // Components.
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) return match;
        }
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) out.push_back(match);
        }
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* object = this; object; object = object->parent_) {
            if (auto* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Condemns the object and its subtree; handles read empty at once, memory goes at frame end.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Where this object came from in content, so that it can be copied as it was made.
    const std::shared_ptr<const ContentSource>& Source() const { return source_; }
    void SetSource(std::shared_ptr<const ContentSource> source) { source_ = std::move(source); }

private:
    friend class Scene;
    friend class Engine;

    void Adopt(std::unique_ptr<Component> component);
    void SetScene(Scene* scene);
    void PropagateEnable();
    void PropagateDisable();
    void MarkDestroyed();
    void RunDestroyCallbacks();
    std::unique_ptr<Object> Detach();

    std::string name_;
    Transform transform_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const ContentSource> source_;
    bool active_ = true;
    bool destroyed_ = false;
};

}  // namespace vashtel
