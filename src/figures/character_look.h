#pragma once

#include "backend/records/fighter_data.h"
#include "platform/core/value.h"

#include <memory>
#include <string>
#include <vector>

namespace vashtel {

class AnimationState;
class Object;
class Skin;
class SkeletonAnimation;
class SkeletonData;
class SkeletonGraphic;
class SkeletonInstance;

// What a species offers to compose a look from: its editable parts, its two palettes and its
// attires, as its skeleton file lists them.
struct SpeciesLook {
    struct Overlay {
        std::string name;
        bool useOnPortrait = false;
    };
    std::vector<Overlay> overlaySkins;
    std::vector<Color> custom1Colors;
    std::vector<Color> custom2Colors;
    std::vector<std::string> attires;

    // Reads the "overlays", "palettes" and "attires" of a skeleton file.
    static SpeciesLook FromSkeletonJson(const nlohmann::json& file);
};

// Builds a fighter's look on its figure: the base, the editable part and the worn attire combined into
// one skin, the same plus the hurt marks into a second, and the two tinted areas in the chosen colours.
class CharacterLookController {
public:
    SpeciesLook look;
    // A shadow copy of a menu figure: every slot black.
    bool isShadow = false;
    // Kept until an index chooses another colour.
    Color color1{1, 1, 1, 1};
    Color color2{1, 1, 1, 1};
    std::shared_ptr<Skin> combinedSkin;
    std::shared_ptr<Skin> hurtedSkin;
    // What the development preview puts on the figure: a base skin and the skins over it, by name.
    std::string testBaseSkin;
    std::vector<std::string> testOverlaySkins;
    // The renderers of the object the builder serves, once Initialize has found them; the interface
    // one wins when the object has both.
    SkeletonGraphic* skeletonGraphic = nullptr;
    vashtel::SkeletonAnimation* skeletonAnimation = nullptr;
    std::shared_ptr<const SkeletonData> skeletonData;

    // Finds the object's renderer, builds its figure afresh and keeps its skeleton data; an object
    // with neither renderer leaves the data as it was.
    void Initialize(Object& object);
    vashtel::SkeletonAnimation* SkeletonAnimation() const { return skeletonAnimation; }
    // The interface renderer's animation state when there is one, else the world renderer's.
    AnimationState* animationState() const;

    // The stage and menu look; indices are truncated, and -1 keeps a colour or leaves out the part.
    void SetCharacterData(SkeletonInstance& figure, const CharacterData& data);
    // The portrait look: portrait skins, and only the parts that show on a portrait; the face then
    // idles, or only blinks.
    void SetPortraitData(SkeletonInstance& figure, const CharacterData& data);
    void SetPortraitNoAnimationData(SkeletonInstance& figure, const CharacterData& data);
    // Loops or plays once on the first track of an interface figure; a figure not built yet only warns.
    static void PlayAnimation(SkeletonInstance& figure, const std::string& animationName, bool loop);
    // The development preview: testBaseSkin and testOverlaySkins on the interface figure, without a
    // look record.
    void ApplyTestSkins();
    // extraSkin is the worn attire ("StrawHat"); one the species lacks is left out.
    void ApplyCharacterData(SkeletonInstance& figure, int index, int colorIndex1, int colorIndex2,
                            const std::string& extraSkin, bool isPortrait);
    void SetHurtedSkin(SkeletonInstance& figure, bool isHurted);
    // Puts a skin on the figure, keeps its pose in the running animation and recolours it.
    void SetSkin(SkeletonInstance& figure, const std::shared_ptr<Skin>& skin);
    // The attire a look wears, by its skin name: the worn wardrobe id through the species' wardrobe.
    std::string AttireOf(const CharacterData& data) const;
};

}  // namespace vashtel
