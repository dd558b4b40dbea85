#pragma once

#include "backend/records/fighter_data.h"
#include "figures/character_look.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

#include <array>
#include <optional>
#include <string>

namespace vashtel {

struct Spirits;

class BarFill;
class CharacterBehaviour;
class CombatVisualizer;
class Label;
class SkeletonGraphic;
class UISpiritCombat;
class UIWeaponsStates;

// One side's HUD over the stage: the fighter's animated portrait, name and level, health as a text
// and two bars (the front one drops at once, the trail follows half a second later), the weapon
// slots and the spirit's strikes. It follows its stage fighter's health, weapons and spirit, and
// tells whether a change has just crossed the hurt or the healed threshold. Its parts are named
// below its object: "Portrait", "Name", "Level", "Health", "Front", "Back", "Weapons", "Spirit".
class CharacterUI : public Component {
public:
    std::string receiveDamageAnim = "portraitHurt";
    std::string victoryAnim = "portraitVictory";
    std::string defeatAnim = "portraitDefeat";
    std::string idleAnim = "portraitIdle";
    float frontAnimationSpeed = 0.3f;
    float backAnimationSpeed = 0.5f;
    float delayBeforeBackSlider = 0.5f;
    float healthPercentToBeHurted = 0.25f;
    float healthPercentToBeHealthed = 0.5f;
    // The skeleton of each species, by species index, as the stage names them.
    std::string skeletons;
    // 1 when the portrait looks right (the left side), -1 when it looks left.
    float portraitFacing = 1;

    std::string idUser;
    float currentHealth = 0;
    float maxHealth = 0;
    int spiritAttacks = 0;

    // Shows a fighter of the record before playback: look, name, level, full health and loadout.
    void Preview(const FighterData& playerInfo, const std::string& speciesSkeletons, const Spirits& spirits);
    void InitCharacterUI(const FighterData& playerInfo, int maxHP);
    // Sets up from the stage fighter and follows it until the fight is over.
    void Follow(CharacterBehaviour& fighter, const FighterData& playerInfo, CombatVisualizer& visualizer);

    bool LoseLife(int newHealth);
    bool GainLife(int newHealth);
    void UpdateSpiritCounter(int num);
    void UpdateHealthUI(int newHealth);
    void UpdateWeapons(int index, int state);
    void SetHurtedSkin(bool isHurted);

    void PlayAnimation(const std::string& animationName, bool loop);
    void PlayIdle();
    void PlayReceiveDamage() { PlayAnimation(receiveDamageAnim, false); }
    void PlayVictory() { PlayAnimation(victoryAnim, true); }
    void PlayDefeat() { PlayAnimation(defeatAnim, true); }

    // What the panel shows, for checks.
    float FrontAmount();
    float BackAmount();
    std::string HealthText();

    static void Describe(Type<CharacterUI>& type);

protected:
    void Awake() override;

private:
    void AnimateHealthBar(float newHealth);
    void ShowHealth(float shown);
    void ShowLook(const FighterData& playerInfo);
    void ShowLoadout(const FighterData& playerInfo);
    void PackLoadout(int weapons);
    template <class T>
    T* Part(const char* name);

    SkeletonGraphic* skeletonGraphic_ = nullptr;
    CharacterLookController characterLookController_;
    float shownHealth_ = 0;
    // Where the scene puts the spirit's counter and the skill, before a loadout moves them.
    std::array<std::optional<float>, 2> loadoutHome_;
    Connections connections_;
};

}  // namespace vashtel
