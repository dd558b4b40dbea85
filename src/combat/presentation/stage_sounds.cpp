/*
 * Chooses the sound for each moment of a fight from the fighter's species, class and weapon in
 * use, and hands it to the audio manager. The Play helper is the way out for all of them, so the
 * choosing methods need not check for a missing manager or a blank sound. Steps and cries go by
 * species index, while blows, misses, blocks, draws and disarms go by the material of the current
 * weapon item, read anew on each call.
 */
#include "backend/catalogs/catalogs.h"
#include "combat/presentation/stage_fighter.h"
#include "foundation/audio/audio_manager.h"

namespace vashtel {

namespace {

// BLANK and an absent audio manager both end in silence, so callers may pass on whatever they have
// chosen.
void Play(SoundType sound, bool random = false) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio || sound == SoundType::BLANK) return;
    if (random) {
        audio->PlayRandomSound(sound);
    } else {
        audio->PlaySound(sound);
    }
}

// Bare hands give None, not Knuckles; GetBlockSound depends on the difference, as the two have
// separate rows and columns.
WeaponMaterialType MaterialOf(const WeaponItem* item) { return item ? item->materialType : WeaponMaterialType::None; }

// The species' own steps and cries, by species index.
constexpr SoundType kWalks[] = {SoundType::WalkingBull,  SoundType::WalkingGorilla,  SoundType::WalkingCrocodile,
                                SoundType::WalkingHuman, SoundType::WalkingRobot,    SoundType::WalkingAlbatross,
                                SoundType::WalkingGecko, SoundType::WalkingRedPanda, SoundType::WalkingNimix};
constexpr SoundType kRuns[] = {SoundType::RunningBull,  SoundType::RunningGorilla,  SoundType::RunningCrocodile,
                               SoundType::RunningHuman, SoundType::RunningRobot,    SoundType::RunningAlbatross,
                               SoundType::RunningGecko, SoundType::RunningRedPanda, SoundType::RunningNimix};
constexpr SoundType kHurts[] = {SoundType::HurtBull,  SoundType::HurtGorilla,  SoundType::HurtCrocodile,
                                SoundType::HurtHuman, SoundType::HurtRobot,    SoundType::HurtAlbatross,
                                SoundType::HurtGecko, SoundType::HurtRedPanda, SoundType::HurtNimix};

// The bound comes from kHurts but also guards the indexes into kWalks and kRuns, so a species
// added to one table must be added to all three at the same place. With nine entries, 0 to 8 pass.
bool KnownSpecie(int specie) { return specie >= 0 && specie < static_cast<int>(std::size(kHurts)); }

}  // namespace

SoundType CharacterBehaviour::GetImpactSound(bool critical) const {
    const WeaponItem* item = CurrentWeaponItem();
    if (!item) return critical ? SoundType::CriticalKnuckles : SoundType::ImpactKnuckles;
    switch (item->materialType) {
        case WeaponMaterialType::Wood: return critical ? SoundType::CriticalWood : SoundType::ImpactWood;
        case WeaponMaterialType::Knuckles:
        case WeaponMaterialType::None: return SoundType::ImpactKnuckles;
        case WeaponMaterialType::Metal: break;
    }
    // Metal is split further by how the weapon is wielded: a critical hit with a metal Spear gives
    // CriticalKnife, one with animation type None gives CriticalMetal, and a Blade falls to the
    // default, CriticalMetalBlade.
    switch (item->animationType) {
        case WeaponAnimationType::Knife:
        case WeaponAnimationType::Spear: return critical ? SoundType::CriticalKnife : SoundType::KnifeImpact;
        case WeaponAnimationType::None: return critical ? SoundType::CriticalMetal : SoundType::ImpactMetal;
        default: return critical ? SoundType::CriticalMetalBlade : SoundType::BladeImpact;
    }
}

void CharacterBehaviour::PlayAttackSound(bool isCriticalHit) { Play(GetImpactSound(isCriticalHit)); }

// The species' cry wins over the class's and is played through the random variant; the class is
// consulted only when the species index is outside the table.
void CharacterBehaviour::PlayHurtSound() {
    if (KnownSpecie(specie)) {
        Play(kHurts[specie], true);
        return;
    }
    switch (characterType) {
        case ClassType::Raider:
        case ClassType::Strategist: Play(SoundType::HurtM); break;
        case ClassType::Sprinter: Play(SoundType::HurtS); break;
        case ClassType::Bulwark: Play(SoundType::Hurt); break;
        // Any other class stays silent.
        default: break;
    }
}

void CharacterBehaviour::PlayMissSound() {
    switch (MaterialOf(CurrentWeaponItem())) {
        case WeaponMaterialType::Metal: Play(SoundType::MissMetal); break;
        case WeaponMaterialType::Wood: Play(SoundType::MissWood); break;
        // Covers both empty hands and a weapon of knuckle material.
        default: Play(SoundType::MissKnuckles); break;
    }
}

// Call it while CurrentWeaponItem still returns the weapon being lost; once that is null, nothing
// plays. Any material other than metal sounds like wood.
void CharacterBehaviour::PlayDisarmSound(bool isBroken) {
    if (!CurrentWeaponItem()) return;
    const bool metal = MaterialOf(CurrentWeaponItem()) == WeaponMaterialType::Metal;
    if (isBroken) {
        Play(metal ? SoundType::BreakWeaponMetal : SoundType::BreakWeaponWood);
    } else {
        Play(metal ? SoundType::DisarmMetal : SoundType::DisarmWood);
    }
}

void CharacterBehaviour::PlayDrawSound() {
    const WeaponItem* item = CurrentWeaponItem();
    if (!item) return;
    const bool metal = item->materialType == WeaponMaterialType::Metal;
    switch (item->animationType) {
        case WeaponAnimationType::Blade:
        case WeaponAnimationType::TwoHandedBlade:
        case WeaponAnimationType::Pointy: Play(metal ? SoundType::BladeDraw : SoundType::DrawWeaponWood); break;
        // A knife has one draw sound whatever its material; the other types choose between metal
        // and wood.
        case WeaponAnimationType::Knife: Play(SoundType::KnifeDraw); break;
        default: Play(metal ? SoundType::DrawWeaponMetal : SoundType::DrawWeaponWood); break;
    }
}

void CharacterBehaviour::PlaySkillSound(SoundType sound) { Play(sound); }
void CharacterBehaviour::PlayEarlyHitSound() { Play(SoundType::EarlyHit); }

// Unlike PlayHurtSound, there is no fallback by class: a species outside the tables walks and runs
// silently.
void CharacterBehaviour::PlayStepSound(bool running) {
    if (KnownSpecie(specie)) Play(running ? kRuns[specie] : kWalks[specie], true);
}

void CharacterBehaviour::OnBlockAnimation(const WeaponItem* attackerWeapon) {
    const WeaponItem* blade = attackerWeapon;
    // Only a weapon in the hand sparks, on the weapon; bare hands block quietly.
    if (WeaponInstance* weapon = HandWeapon()) weapon->PlayBlock();
    // An unarmed attacker is passed as Knuckles to reach the second row of the block table.
    // Against a metal blocker that gives BlockKnucklesWithMetal, where None would give
    // BlockKnucklesWithKnuckles.
    PlayBlockSound(blade ? blade->materialType : WeaponMaterialType::Knuckles);
}

SoundType CharacterBehaviour::GetBlockSound(WeaponMaterialType materialWeaponAttacker) const {
    // Rows: the attacker's material; columns: the blocker's (none, knuckles, metal, wood).
    static constexpr SoundType kBlocks[4][4] = {
        {SoundType::BlockKnucklesWithKnuckles, SoundType::BlockKnucklesWithKnuckles,
         SoundType::BlockKnucklesWithKnuckles, SoundType::BlockKnucklesWithKnuckles},
        {SoundType::BlockKnucklesWithKnuckles, SoundType::BlockKnucklesWithKnuckles, SoundType::BlockKnucklesWithMetal,
         SoundType::BlockKnucklesWithWood},
        {SoundType::BlockKnucklesWithKnuckles, SoundType::BlockMetalWithKnuckles, SoundType::BlockMetalWithMetal,
         SoundType::BlockMetalWithWood},
        {SoundType::BlockKnucklesWithKnuckles, SoundType::BlockWoodWithKnuckles, SoundType::BlockWoodWithMetal,
         SoundType::BlockWoodWithWood}};
    // The materials serve as indexes, so their enum values must keep the order of the table. A
    // metal attacker (2) against a wooden blocker (3) reads BlockMetalWithWood; a blocker without
    // a weapon reads column 0, which is BlockKnucklesWithKnuckles in every row.
    const int attacker = static_cast<int>(materialWeaponAttacker);
    if (attacker < 0 || attacker > 3) return SoundType::BlockKnucklesWithKnuckles;
    return kBlocks[attacker][static_cast<int>(MaterialOf(CurrentWeaponItem()))];
}

void CharacterBehaviour::PlayBlockSound(WeaponMaterialType materialWeaponAttacker) {
    Play(GetBlockSound(materialWeaponAttacker));
}

}  // namespace vashtel
