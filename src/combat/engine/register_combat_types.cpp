/*
 * Gathers the registration of the behaviour, skill, turn and hit types behind one call.
 */
#include "combat/engine/skill_manager.h"
#include "combat/engine/skills/skill_task.h"
#include "platform/behavior/basic_tasks.h"

namespace vashtel {

void RegisterSkillTasks() {
    RegisterWeaponSkills();
    RegisterFighterSkills();
    RegisterDefenderSkills();
    RegisterBoostSkills();
    RegisterWeaponTheftSkills();
    RegisterStrikeSkills();
    RegisterTimedSkills();
}

void RegisterCombatTypes() {
    // A local static is initialised once, even when threads race to it, so repeated calls do not
    // register the types again.
    static const bool registered = [] {
        RegisterBehaviorTypes();
        RegisterSkillAssets();
        RegisterTurnTasks();
        RegisterHitTasks();
        RegisterSkillTasks();
        return true;
    }();
    (void)registered;
}

}  // namespace vashtel
