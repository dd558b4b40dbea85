#include "combat/presentation/fighter_figure.h"

#include "platform/animation/skeleton_graphic.h"
#include "platform/scene/content.h"
#include "platform/scene/object.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <sstream>

namespace vashtel {

void FighterFigure::Describe(Type<FighterFigure>& type) {
    using F = FighterFigure;
    type.Property("skeletons", &F::skeletons)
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

std::string FighterFigure::SkeletonAnimation(std::string_view name) {
    if (auto slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
    std::string result;
    for (char c : name) {
        if (c != '-') result += c;
    }
    if (!result.empty()) result[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[0])));
    return result;
}

void FighterFigure::Awake() {
    awake_ = true;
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

void FighterFigure::figureScale(Vec2 scale) {
    scale_ = scale;
    GetObject().Local().scale = scale;
}

void FighterFigure::Build() {
    auto* figure = GetObject().GetComponent<SkeletonGraphic>();
    if (!awake_ || !figure || look_.empty()) return;
    auto json = nlohmann::json::parse(look_, nullptr, false);
    if (json.is_discarded()) return;
    CharacterData data;
    FromJson(json, data);
    std::stringstream names(skeletons);
    std::string skeleton;
    for (int index = 0; std::getline(names, skeleton, ','); ++index) {
        if (index == data.SpecieIdx) break;
        skeleton.clear();
    }
    if (skeleton.empty()) return;
    figure->SetSkeletonPath(skeleton);
    builder_.look = SpeciesLook::FromSkeletonJson(
        nlohmann::json::parse(Content::ReadText("skeletons/" + skeleton + ".json"), nullptr, false));
    builder_.SetCharacterData(figure->Figure(), data);
    Animate();
}

void FighterFigure::Animate() {
    auto* figure = GetObject().GetComponent<SkeletonGraphic>();
    auto* state = figure ? figure->GetAnimationState() : nullptr;
    if (!state) return;
    const std::string entry = SkeletonAnimation(animation_), loop = SkeletonAnimation(loop_);
    if (!entry.empty()) {
        state->SetAnimation(0, entry, loop.empty());
        if (!loop.empty()) state->AddAnimation(0, loop, true);
    } else if (!loop.empty()) {
        state->SetAnimation(0, loop, true);
    }
}

}  // namespace vashtel
