#pragma once

#include "backend/records/combat_record.h"
#include "backend/records/enums.h"
#include "platform/core/handle.h"
#include "platform/core/type.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace vashtel {

// The skill ids; the member name is the id that records and fighters carry. Haki, Tamer and
// ParalysisBlow are valid ids that no skill stands behind.
enum class SkillEnum : int {
    None = 0,
    Haki = 1,
    Sturdiness,
    KeenEye,
    Beverage,
    IronFist,
    Tamer,
    Recycling,
    ParalysisBlow,
    GoodMaterials,
    Theft,
    Berserker,
    Ironclad,
    PerfectGuard,
    HeavyLoad,
    Hardening,
    Sharpening,
    StrongArms,
    SecurePosition,
    DeftHands,
    Plea,
    AstralPower,
    Contundence,
    Incisive,
    Meditation,
    ThickSkin,
    Confusion,
    EnergyDrink,
    ExtraGrip,
    FirmBlock,
    Pumping,
    ActionReaction,
    Analysis,
    InnerStrength,
    Compensation,
    PerfectLunge,
    Swordsman,
    LightFeet,
    WeaponCoating,
    Instinct,
    ExposedSpell,
    SlowSpell,
    TurbulenceArea,
    DesperateSummon,
    NewToy,
    Shattering,
    Limit,
    Gift,
    TreacherousBlow,
    ParalyzingShadow,
    BrutalOnslaught,
};
inline constexpr int SkillEnumCount = 51;

std::string_view SkillName(SkillEnum skill);
// The skill of an id, or None.
SkillEnum SkillFromName(std::string_view id);
// Whether a skill stands behind the id (47 of the 50 have one).
bool HasSkill(SkillEnum skill);

enum class SkillUseType : int { Limited = 0, Permanent = 1 };
// The moment of a skill node, and the place of the record where its use is written.
enum class SkillActivationType : int { PreSkill = 0, TurnSkill = 1, HitSkill = 2, CounterSkill = 3, EarlyHitSkill = 4 };
enum class SkillClass : int { General = 0, Sprinter = 1, Bulwark = 2, Raider = 3, Strategist = 4 };

class SkillBehavior;

// What one skill display is about: who shows it, on whom, and in which turn.
struct SkillVisualizationParams {
    Handle<Trackable> Executor;
    Handle<Trackable> Receiver;
    const SerializedTurn* Turn = nullptr;
};

// The combat stage as skills see it: the stage fighters implement it, so that the engine never draws.
class SkillStage {
public:
    virtual ~SkillStage() = default;
    // The standard display: the skill's animation and effects, for its display time.
    virtual void ShowSkill(const SkillBehavior& skill, const SkillVisualizationParams& params) = 0;
};

// A skill's asset: its tuning values (described, so that the registry may set them) and its display.
// Each fighter works on its own clone during a fight.
class SkillBehavior : public Trackable {
public:
    bool HasVisualEffect = true;
    float TimeVisualEffect = 1.0f;
    std::string animation;

    virtual SkillEnum Skill() const = 0;
    virtual std::unique_ptr<SkillBehavior> Clone() const = 0;
    // Shows the skill through the stage; skills with their own steps on the stage override it.
    virtual void ShowSkillOnCombat(SkillStage& stage, const SkillVisualizationParams& params) const {
        stage.ShowSkill(*this, params);
    }
    // Called by the stage when the executor's animation reaches its apply event.
    virtual void Apply() {}

    static void Describe(Type<SkillBehavior>& type) {
        type.Property("HasVisualEffect", &SkillBehavior::HasVisualEffect)
            .Property("TimeVisualEffect", &SkillBehavior::TimeVisualEffect)
            .Property("animation", &SkillBehavior::animation);
    }
};

// The base of each skill's asset class, which gives it its id and its clone.
template <class Derived, SkillEnum Id>
class SkillAsset : public SkillBehavior {
public:
    static constexpr SkillEnum kSkill = Id;
    SkillEnum Skill() const override { return Id; }
    std::unique_ptr<SkillBehavior> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// A skill as the registry holds it, and as each fighter holds its private copy during a fight.
struct SkillData {
    SkillEnum skillEnum = SkillEnum::None;
    SkillUseType skillType = SkillUseType::Limited;
    SkillClass skillClass = SkillClass::General;
    Rarity skillRarity = Rarity::Common;
    int uses = 0;
    bool isActive = false;
    std::shared_ptr<SkillPayload> skillPayload = std::make_shared<SkillPayload>();
    std::unique_ptr<SkillBehavior> skillBehavior;

    SkillData() = default;
    // A copy owns a fresh payload and a clone of the asset, and starts inactive.
    SkillData(const SkillData& other);
    SkillData& operator=(const SkillData&) = delete;
    SkillData(SkillData&&) = default;
    SkillData& operator=(SkillData&&) = default;

    std::string_view skillID() const { return SkillName(skillEnum); }
    std::string skillNameKey() const { return "Skill_" + std::string(skillID()); }
    std::string skillDescriptionKey() const { return skillNameKey() + "_Desc"; }
};

}  // namespace vashtel

namespace vashtel {

// Content writes a moment by its name ("TurnSkill") or number.
template <>
struct ValueTraits<SkillActivationType> {
    static constexpr ValueKind kind = ValueKind::Int;
    static Value To(SkillActivationType v) { return static_cast<std::int64_t>(v); }
    static bool From(const Value& value, SkillActivationType& out) {
        int number = 0;
        if (!ValueTraits<int>::From(value, number) || number < 0 || number > 4) return false;
        out = static_cast<SkillActivationType>(number);
        return true;
    }
    static bool Parse(std::string_view text, SkillActivationType& out) {
        static constexpr std::string_view kNames[] = {"PreSkill", "TurnSkill", "HitSkill", "CounterSkill",
                                                      "EarlyHitSkill"};
        for (int i = 0; i < 5; ++i) {
            if (text == kNames[i]) return out = static_cast<SkillActivationType>(i), true;
        }
        int number = 0;
        return ParseNumber(text, number) && From(static_cast<std::int64_t>(number), out);
    }
};

}  // namespace vashtel
