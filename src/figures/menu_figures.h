#pragma once

#include "backend/records/fighter_data.h"
#include "figures/character_look.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

#include <optional>
#include <string>

namespace vashtel {

class Object;
class SkeletonGraphic;

// A look travels through bindings as its JSON text; an empty text is no look.
template <>
struct ValueTraits<CharacterData> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value To(const CharacterData& data);
    static bool From(const Value& value, CharacterData& out);
    static bool Parse(std::string_view text, CharacterData& out);
};

// The skeleton file of a species, from its FileName ("RedPanda" is "red-panda").
std::string SpeciesSkeleton(std::string_view fileName);

// A placeholder in a screen that shows a fighter as an animated figure in its look, with an optional
// black shadow behind it. Screens bind its properties: the look to show, the animation to play, and
// whether the figure shows its hurt marks.
class InstanciableUICharacter : public Component {
public:
    bool useShadow = false;
    Vec2 shadowOffset{10, -10};
    // The figure's size against its skeleton's own pixels.
    float scale = 1;

    const CharacterData& characterData() const { return stored_ ? *stored_ : Empty(); }
    // Builds the figure again when the look changed.
    void characterData(const CharacterData& value);
    // Puts the look on the figure that stands, keeping its place in its animation.
    void refreshCharacterData(const CharacterData& value);
    // Builds the figure as a portrait; the worn attire alone does not rebuild it.
    void portraitCharacterData(const CharacterData& value);

    const std::string& Animation() const { return animation_; }
    // A looping animation, played when it differs from the last.
    void SetAnimation(const std::string& name);
    // One pass of an animation.
    void AnimationSet(const std::string& name);
    // A looping animation queued after the one playing.
    void AnimationAdd(const std::string& name);
    void IsHurted(bool hurt);
    // What the set-only keys read back: nothing, and always hurt.
    std::string NoAnimation() const { return {}; }
    bool IsHurted() const { return true; }

    Object* objectReference() const { return figure_; }
    Object* shadowReference() const { return shadow_; }
    SkeletonGraphic* skeletonGraphic() const { return graphic_; }
    CharacterLookController& characterLookController() { return look_; }

    // Raised with the figure's look builder each time a figure is built.
    Signal<CharacterLookController&> OnIntantiatedCharacter;

    static void Describe(Type<InstanciableUICharacter>& type);

protected:
    void OnDisable() override;

private:
    static const CharacterData& Empty();
    // Makes a figure of the species under the placeholder; null when the species is unknown.
    Object* MakeFigure(int specie, CharacterLookController& look, SkeletonGraphic*& graphic);
    void Clear();
    void ForEachFigure(const std::function<void(SkeletonGraphic&)>& action);

    std::optional<CharacterData> stored_;
    std::string animation_;
    Object* figure_ = nullptr;
    Object* shadow_ = nullptr;
    SkeletonGraphic* graphic_ = nullptr;
    SkeletonGraphic* shadowGraphic_ = nullptr;
    CharacterLookController look_;
    CharacterLookController shadowLook_;
};

// A placeholder that shows a spirit's figure, by spirit id.
class InstanciableUISpirit : public Component {
public:
    float scale = 1;

    const std::string& id() const { return id_; }
    void id(const std::string& value);
    Object* oldReference() const { return figure_; }

    static void Describe(Type<InstanciableUISpirit>& type);

protected:
    void OnDisable() override;

private:
    std::string id_;
    Object* figure_ = nullptr;
};

void RegisterFigureTypes();

}  // namespace vashtel
