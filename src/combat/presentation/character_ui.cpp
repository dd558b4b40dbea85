/*
 * Fills one fighter's panel from its record and then keeps it in step with the stage fighter
 * through signals. Preview and Follow both go through the same setup, which resets the panel to
 * full health, so it can run again on a panel already in use. Health changes update the logical
 * value at once, while tweens bring the bars and the number after it. Parts are looked up by name,
 * and a missing one is skipped rather than treated as an error.
 */
#include "combat/presentation/character_ui.h"

#include "backend/catalogs/catalogs.h"
#include "backend/tables/spirits.h"
#include "backend/tables/table_cache.h"
#include "combat/presentation/combat_visualizer.h"
#include "combat/presentation/hud_icons.h"
#include "combat/presentation/stage_fighter.h"
#include "foundation/widgets/small_widgets.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/value_tween.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vashtel {

namespace {

// Picks the entry at a zero-based index from a comma-separated list: index 1 of "a,b" gives "b". A
// negative index or one past the end gives an empty string. Spaces around a name are kept, so the
// list must have none.
std::string SkeletonOf(const std::string& skeletons, int species) {
    std::stringstream stream(skeletons);
    int index = 0;
    for (std::string name; std::getline(stream, name, ','); ++index) {
        if (index == species) return name;
    }
    return {};
}

// Halves go to the even neighbour, as the health text counts.
int Rounded(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void CharacterUI::Describe(Type<CharacterUI>& type) {
    type.Property("receiveDamageAnim", &CharacterUI::receiveDamageAnim)
        .Property("victoryAnim", &CharacterUI::victoryAnim)
        .Property("defeatAnim", &CharacterUI::defeatAnim)
        .Property("idleAnim", &CharacterUI::idleAnim)
        .Property("frontAnimationSpeed", &CharacterUI::frontAnimationSpeed)
        .Property("backAnimationSpeed", &CharacterUI::backAnimationSpeed)
        .Property("delayBeforeBackSlider", &CharacterUI::delayBeforeBackSlider)
        .Property("healthPercentToBeHurted", &CharacterUI::healthPercentToBeHurted)
        .Property("healthPercentToBeHealthed", &CharacterUI::healthPercentToBeHealthed)
        .Property("portraitFacing", &CharacterUI::portraitFacing);
}

// Searches the tree anew on each call and gives null when the object or its component is absent,
// so callers test the result.
template <class T>
T* CharacterUI::Part(const char* name) {
    Object* part = GetObject().FindDeep(name);
    return part ? part->GetComponent<T>() : nullptr;
}

// The portrait is the one part kept between calls. Until this has run, the look and animation
// methods return without doing anything.
void CharacterUI::Awake() { skeletonGraphic_ = Part<SkeletonGraphic>("Portrait"); }

void CharacterUI::Preview(const FighterData& playerInfo, const std::string& speciesSkeletons, const Spirits& spirits) {
    // Stored before the setup, whose ShowLook picks the portrait from it, and kept for Follow,
    // which is given no list of its own.
    skeletons = speciesSkeletons;
    // The opening shows the health the fight starts with, the spirit's boosts included, so that the
    // numbers do not jump when the fight begins.
    InitCharacterUI(playerInfo, CharacterBehaviour::FightHealth(playerInfo, spirits));
}

// Resets the panel to a fighter at full health. Follow depends on this: the first health signal is
// compared with the currentHealth set here.
void CharacterUI::InitCharacterUI(const FighterData& playerInfo, int maxHP) {
    idUser = playerInfo.Id.value_or("");
    if (auto* name = Part<Label>("Name")) name->SetText(playerInfo.Name.value_or(""));
    if (Object* level = GetObject().FindDeep("Level")) {
        if (auto* text = level->GetComponentInChildren<Label>(true)) text->SetText(std::to_string(playerInfo.Level));
    }
    ShowLoadout(playerInfo);
    ShowLook(playerInfo);
    PlayIdle();
    // A tween left from an earlier change would go on writing over the full bars and number set
    // below.
    Tweens::Kill(*this);
    currentHealth = maxHealth = static_cast<float>(maxHP);
    ShowHealth(currentHealth);
    if (auto* front = Part<BarFill>("Front")) front->amount(1);
    if (auto* back = Part<BarFill>("Back")) back->amount(1);
}

void CharacterUI::ShowLoadout(const FighterData& playerInfo) {
    if (auto* weapons = Part<UIWeaponsStates>("Weapons")) {
        weapons->HideIcons();
        const auto& equipped = playerInfo.EquippedWeapons;
        for (int slot = 0; slot < static_cast<int>(equipped.size()); ++slot) {
            const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(
                equipped[static_cast<std::size_t>(slot)].id.value_or(""));
            // A weapon the catalog does not know still takes its slot, with an empty icon name, so
            // later weapons keep their positions.
            weapons->SetIcon(slot, item ? item->weaponIcon : std::string());
        }
        if (!equipped.empty()) weapons->InitializeWeapons(static_cast<int>(equipped.size()));
        PackLoadout(static_cast<int>(equipped.size()));
    }
    // A fighter without a spirit leaves the counter as the scene has it.
    if (!playerInfo.HasSpirit()) return;
    auto level = CacheableData<Spirits>::Instance().CloneLevelByIdAndLvl(playerInfo.EquippedSpirit);
    if (!level) return;
    // This is the base that UpdateSpiritCounter adds to, so it has to match the count the panel
    // shows.
    spiritAttacks = level->NumAttacks;
    const SpiritsItem* item = SpiritsManager::Instance().Data().GetSpiritById(*playerInfo.EquippedSpirit.id);
    if (Object* spirit = GetObject().FindDeep("Spirit")) {
        if (auto* counter = spirit->GetComponent<UISpiritCombat>())
            counter->InitializeSpirit(spiritAttacks, item ? item->spiritIcon : std::string());
    }
}

void CharacterUI::PackLoadout(int weapons) {
    // The slots gather by the portrait; the spirit's counter and the skill close up on them, so that
    // a smaller loadout leaves no gap in the row.
    auto* slots = Part<UIWeaponsStates>("Weapons");
    auto* row = Part<RectTransform>("Weapons");
    auto* disc = Part<RectTransform>("Disc");
    if (!slots || !row || !disc || slots->SlotCount() == 0) return;
    const auto* layout = Part<Row>("Weapons");
    // The width holds one gap fewer than slots, so adding one spacing makes it divide evenly. Four
    // slots of 40 with gaps of 10 are 190 wide: (190 + 10) / 4 = 50 for a slot and its gap. With
    // two weapons the spirit and skill then move 100.
    const float step = (row->Size().x + (layout ? layout->spacing : 0)) / static_cast<float>(slots->SlotCount());
    // More weapons than slots count as no empty slot, so nothing moves away from the portrait.
    const int empty = std::clamp(slots->SlotCount() - weapons, 0, slots->SlotCount());
    // The side is read from the layout itself: a disc to the right of the row means a shift to the
    // right, otherwise to the left.
    const float towardPortrait = disc->AnchoredPosition().x > row->AnchoredPosition().x ? 1.0f : -1.0f;
    const char* names[] = {"Spirit", "Skill"};
    for (std::size_t i = 0; i < loadoutHome_.size(); ++i) {
        auto* part = Part<RectTransform>(names[i]);
        if (!part) continue;
        // The home is taken once, on the first call. Preview and Follow both end up here, and
        // measuring from the already shifted position would add the second shift to the first.
        if (!loadoutHome_[i]) loadoutHome_[i] = part->AnchoredPosition().x;
        part->SetAnchoredPosition(
            {*loadoutHome_[i] + towardPortrait * step * static_cast<float>(empty), part->AnchoredPosition().y});
    }
}

// Loads the species' skeleton, dresses it from the character data and fits it into the disc. An
// unknown species leaves the portrait as it is.
void CharacterUI::ShowLook(const FighterData& playerInfo) {
    if (!skeletonGraphic_) return;
    const std::string skeleton = SkeletonOf(skeletons, playerInfo.CharacterData.SpecieIdx);
    if (skeleton.empty()) return;
    skeletonGraphic_->SetSkeletonPath(skeleton);
    // Parsing with exceptions off turns malformed text into a discarded value, which the is_object
    // test below keeps away from the placement.
    auto json = nlohmann::json::parse(Content::ReadText("skeletons/" + skeleton + ".json"), nullptr, false);
    characterLookController_.look = SpeciesLook::FromSkeletonJson(json);
    characterLookController_.SetPortraitData(skeletonGraphic_->Figure(), playerInfo.CharacterData);
    // Each species says where its portrait circle lies (y down, as its file is written): the figure is
    // scaled and moved so that circle fills the HUD's disc, the face turned toward the other side.
    Object& object = skeletonGraphic_->GetObject();
    auto* rect = object.GetComponent<RectTransform>();
    auto* disc = object.Parent() ? object.Parent()->GetComponent<RectTransform>() : nullptr;
    // Without a portrait circle the figure is still dressed but keeps its scale and position.
    if (!rect || !disc || !json.is_object() || !json.contains("portrait")) return;
    const auto& circle = json["portrait"];
    const float radius = circle.value("radius", 180.0f);
    // The smaller side of the disc sets the scale, so the circle fits both ways. A disc of 180 by
    // 200 and a radius of 180 give 90 / 180 = 0.5.
    const float scale = radius > 0 ? std::min(disc->Size().x, disc->Size().y) / 2 / radius : 1;
    const float facing = portraitFacing < 0 ? -1.0f : 1.0f;
    object.Local().scale = {scale * facing, scale};
    // Moves the circle's centre onto the anchor. At scale 0.5 a centre of (40, 100) gives (-20,
    // 50). Facing left mirrors the figure about its origin, so x has to change sign too and
    // becomes 20.
    rect->SetAnchoredPosition({-circle.value("x", 0.0f) * scale * facing, circle.value("y", 0.0f) * scale});
}

void CharacterUI::Follow(CharacterBehaviour& fighter, const FighterData& playerInfo, CombatVisualizer& visualizer) {
    // Drops the signals of a fighter followed before; otherwise its changes would still move this
    // panel.
    connections_.Clear();
    InitCharacterUI(playerInfo, fighter.MaxHealth);
    // The stage has told its slots before the HUD listened: show them as the fighter holds them.
    if (auto* weapons = Part<UIWeaponsStates>("Weapons")) weapons->InitializeWeapons(fighter.totalWeapons);
    // The stage counts the spirit's strikes from the fight's own tables.
    if (fighter.HasSpirit) {
        // Replaces the count from the record, because the signal below is turned into a difference
        // from this number.
        spiritAttacks = fighter.SpiritAttacks;
        if (Object* spirit = GetObject().FindDeep("Spirit")) {
            if (auto* counter = spirit->GetComponent<UISpiritCombat>()) {
                const SpiritsItem* item =
                    SpiritsManager::Instance().Data().GetSpiritById(playerInfo.EquippedSpirit.id.value_or(""));
                counter->InitializeSpirit(spiritAttacks, item ? item->spiritIcon : std::string());
            }
        }
    }
    CharacterBehaviour* watched = &fighter;
    connections_ += fighter.OnHealthChanged.Connect([this, watched] {
        // The direction comes from comparing with the last health received, not with the number
        // still counting on screen. An equal value does nothing, so a repeated signal plays no
        // hurt animation.
        const float health = static_cast<float>(watched->CurrentHealth);
        if (health < currentHealth) {
            LoseLife(watched->CurrentHealth);
        } else if (health > currentHealth) {
            GainLife(watched->CurrentHealth);
        }
    });
    connections_ += fighter.OnWeaponSlot.Connect(
        [this](int slot, UIWeaponsStatesEnum state) { UpdateWeapons(slot, static_cast<int>(state)); });
    // The signal carries the strikes left, while UpdateSpiritCounter takes a change: with 3 shown
    // and 2 left it passes -1, which brings the count to 2.
    connections_ += fighter.OnSpiritCounter.Connect([this](int left) { UpdateSpiritCounter(left - spiritAttacks); });
    connections_ += visualizer.OnFinishBattle.Connect([this](const std::string& winner) {
        // idUser comes from the record's id, so the winner has to be named by that same id. Any
        // other winner plays the defeat.
        if (winner == idUser) {
            PlayVictory();
        } else {
            PlayDefeat();
        }
    });
}

// Returns true only for the change that crosses the threshold. At 0.25 of 200 health, going from
// 60 to 50 crosses it; going on from 50 to 40 does not, as the fighter was already there.
bool CharacterUI::LoseLife(int newHealth) {
    // Has to be worked out before AnimateHealthBar, which overwrites currentHealth with the new
    // value.
    const bool crossed = maxHealth > 0 && currentHealth / maxHealth > healthPercentToBeHurted &&
                         static_cast<float>(newHealth) / maxHealth <= healthPercentToBeHurted;
    if (crossed) SetHurtedSkin(true);
    AnimateHealthBar(std::clamp(static_cast<float>(newHealth), 0.0f, maxHealth));
    PlayReceiveDamage();
    return crossed;
}

// Mirrors LoseLife with its own, higher default threshold and no animation. A fighter healed from
// 0.2 to 0.4 of its health therefore keeps the hurt skin until it reaches 0.5, and the skin does
// not flicker around one limit.
bool CharacterUI::GainLife(int newHealth) {
    const bool crossed = maxHealth > 0 && currentHealth / maxHealth < healthPercentToBeHealthed &&
                         static_cast<float>(newHealth) / maxHealth >= healthPercentToBeHealthed;
    if (crossed) SetHurtedSkin(false);
    AnimateHealthBar(std::clamp(static_cast<float>(newHealth), 0.0f, maxHealth));
    return crossed;
}

// Moves the bars and number only: no threshold is tested, so the skin stays as it was, and no
// animation plays.
void CharacterUI::UpdateHealthUI(int newHealth) {
    AnimateHealthBar(std::clamp(static_cast<float>(newHealth), 0.0f, maxHealth));
}

void CharacterUI::UpdateSpiritCounter(int num) {
    spiritAttacks += num;
    if (Object* spirit = GetObject().FindDeep("Spirit")) {
        if (auto* counter = spirit->GetComponent<UISpiritCombat>()) counter->UpdateNumAttacks(spiritAttacks);
    }
}

void CharacterUI::UpdateWeapons(int index, int state) {
    if (auto* weapons = Part<UIWeaponsStates>("Weapons")) weapons->SwitchState(index, UIWeaponsStatesEnum(state));
}

void CharacterUI::SetHurtedSkin(bool isHurted) {
    if (skeletonGraphic_) characterLookController_.SetHurtedSkin(skeletonGraphic_->Figure(), isHurted);
}

// Starts three tweens under one target, so that a single Kill ends them together. The front bar
// leaves at once; the back bar and the number wait for the same delay. Callers clamp the value to
// between 0 and maxHealth first.
void CharacterUI::AnimateHealthBar(float newHealth) {
    // Kept before currentHealth is replaced, since the number's tween has no getter and is told
    // its starting value.
    const float start = currentHealth;
    currentHealth = newHealth;
    const float amount = maxHealth > 0 ? newHealth / maxHealth : 0;
    // A new change starts from where the last one has got to.
    Tweens::Kill(*this);
    if (auto* front = Part<BarFill>("Front")) {
        Tweens::Make<ValueTween<float>>([front] { return front->amount(); }, [front](float v) { front->amount(v); },
                                        amount, frontAnimationSpeed)
            .SetEase(Ease::OutCubic)
            .SetTarget(*this);
    }
    if (auto* back = Part<BarFill>("Back")) {
        Tweens::Make<ValueTween<float>>([back] { return back->amount(); }, [back](float v) { back->amount(v); }, amount,
                                        backAnimationSpeed)
            .SetEase(Ease::OutCubic)
            .SetDelay(delayBeforeBackSlider)
            .SetTarget(*this);
    }
    Tweens::Make<ValueTween<float>>(
        nullptr, [this](float v) { ShowHealth(v); }, newHealth, frontAnimationSpeed)
        .From(start)
        .SetEase(Ease::OutCubic)
        .SetDelay(delayBeforeBackSlider)
        .SetTarget(*this);
}

void CharacterUI::ShowHealth(float shown) {
    // Kept apart from currentHealth, which already holds the target while the text is still
    // counting.
    shownHealth_ = shown;
    if (auto* health = Part<Label>("Health")) health->SetText(HealthText());
}

std::string CharacterUI::HealthText() { return fmt::format("{} / {}", Rounded(shownHealth_), Rounded(maxHealth)); }

float CharacterUI::FrontAmount() {
    auto* front = Part<BarFill>("Front");
    return front ? front->amount() : 0;
}

float CharacterUI::BackAmount() {
    auto* back = Part<BarFill>("Back");
    return back ? back->amount() : 0;
}

void CharacterUI::PlayIdle() {
    if (!skeletonGraphic_ || idleAnim.empty()) return;
    auto* state = skeletonGraphic_->GetAnimationState();
    if (!state) return;
    // Each portrait starts its breath at its own moment, so the two sides never move in step.
    if (TrackEntry* entry = state->SetAnimation(0, idleAnim, true))
        entry->SetTrackTime(Random::Range(0.0f, entry->Duration()));
}

// Replaces what plays on track 0. A one-shot such as the hurt animation queues the idle loop
// behind itself, while a looped one such as victory or defeat stays until something else is set.
void CharacterUI::PlayAnimation(const std::string& animationName, bool loop) {
    if (!skeletonGraphic_ || animationName.empty()) return;
    auto* state = skeletonGraphic_->GetAnimationState();
    if (!state) return;
    state->SetAnimation(0, animationName, loop);
    if (!loop && !idleAnim.empty()) state->AddAnimation(0, idleAnim, true);
}

}  // namespace vashtel
