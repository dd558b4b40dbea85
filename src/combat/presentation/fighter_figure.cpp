/*
 * Dresses a skeleton from a look record held as JSON, plays an entry animation that runs into a
 * looping one, and shifts the figure so that a low pose stays in place. The setters store their
 * value first and then run the step that depends on it: a new look runs Build, which ends in
 * Animate, which ends in Centre. Build does nothing before Awake, so a look bound earlier waits in
 * its field until then.
 */
#include "combat/presentation/fighter_figure.h"

#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/skeleton_timeline.h"
#include "platform/scene/content.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

#include <nlohmann/json.hpp>

#include <glm/common.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace vashtel {

void FighterFigure::Describe(Type<FighterFigure>& type) {
    using F = FighterFigure;
    type.Property("skeletons", &F::skeletons)
        .Property("facing", &F::facing)
        .Property("look", static_cast<const std::string& (F::*)() const>(&F::look),
                  static_cast<void (F::*)(const std::string&)>(&F::look))
        .Property("animation", static_cast<const std::string& (F::*)() const>(&F::animation),
                  static_cast<void (F::*)(const std::string&)>(&F::animation))
        .Property("loopAnimation", static_cast<const std::string& (F::*)() const>(&F::loopAnimation),
                  static_cast<void (F::*)(const std::string&)>(&F::loopAnimation))
        .Property("figureScale", static_cast<Vec2 (F::*)() const>(&F::figureScale),
                  static_cast<void (F::*)(Vec2)>(&F::figureScale));
}

std::string FighterFigure::LookText(const CharacterData& data) { return ToJson(data).dump(); }

// A name that ends in a slash gives an empty result, which Animate takes as no animation.
std::string FighterFigure::SkeletonAnimation(std::string_view name) {
    if (auto slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
    std::string result;
    for (char c : name) {
        if (c != '-') result += c;
    }
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    if (!result.empty()) result[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[0])));
    return result;
}

void FighterFigure::Awake() {
    // The flag must be set before Build, which returns at once without it.
    awake_ = true;
    figureScale(scale_);
    Build();
}

void FighterFigure::look(const std::string& json) {
    if (json == look_) return;
    look_ = json;
    Build();
}

void FighterFigure::animation(const std::string& name) {
    if (name == animation_) return;
    animation_ = name;
    Animate();
}

void FighterFigure::loopAnimation(const std::string& name) {
    if (name == loop_) return;
    loop_ = name;
    Animate();
}

// The sign of facing goes into the x scale: a scale of {2, 2} with facing -1 becomes {-2, 2}.
// Centre has to follow, because its shift is measured in the new scale.
void FighterFigure::figureScale(Vec2 scale) {
    scale_ = scale;
    GetObject().Local().scale = {scale.x * (facing < 0 ? -1.0f : 1.0f), scale.y};
    Centre();
}

Vec2 FighterFigure::PoseCentre(std::shared_ptr<const SkeletonData> data, std::string_view animation) {
    // The lookup must come before data is moved into the skeleton below. A name that the data
    // lacks gives {0, 0} instead of the rest pose's middle.
    const Animation* pose = data && !animation.empty() ? data->FindAnimation(animation) : nullptr;
    if (data && !animation.empty() && !pose) return {0, 0};
    Skeleton skeleton(std::move(data));
    skeleton.SetToSetupPose();
    if (pose) pose->Apply(skeleton, 0, 1);
    skeleton.UpdateWorldTransform();
    if (skeleton.Bones().empty()) return {0, 0};
    // The box starts at the first bone, not at zero, so the origin counts only if a bone lies
    // there. Bones at (-1, 0) and (3, 4) give (1, 2).
    Vec2 low = skeleton.Bones().front().WorldPosition(), high = low;
    for (const Bone& bone : skeleton.Bones()) {
        low = glm::min(low, bone.WorldPosition());
        high = glm::max(high, bone.WorldPosition());
    }
    return (low + high) / 2.0f;
}

void FighterFigure::Centre() {
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    // The shift is added to the place the content gives the figure, and the last one taken back.
    const Vec2 scale = GetObject().Local().scale;
    // A mirrored figure has a negative x scale, so its shift turns round too: a centre x of 5 at
    // scale -2 moves it by -10.
    const Vec2 shift{centre_.x * scale.x, centre_.y * scale.y};
    rect->SetAnchoredPosition(rect->AnchoredPosition() - shifted_ + shift);
    shifted_ = shift;
}

void FighterFigure::Build() {
    auto* figure = GetObject().GetComponent<SkeletonGraphic>();
    if (!awake_ || !figure || look_.empty()) return;
    // With exceptions off, malformed text comes back as a discarded value and the present figure
    // stays as it is.
    auto json = nlohmann::json::parse(look_, nullptr, false);
    if (json.is_discarded()) return;
    CharacterData data;
    FromJson(json, data);
    std::stringstream names(skeletons);
    std::string skeleton;
    for (int index = 0; std::getline(names, skeleton, ','); ++index) {
        if (index == data.SpecieIdx) break;
        // Clearing each name that does not match leaves the string empty when the index is outside
        // the list, which the check after the loop catches. Index 2 stops at "crocodile".
        skeleton.clear();
    }
    if (skeleton.empty()) return;
    figure->SetSkeletonPath(skeleton);
    builder_.look = SpeciesLook::FromSkeletonJson(
        nlohmann::json::parse(Content::ReadText("skeletons/" + skeleton + ".json"), nullptr, false));
    builder_.SetCharacterData(figure->Figure(), data);
    // Names set while there was no animation state were only stored, so they are played now.
    Animate();
}

void FighterFigure::Animate() {
    auto* figure = GetObject().GetComponent<SkeletonGraphic>();
    auto* state = figure ? figure->GetAnimationState() : nullptr;
    if (!state) return;
    const std::string entry = SkeletonAnimation(animation_), loop = SkeletonAnimation(loop_);
    if (!entry.empty()) {
        // The last argument is true for whichever animation ends the row: the entry when it stands
        // alone, otherwise the loop queued behind it.
        state->SetAnimation(0, entry, loop.empty());
        if (!loop.empty()) state->AddAnimation(0, loop, true);
    } else if (!loop.empty()) {
        state->SetAnimation(0, loop, true);
    }
    // A pose held at the end (lying knocked out, above all) stands where the figure at rest would:
    // its middle on the rest pose's middle, so that a fighter on its back stays on its disc.
    const std::string& held = loop.empty() ? entry : loop;
    const Skeleton* skeleton = figure->GetSkeleton();
    // The shift is the rest middle minus the held one: 50 at rest and 10 lying down lift the
    // figure by 40, while a held middle of 70 gives -20, which is cut to 0. With no names the
    // centre is zero, and Centre takes back the earlier shift.
    centre_ = held.empty() || !skeleton
                  ? Vec2{0, 0}
                  : PoseCentre(skeleton->DataPointer(), "") - PoseCentre(skeleton->DataPointer(), held);
    // Only a pose lower than the rest pose is lifted: raised arms never push the feet off the disc.
    centre_.y = std::max(centre_.y, 0.0f);
    Centre();
}

}  // namespace vashtel
