/*
 * Dresses a skeleton figure from a character's data by combining several of its skins into one and
 * tinting the slots for custom colours. The public setters resolve the attire and pass the indices
 * to ApplyCharacterData, which builds a normal and a hurt skin side by side and puts on the normal
 * one; SetHurtedSkin later switches between the two without building anything. Both paths end in
 * SetSkin, which applies the stored colours. The species look has to be in place first, since its
 * lists give the indices their meaning.
 */
#include "figures/character_look.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/table_lookups.h"

#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/animation/skeleton_skin.h"
#include "platform/core/culture.h"
#include "platform/core/log.h"

#include <algorithm>

namespace vashtel {

namespace {

// The leading '#' is optional, so "#ff8000" and "ff8000" give the same colour. Text that does not
// start with a hex number makes std::stoul throw.
Color ParseHex(const std::string& text) {
    const auto rgb = static_cast<std::uint32_t>(std::stoul(text.substr(text.starts_with('#') ? 1 : 0), nullptr, 16));
    return Color::FromHex(rgb);
}

// An index reduced into a list's length, for indices that wrap around.
std::size_t Wrap(int index, std::size_t size) { return static_cast<std::size_t>(index) % size; }

}  // namespace

std::string CharacterLookController::AttireOf(const CharacterData& data) const {
    std::string id = data.EquippedSkin.value_or("");
    // An empty id, or one that is already an attire name of this look, is returned unchanged; only
    // other ids go through the wardrobe.
    if (id.empty() || std::ranges::find(look.attires, id) != look.attires.end()) return id;
    // A wardrobe id names its skin through the species' wardrobe; one it does not know wears nothing.
    const Species::Specie* row = Species::GetByIdx(data.SpecieIdx);
    // Each lookup may find nothing, and a null is passed along until the last line turns it into
    // an empty name.
    const FightersScriptableData* looks = row ? SpeciesLooks(row->FileName) : nullptr;
    const FightersScriptableData::ExtraSkin* skin = looks ? looks->GetSkinById(id) : nullptr;
    return skin ? skin->skin.name : std::string();
}

// The order of the entries is kept, because a character stores positions in these lists. Missing
// sections leave their list empty, and ApplyCharacterData then skips that overlay or colour.
SpeciesLook SpeciesLook::FromSkeletonJson(const nlohmann::json& file) {
    SpeciesLook look;
    for (const auto& overlay : file.value("overlays", nlohmann::json::array())) {
        look.overlaySkins.push_back({overlay.value("name", ""), overlay.value("useOnPortrait", false)});
    }
    const auto palettes = file.value("palettes", nlohmann::json::object());
    for (const auto& color : palettes.value("custom1", nlohmann::json::array()))
        look.custom1Colors.push_back(ParseHex(color));
    for (const auto& color : palettes.value("custom2", nlohmann::json::array()))
        look.custom2Colors.push_back(ParseHex(color));
    for (const auto& attire : file.value("attires", nlohmann::json::array())) look.attires.push_back(attire);
    return look;
}

void CharacterLookController::SetCharacterData(SkeletonInstance& figure, const CharacterData& data) {
    ApplyCharacterData(figure, static_cast<int>(data.EditablePartIdx), static_cast<int>(data.Color1Idx),
                       static_cast<int>(data.Color2Idx), AttireOf(data), false);
}

// Dresses the figure first and then starts a looping idle; SetPortraitNoAnimationData differs only
// in looping "blink" instead.
void CharacterLookController::SetPortraitData(SkeletonInstance& figure, const CharacterData& data) {
    ApplyCharacterData(figure, static_cast<int>(data.EditablePartIdx), static_cast<int>(data.Color1Idx),
                       static_cast<int>(data.Color2Idx), AttireOf(data), true);
    PlayAnimation(figure, "portraitIdle", true);
}

void CharacterLookController::SetPortraitNoAnimationData(SkeletonInstance& figure, const CharacterData& data) {
    ApplyCharacterData(figure, static_cast<int>(data.EditablePartIdx), static_cast<int>(data.Color1Idx),
                       static_cast<int>(data.Color2Idx), AttireOf(data), true);
    PlayAnimation(figure, "blink", true);
}

// Needs a figure with both its state and its data. Without them it logs a warning and returns, so
// a portrait can be dressed and still not move.
void CharacterLookController::PlayAnimation(SkeletonInstance& figure, const std::string& animationName, bool loop) {
    if (!figure.GetState() || !figure.Data()) {
        Log::Warning("The interface skeleton is not initialised; {} does not play", animationName);
        return;
    }
    figure.GetState()->SetAnimation(0, animationName, loop);
}

// Prefers the graphic component and looks for the animation component only when there is none.
// Components already assigned are kept, and an object with neither leaves skeletonData untouched.
void CharacterLookController::Initialize(Object& object) {
    if (!skeletonGraphic) skeletonGraphic = object.GetComponent<SkeletonGraphic>();
    SkeletonOwner* owner = skeletonGraphic;
    if (!owner) {
        if (!skeletonAnimation) skeletonAnimation = object.GetComponent<vashtel::SkeletonAnimation>();
        owner = skeletonAnimation;
    }
    if (!owner) return;
    owner->Initialize(true);
    skeletonData = owner->Figure().Data();
}

AnimationState* CharacterLookController::animationState() const {
    if (skeletonGraphic) return skeletonGraphic->GetAnimationState();
    return skeletonAnimation ? skeletonAnimation->GetAnimationState() : nullptr;
}

// Works on the graphic component alone and touches neither combinedSkin nor hurtedSkin, so
// SetHurtedSkin still returns to the last character's skins.
void CharacterLookController::ApplyTestSkins() {
    Skeleton* skeleton = skeletonGraphic ? skeletonGraphic->GetSkeleton() : nullptr;
    // The first test also covers a missing graphic component, since skeleton is null then, so the
    // second can use the pointer.
    if (!skeleton || !skeletonGraphic->Figure().Data()) {
        Log::Warning("The interface skeleton is not initialised; the test skins are not applied");
        return;
    }
    const SkeletonData& data = skeleton->Data();
    auto skin = std::make_shared<Skin>("combined_test");
    // A skin that is not found is logged and left out, and the remaining ones are still applied.
    if (const Skin* base = data.FindSkin(testBaseSkin)) {
        skin->AddSkin(*base);
    } else {
        Log::Warning("Skin base '{}' no encontrada.", testBaseSkin);
    }
    for (const std::string& name : testOverlaySkins) {
        if (const Skin* overlay = data.FindSkin(name)) {
            skin->AddSkin(*overlay);
        } else {
            Log::Warning("Overlay skin '{}' no encontrada.", name);
        }
    }
    skeleton->SetSkin(std::shared_ptr<const Skin>(skin));
    skeleton->SetSlotsToSetupPose();
    skeletonGraphic->Figure().Pose();
    Log::Info("✅ Skins aplicadas en runtime para test.");
}

// Adds the layers in a fixed order: base, overlay, attire, and then the hurt layer for the hurt
// skin only. A figure without a skeleton is left as it is, and so are the skins built before.
void CharacterLookController::ApplyCharacterData(SkeletonInstance& figure, int index, int colorIndex1, int colorIndex2,
                                                 const std::string& extraSkin, bool isPortrait) {
    const Skeleton* skeleton = figure.GetSkeleton();
    if (!skeleton) return;
    const SkeletonData& data = skeleton->Data();
    // New skins are made each time instead of clearing the old ones, because a skeleton may still
    // be wearing those through its shared pointer.
    combinedSkin = std::make_shared<Skin>("combined");
    hurtedSkin = std::make_shared<Skin>("hurted");
    // Indices beyond the palette wrap, so 7 in a palette of 5 gives colour 2. A negative index or
    // an empty palette keeps the colour set before.
    if (colorIndex1 >= 0 && !look.custom1Colors.empty())
        color1 = look.custom1Colors[Wrap(colorIndex1, look.custom1Colors.size())];
    if (colorIndex2 >= 0 && !look.custom2Colors.empty())
        color2 = look.custom2Colors[Wrap(colorIndex2, look.custom2Colors.size())];
    // An attire that the look does not list is treated as none, even if the skeleton has a skin of
    // that name.
    const bool wears = !extraSkin.empty() && std::ranges::find(look.attires, extraSkin) != look.attires.end();
    // Ordinary layers go into both skins, so the hurt skin is the same figure with one more layer.
    auto add = [&](const Skin* skin, bool hurtOnly = false) {
        if (!hurtOnly) combinedSkin->AddSkin(*skin);
        hurtedSkin->AddSkin(*skin);
    };

    // A portrait with an attire is a complete portrait of its own.
    std::string base = isPortrait ? "Portrait/Base" : "Base";
    // The attire portrait takes the place of the base instead of being added to it; when the
    // skeleton has no such skin, the plain portrait is used.
    if (isPortrait && wears && data.FindSkin("Portrait/Attire/" + extraSkin)) base = "Portrait/Attire/" + extraSkin;
    if (const Skin* skin = data.FindSkin(base)) {
        add(skin);
    } else {
        Log::Warning("Base skin '{}' no encontrada.", base);
    }
    if (index >= 0 && !look.overlaySkins.empty()) {
        const std::size_t reduced = Wrap(index, look.overlaySkins.size());
        const SpeciesLook::Overlay& overlay = look.overlaySkins[reduced];
        // Overlays not marked for portraits are left out of them, while a full figure takes any
        // overlay.
        if (!isPortrait || overlay.useOnPortrait) {
            if (const Skin* skin = data.FindSkin("Skin/" + overlay.name)) {
                add(skin);
            } else {
                Log::Warning("Overlay skin '{}({})' no encontrada.", overlay.name, reduced);
            }
        }
    }
    // Only full figures add the attire as a layer, since a portrait has already dealt with it in
    // its base. A missing attire skin is passed over without a warning.
    if (!isPortrait && wears) {
        if (const Skin* skin = data.FindSkin("Attire/" + extraSkin)) add(skin);
    }
    if (const Skin* skin = data.FindSkin("Hurted")) add(skin, true);
    // The normal skin is put on whatever was worn before, so a figure that was showing the hurt
    // skin has to be switched again after new data.
    SetSkin(figure, combinedSkin);
}

// Does nothing until character data has been applied, as there are no skins to choose from before
// that.
void CharacterLookController::SetHurtedSkin(SkeletonInstance& figure, bool isHurted) {
    if (combinedSkin) SetSkin(figure, isHurted ? hurtedSkin : combinedSkin);
}

void CharacterLookController::SetSkin(SkeletonInstance& figure, const std::shared_ptr<Skin>& skin) {
    Skeleton* skeleton = figure.GetSkeleton();
    if (!skeleton || !skin) return;
    skeleton->SetSkin(std::shared_ptr<const Skin>(skin));
    // The slots return to the setup pose after the skin has changed, and the colours are written
    // after that, so the tints lie on top of the pose.
    skeleton->SetSlotsToSetupPose();
    figure.Pose();
    for (Slot& slot : skeleton->Slots()) {
        // A shadow turns every slot opaque black and skips the tints, whatever colours the
        // character has.
        if (isShadow) {
            slot.color = {0, 0, 0, 1};
            continue;
        }
        // Names are lowered first, so "Custom1_Hair" matches too. A slot without data gets an
        // empty name and keeps its colour, and a name holding both words ends with color2.
        const std::string name = ToLower(slot.data ? slot.data->name : std::string());
        if (name.find("custom1") != std::string::npos) slot.color = color1;
        if (name.find("custom2") != std::string::npos) slot.color = color2;
    }
}

}  // namespace vashtel
