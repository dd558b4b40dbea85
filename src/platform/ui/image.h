#pragma once

#include "platform/graphics/sprite_mesh.h"
#include "platform/ui/graphic.h"

#include <string>

namespace vashtel {

// A sprite drawn into its rectangle: stretched, nine-sliced along its borders, or filled part way
// (bars, gauges, cooldown sweeps). Without a sprite it draws a plain rectangle of its colour.
class Image : public Graphic {
public:
    enum class Mode { Simple, Sliced, Filled };

    const std::string& SpritePath() const { return spritePath_; }
    // Finds the sprite by its path ("ui/panel/parchment"); an empty path clears it.
    void SetSprite(std::string path);
    void SetSprite(const Sprite* sprite);
    const Sprite* GetSprite() const { return sprite_; }

    Mode mode = Mode::Simple;
    Fill fill;
    bool preserveAspect = false;
    bool flipX = false;
    // Nine-slice borders are drawn at this multiple of their baked size.
    float borderScale = 1;

    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float amount);
    // Takes the sprite's own size.
    void SetNativeSize();

    void Populate(UIDrawContext& context) override;
    std::optional<Vec2> PreferredSize() const override;

    static void Describe(Type<Image>& type);

private:
    std::string ModeText() const;
    void SetModeText(const std::string& mode);
    std::string FillText() const { return {}; }
    void SetFillText(const std::string& method);

    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
};

}  // namespace vashtel
