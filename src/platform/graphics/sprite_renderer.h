#pragma once

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite_mesh.h"

#include <memory>
#include <string>

namespace vashtel {

// A sprite in the world at its object's place, drawn whole, nine-sliced to a size, or filled.
class SpriteRenderer : public Renderer {
public:
    Color color;
    bool flipX = false, flipY = false;
    float pixelsPerUnit = 100;
    Vec2 size{0, 0};  // world units for sliced and filled drawing; zero means the sprite's own size
    float fillAmount = 1;

    const std::string& SpritePath() const { return spritePath_; }
    void SetSpritePath(std::string path);
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite);

    // "Simple", "Sliced", "Filled", "FilledVertical" or "Radial".
    const std::string& DrawMode() const { return drawMode_; }
    void SetDrawMode(std::string mode);

    // The shared material by shader name; MaterialCopy gives this renderer a copy of its own to change.
    const std::string& MaterialName() const { return materialName_; }
    void SetMaterialName(std::string shader);
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    Material& MaterialCopy();

    // The world rectangle the sprite covers in its object's space.
    Rect LocalRect() const;
    void Render(DrawList& list) override;

    static void Describe(Type<SpriteRenderer>& type);

private:
    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
    std::string drawMode_ = "Simple";
    std::string materialName_;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
};

}  // namespace vashtel
