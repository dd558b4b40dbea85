#pragma once

#include "platform/scene/component.h"

#include <memory>
#include <string>

namespace vashtel {

class Button;
class Graphic;
class Material;

// A sweep of light across a graphic now and then, drawn by the highlight shader: each sweep takes
// `sweepDuration`, and the pauses between them are drawn from [minInterval, maxInterval].
class UIHighlightController : public Component {
public:
    static constexpr const char* PARAM_HIGHLIGHT_ENABLED = "_HighlightEnabled";
    static constexpr const char* PARAM_PAUSE_DURATION = "_PauseDuration";
    static constexpr const char* PARAM_START_TIME = "_StartTime";

    // The shader of the base material, by name.
    std::string baseMaterial = "highlight";
    bool highlightEnabled = true;
    float minInterval = 1;
    float maxInterval = 5;
    float sweepDuration = 1;

    void SetHighlight(bool enabled);

    static void Describe(Type<UIHighlightController>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Loop(int generation);

    std::shared_ptr<Material> runtimeMaterial_;
    int loop_ = 0;
};

// Greys a button out while it cannot be pressed: the icon takes the greyscale material, the
// label a grey colour, and the pattern hides. It finds its parts by name: "Icon", "Label" and
// "Pattern".
class ButtonGreyscaleFeedback : public Component {
public:
    Color disabledText{0.5f, 0.5f, 0.5f, 1};
    std::string greyscaleMat = "greyscale";

    static void Describe(Type<ButtonGreyscaleFeedback>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply(bool interactable);

    Button* btn_ = nullptr;
    Graphic* icon_ = nullptr;
    Graphic* label_ = nullptr;
    Object* pattern_ = nullptr;
    const Material* originalIconMat_ = nullptr;
    std::shared_ptr<Material> greyscale_;
    Color originalTextColor_{1, 1, 1, 1};
    bool originalPattern_ = false;
    bool lastState_ = false;
};

}  // namespace vashtel
