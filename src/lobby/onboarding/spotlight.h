#pragma once

#include "platform/scene/component.h"

#include <memory>
#include <string>

namespace vashtel {

class Material;

// Keeps the hole of a dark veil over an element of the interface: each frame the veil's material
// hears where the element is, as a fraction of the view, and the view's aspect.
class SpotlightController : public Component {
public:
    // The veil's material, by default that of the image on this object.
    Material* spotlightMaterial = nullptr;
    // The element to light, by its path from the scene's top.
    std::string targetUIElement;

    static void Describe(Type<SpotlightController>& type);

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<Material> own_;
};

}  // namespace vashtel
