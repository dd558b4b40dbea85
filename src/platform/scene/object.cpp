/*
 * Keeps the object tree: ownership, transforms, lookup, and the waking, disabling and destroying
 * of whole subtrees. A parent owns its children, and each child points back with a plain pointer.
 * Components wake only when their object is in a scene and active in the hierarchy, so moves and
 * flag changes compare that state before and after and propagate only a difference. Destroy just
 * marks a subtree and hands it to the Engine, which later runs the callbacks and frees it.
 */
#include "platform/scene/object.h"

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <stdexcept>

namespace vashtel {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

glm::mat3 Object::WorldMatrix() const {
    glm::mat3 local = transform_.Matrix();
    return parent_ ? parent_->WorldMatrix() * local : local;
}

Vec2 Object::WorldPosition() const {
    // The position is in the parent's space, so the object's own matrix plays no part. Each call
    // walks up to the root, as nothing is cached.
    return parent_ ? Apply(parent_->WorldMatrix(), transform_.position) : transform_.position;
}

void Object::SetWorldPosition(Vec2 position) {
    // The parent's world matrix must be invertible for this to give a usable position.
    transform_.position = parent_ ? Apply(glm::inverse(parent_->WorldMatrix()), position) : position;
}

Object& Object::CreateChild(std::string name) { return AddChild(std::make_unique<Object>(std::move(name))); }

Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& added = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    // The scene is set on the whole subtree before anything wakes, so Awake can already use it. A
    // subtree built without a scene stays asleep until it is added to one.
    added.SetScene(scene_);
    if (scene_ && added.IsActiveInHierarchy()) added.PropagateEnable();
    return added;
}

// Runs no callbacks and leaves scene_ as it was, so a caller that puts the object elsewhere must
// call SetScene. Null means there was no parent to give up ownership.
std::unique_ptr<Object> Object::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void Object::SetParent(Object* parent) {
    if (parent == parent_ || parent == this) return;
    for (Object* up = parent; up; up = up->parent_) {
        if (up == this) throw std::logic_error("an object cannot become its own descendant");
    }
    if (!parent) parent = scene_ ? &scene_->Root() : nullptr;
    if (!parent_ || !parent) throw std::logic_error("only objects in the tree can move: " + name_);
    // Taken before Detach, while the old ancestors can still be asked. A move between two active
    // parents therefore runs no enable or disable. The local transform is untouched, so the world
    // position can change.
    bool wasActive = IsActiveInHierarchy() && scene_;
    std::unique_ptr<Object> self = Detach();
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    SetScene(parent->scene_);
    bool isActive = IsActiveInHierarchy() && scene_;
    if (wasActive && !isActive) PropagateDisable();
    if (!wasActive && isActive) PropagateEnable();
}

std::size_t Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; }) -
           siblings.begin();
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::size_t from = SiblingIndex();
    // The index is the final place, counted without the object itself. In A, B, C, moving A to 1
    // leaves B, C and inserts at 1, giving B, A, C; an index of 5 is cut to 2, the end.
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    // Takes one part per turn: "../Title" goes to the parent, then to its child Title. An empty
    // path gives the object itself, and a part that matches nothing ends the search with null.
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        if (part == "..") {
            next = current->parent_;
        } else {
            for (const auto& child : current->children_) {
                if (child->name_ == part && !child->destroyed_) {
                    next = child.get();
                    break;
                }
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

Object& Object::Top() {
    Object* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

Object* Object::FindDeep(std::string_view name) const {
    // Depth first: everything below the first child is searched before the second child's name is
    // tested, so a deep match can win over a direct child.
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == name) return child.get();
        if (auto* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    // The top object's name is left out: Bar in Root > Hud > Bar gives "Hud/Bar".
    if (!parent_ || !parent_->parent_) return name_;
    return parent_->Path() + "/" + name_;
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    // Under an inactive parent both values are false, so only the flag changes and no callbacks
    // run.
    bool wasActive = IsActiveInHierarchy() && scene_;
    active_ = active;
    bool isActive = IsActiveInHierarchy() && scene_;
    if (wasActive && !isActive) PropagateDisable();
    if (!wasActive && isActive) PropagateEnable();
}

Component& Object::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Trackable> created = type.Create();
    // Tested while the first pointer still owns the object, so one of the wrong type is freed when
    // this throws.
    if (!dynamic_cast<Component*>(created.get())) throw std::invalid_argument("not a component type: " + type.Name());
    std::unique_ptr<Component> component(static_cast<Component*>(created.release()));
    Component& added = *component;
    Adopt(std::move(component));
    return added;
}

Component* Object::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components_) {
        const TypeInfo* own = Engine::TypeOf(*component);
        if (own && own->IsA(type) && component->IsAlive()) return component.get();
    }
    return nullptr;
}

void Object::Adopt(std::unique_ptr<Component> component) {
    component->Attach(*this);
    Component& added = *component;
    // Stored before Awake runs, so that GetComponent can already find it from there. IsEnabled is
    // asked after Awake, which may have changed it.
    components_.push_back(std::move(component));
    if (scene_ && IsActiveInHierarchy()) {
        added.RunAwake();
        if (added.IsEnabled()) added.RunEnable();
    }
}

void Object::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetScene(scene);
}

void Object::PropagateEnable() {
    // Goes by index and reads the size each turn, because Awake and enable callbacks may add
    // components or children and so move the vector's storage. An object's own components come
    // before its children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.IsAlive()) continue;
        component.RunAwake();
        // Awake may have turned the object off again.
        if (!IsActiveInHierarchy()) return;
        if (component.IsEnabled()) component.RunEnable();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Object& child = *children_[i];
        if (child.active_ && !child.destroyed_ && IsActiveInHierarchy()) child.PropagateEnable();
    }
}

void Object::PropagateDisable() {
    MarkDeactivated();
    for (auto& component : components_) component->RunDisable();
    for (auto& child : children_) {
        // A child with its own flag off was already inactive, so its subtree has nothing to
        // disable.
        if (child->active_) child->PropagateDisable();
    }
}

void Object::Destroy() {
    if (destroyed_) return;
    // The object stays in the tree, in memory, until the Engine flushes its list, so code still
    // running inside it can finish. A second call does nothing.
    MarkDestroyed();
    Engine::Condemn(*this);
}

void Object::MarkDestroyed() {
    destroyed_ = true;
    MarkDead();
    for (auto& component : components_) Engine::MarkComponentDead(*component);
    // The whole subtree is marked before any destroy callback runs, so Find already passes over
    // all of it by then.
    for (auto& child : children_) child->MarkDestroyed();
}

void Object::RunDestroyCallbacks() {
    // Children go first, so a parent's components are still undestroyed while those below them
    // clean up. Each component is disabled before it is destroyed.
    for (auto& child : children_) child->RunDestroyCallbacks();
    for (auto& component : components_) {
        component->RunDisable();
        component->RunDestroy();
    }
}

}  // namespace vashtel
