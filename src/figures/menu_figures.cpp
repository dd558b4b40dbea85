/*
 * Builds the animated figures that menu placeholders show and keeps them in line with the look,
 * animation and hurt state bound to them. A look arrives as JSON text, is parsed into a record and
 * compared with the stored one, and a real change destroys the old figure before MakeFigure
 * instantiates the new one and the look builder dresses it. The stored look, the last animation
 * name and the figure pointers are shared by the setters, so they must change together. Disabling
 * forgets all of them, and the next binding then builds from nothing.
 */
#include "figures/menu_figures.h"

#include "backend/models/table_lookups.h"
#include "backend/tables/spirits.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/object.h"

#include <cctype>

namespace vashtel {

Value ValueTraits<CharacterData>::To(const CharacterData& data) { return ToJson(data).dump(); }

// A value that holds no string fails here and leaves out untouched.
bool ValueTraits<CharacterData>::From(const Value& value, CharacterData& out) {
    const auto* text = std::get_if<std::string>(&value);
    return text && Parse(*text, out);
}

// Parsing ends in one of three ways: empty text succeeds as "no look", a JSON object succeeds as a
// look, and anything else returns false with out unchanged.
bool ValueTraits<CharacterData>::Parse(std::string_view text, CharacterData& out) {
    if (text.empty()) {
        // No look: a species of -1 leaves the figure as it stands.
        out = {};
        out.SpecieIdx = -1;
        return true;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which
    // is_object rejects just as it rejects an array such as "[1]".
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    out = {};
    FromJson(json, out);
    return true;
}

// A hyphen goes before each capital except one at the very start, so adjoining capitals are split
// as well: "ABTest" gives "a-b-test". Digits and other characters pass through.
std::string SpeciesSkeleton(std::string_view fileName) {
    std::string name;
    for (const char c : fileName) {
        // The casts matter because isupper and tolower are undefined for a negative char.
        if (std::isupper(static_cast<unsigned char>(c)) && !name.empty()) name += '-';
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

namespace {

// With withSkin false, two looks that differ only in EquippedSkin count as the same.
bool SameLook(const CharacterData& a, const CharacterData& b, bool withSkin) {
    return a.SpecieIdx == b.SpecieIdx && a.EditablePartIdx == b.EditablePartIdx && a.Color1Idx == b.Color1Idx &&
           a.Color2Idx == b.Color2Idx && (!withSkin || a.EquippedSkin == b.EquippedSkin);
}

// Takes the pointer by reference so that the caller's own copy is cleared and cannot dangle. A
// null figure is accepted.
void DestroyFigure(Object*& figure) {
    if (figure) figure->Destroy();
    figure = nullptr;
}

// The entry on track 0, or null when the renderer or its animation state is missing, so callers
// test one pointer only.
TrackEntry* Current(SkeletonGraphic* graphic) {
    AnimationState* state = graphic ? graphic->GetAnimationState() : nullptr;
    return state ? state->GetCurrent(0) : nullptr;
}

}  // namespace

// A static object, because characterData() returns a reference and needs something that outlives
// the call when no look is stored.
const CharacterData& InstanciableUICharacter::Empty() {
    static const CharacterData empty = [] {
        CharacterData data;
        data.SpecieIdx = -1;
        return data;
    }();
    return empty;
}

// Three keys read the same stored look but write it differently: rebuild, refresh in place, or
// build as a portrait. The casts pick one overload where getter and setter share a name.
void InstanciableUICharacter::Describe(Type<InstanciableUICharacter>& type) {
    using Self = InstanciableUICharacter;
    type.Property("useShadow", &Self::useShadow)
        .Property("shadowOffset", &Self::shadowOffset)
        .Property("scale", &Self::scale)
        .Property("characterData", &Self::characterData,
                  static_cast<void (Self::*)(const CharacterData&)>(&Self::characterData))
        .Property("refreshCharacterData", &Self::characterData, &Self::refreshCharacterData)
        .Property("portraitCharacterData", &Self::characterData, &Self::portraitCharacterData)
        .Property("Animation", &Self::Animation, &Self::SetAnimation)
        .Property("AnimationSet", &Self::NoAnimation, &Self::AnimationSet)
        .Property("AnimationAdd", &Self::NoAnimation, &Self::AnimationAdd)
        .Property("IsHurted", static_cast<bool (Self::*)() const>(&Self::IsHurted),
                  static_cast<void (Self::*)(bool)>(&Self::IsHurted));
}

// Sets graphic on every path, to null when the species is unknown. A figure can also come back
// without a renderer, so callers test graphic and not just the returned object. The scale is
// handed over at instantiation, so a later change of the field shows only on the next build.
Object* InstanciableUICharacter::MakeFigure(int specie, CharacterLookController& look, SkeletonGraphic*& graphic) {
    graphic = nullptr;
    const Species::Specie* row = Species::GetByIdx(specie);
    if (!row) {
        Log::Warning("No species {} to show", specie);
        return nullptr;
    }
    const std::string skeleton = SpeciesSkeleton(row->FileName);
    Object& figure = ContentLoader::Instantiate("FighterFigure", GetObject(),
                                                {{"skeleton", skeleton}, {"scale", std::to_string(scale)}});
    graphic = figure.GetComponent<SkeletonGraphic>();
    // The species' parts and palettes must be in look before a look is applied, since indices are
    // resolved against them.
    look.look = SpeciesLook::FromSkeletonJson(
        nlohmann::json::parse(Content::ReadText("skeletons/" + skeleton + ".json"), nullptr, false));
    return &figure;
}

// An unchanged look returns early, which keeps the figure and its animation running. A species of
// -1 is stored without touching the figure, so look A, then no look, then A again does build A
// anew.
void InstanciableUICharacter::characterData(const CharacterData& value) {
    if (stored_ && SameLook(*stored_, value, true)) return;
    stored_ = value;
    if (value.SpecieIdx == -1) return;
    Clear();
    figure_ = MakeFigure(value.SpecieIdx, look_, graphic_);
    // For an unknown species the placeholder stays empty and the signal is not raised. The look
    // remains stored, so binding it again does not repeat the attempt.
    if (!graphic_) return;
    look_.isShadow = false;
    look_.SetCharacterData(graphic_->Figure(), *stored_);
    // Figures built together start their idle at different moments, so they do not move in step.
    if (TrackEntry* entry = Current(graphic_)) {
        entry->SetTrackTime(Random::Shared().Range(0.0f, entry->Duration()));
        graphic_->Figure().Pose();
    }
    if (useShadow) {
        shadow_ = MakeFigure(value.SpecieIdx, shadowLook_, shadowGraphic_);
        if (shadow_ && shadowGraphic_) {
            shadow_->SetPosition(shadowOffset);
            // First among the siblings, the shadow is drawn behind the figure.
            shadow_->SetSiblingIndex(0);
            shadowLook_.isShadow = true;
            shadowLook_.SetCharacterData(shadowGraphic_->Figure(), *stored_);
            TrackEntry* mine = Current(graphic_);
            // Copies the figure's random start time, so this must follow the step that chose it;
            // otherwise the shadow would move out of step.
            if (TrackEntry* entry = Current(shadowGraphic_); entry && mine) entry->SetTrackTime(mine->TrackTime());
            shadowGraphic_->Figure().Pose();
        }
    }
    OnIntantiatedCharacter.Emit(look_);
}

// Without a standing figure this falls back to a full build. Otherwise look_ still holds the parts
// of the species the figure was built for, so value is expected to name that species.
void InstanciableUICharacter::refreshCharacterData(const CharacterData& value) {
    if (!figure_ || !graphic_) {
        characterData(value);
        return;
    }
    stored_ = value;
    if (value.SpecieIdx == -1) return;
    const TrackEntry* before = Current(graphic_);
    // The time is copied out before the look is applied, because applying it may replace the track
    // entry.
    const float time = before ? before->TrackTime() : 0;
    look_.SetCharacterData(graphic_->Figure(), value);
    if (TrackEntry* entry = Current(graphic_)) {
        entry->SetTrackTime(time);
        graphic_->Figure().Pose();
    }
    // Forgetting the name lets the next SetAnimation through even if it asks for the same
    // animation as before.
    animation_.clear();
}

// Clear comes before the species check here, so an empty look removes the figure, whereas
// characterData leaves it standing. A portrait gets no shadow.
void InstanciableUICharacter::portraitCharacterData(const CharacterData& value) {
    if (stored_ && SameLook(*stored_, value, false)) return;
    stored_ = value;
    Clear();
    if (value.SpecieIdx == -1) return;
    figure_ = MakeFigure(value.SpecieIdx, look_, graphic_);
    if (!graphic_) return;
    look_.isShadow = false;
    look_.SetPortraitData(graphic_->Figure(), value);
    graphic_->Figure().Pose();
    OnIntantiatedCharacter.Emit(look_);
}

// Runs the action on the figure and then its shadow, passing over one that is absent or has no
// animation state. Actions may therefore use the state unchecked.
void InstanciableUICharacter::ForEachFigure(const std::function<void(SkeletonGraphic&)>& action) {
    for (SkeletonGraphic* graphic : {graphic_, shadowGraphic_}) {
        if (graphic && graphic->GetAnimationState()) action(*graphic);
    }
}

// Asking for the current name again does nothing, so a repeated binding does not restart the loop.
void InstanciableUICharacter::SetAnimation(const std::string& name) {
    if (name.empty() || name == animation_) return;
    animation_ = name;
    ForEachFigure([&](SkeletonGraphic& graphic) { graphic.GetAnimationState()->SetAnimation(0, name, true); });
}

// Not compared with the last name, so the same animation can be played twice in a row.
void InstanciableUICharacter::AnimationSet(const std::string& name) {
    if (name.empty()) return;
    animation_ = name;
    ForEachFigure([&](SkeletonGraphic& graphic) { graphic.GetAnimationState()->SetAnimation(0, name, false); });
}

void InstanciableUICharacter::AnimationAdd(const std::string& name) {
    if (name.empty()) return;
    // The queued name counts as current at once: after AnimationSet("jump") and
    // AnimationAdd("idle"), SetAnimation("idle") is ignored and the jump can finish.
    animation_ = name;
    ForEachFigure([&](SkeletonGraphic& graphic) { graphic.GetAnimationState()->AddAnimation(0, name, true, 0); });
}

void InstanciableUICharacter::IsHurted(bool hurt) {
    if (graphic_) look_.SetHurtedSkin(graphic_->Figure(), hurt);
}

// The renderers belong to the destroyed figures, so their pointers must go too. The stored look is
// kept.
void InstanciableUICharacter::Clear() {
    DestroyFigure(figure_);
    DestroyFigure(shadow_);
    graphic_ = shadowGraphic_ = nullptr;
}

void InstanciableUICharacter::OnDisable() {
    // With the look forgotten, binding the same one after re-enabling is not taken for unchanged
    // and builds the figure again.
    stored_.reset();
    animation_.clear();
    // Switched off, the placeholder lets its figures go; torn down with its scene, they go with it.
    if (!GetObject().IsActiveInHierarchy()) Clear();
    figure_ = shadow_ = nullptr;
    graphic_ = shadowGraphic_ = nullptr;
}

void InstanciableUISpirit::Describe(Type<InstanciableUISpirit>& type) {
    type.Property("scale", &InstanciableUISpirit::scale)
        .Property("id", &InstanciableUISpirit::id,
                  static_cast<void (InstanciableUISpirit::*)(const std::string&)>(&InstanciableUISpirit::id));
}

// The old figure goes before the lookup, so an unknown id leaves the placeholder empty.
void InstanciableUISpirit::id(const std::string& value) {
    if (value == id_) return;
    id_ = value;
    DestroyFigure(figure_);
    const Spirits::Spirit* spirit = CacheableData<Spirits>::Instance().GetById(value);
    // An id the table lacks shows no figure.
    if (!spirit) return;
    figure_ = &ContentLoader::Instantiate(
        "SpiritFigure", GetObject(),
        {{"skeleton", "spirits/" + SpeciesSkeleton(spirit->Name)}, {"scale", std::to_string(scale)}});
    // A random start keeps several spirits from moving in unison.
    if (auto* graphic = figure_->GetComponent<SkeletonGraphic>(); graphic && graphic->GetAnimationState()) {
        if (TrackEntry* entry = graphic->GetAnimationState()->GetCurrent(0)) {
            entry->SetTrackTime(Random::Shared().Range(0.0f, entry->Duration()));
        }
    }
}

void InstanciableUISpirit::OnDisable() {
    if (!GetObject().IsActiveInHierarchy()) DestroyFigure(figure_);
    figure_ = nullptr;
    // Cleared so that the same id builds its figure again once the placeholder is enabled.
    id_.clear();
}

}  // namespace vashtel
