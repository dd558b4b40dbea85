#pragma once

#include "backend/settings/settings.h"
#include "combat/engine/combat_tables.h"
#include "combat/engine/skill_manager.h"
#include "combat/presentation/combat_text.h"
#include "combat/presentation/combat_visualizer.h"
#include "combat/presentation/stage_effects.h"
#include "figures/character_look.h"
#include "platform/scene/component.h"
#include "platform/scene/content_loader.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace vashtel {

class Object;
class SkeletonAnimation;
class SpriteRenderer;
class TextRenderer;

// The combat stage of a scene: it plays a record with the visualizer and shows each stage fighter
// through the scene's objects: the figure (Fighter1, Fighter2) where the fighter stands and facing
// its opponent, and the HUD of each side (Hud1, Hud2: Name, Health, Fill, Weapons, Spirit), the last
// lines of the log (Log), the winner (Result) and each side's spirit (Spirit1, Spirit2). The camera (Camera) follows
// the fight and shakes on blows; heavy blows freeze the game for a moment.
class CombatStage : public Component {
public:
    // The skeleton of each species, by species index.
    std::string skeletons = "bull,gorilla,crocodile,human,robot,albatross,gecko,red-panda,nimix";
    float home = 3.4f;
    float figureScale = 0.006f;
    // The chosen combat speed, and how far the camera follows the fighters to either side.
    float speed = 1;
    float moveDistance = 2;
    // Whether the fighters run in from outside the stage as the fight begins; a scene whose own
    // opening has brought them in has them stand on their places from the start.
    bool entrance = true;

    // Checks and plays a record; a record that cannot be played, or stops on its way, is refused with
    // its reason.
    void Play(std::shared_ptr<BattleNetworkResult> battle);
    // Puts a fighter of a species on one of the stage's fighter objects (Fighter1, Fighter2): the
    // species' skeleton and look. Returns the stage fighter standing there, or none for an object
    // that is no fighter's or a species the stage cannot show.
    CharacterBehaviour* InstantiateCharacter(int speciesIndex, Object& parent);
    Signal<const std::string&> OnRefused;
    CombatVisualizer* Visualizer() const { return visualizer_.get(); }
    const CombatTables& Tables() const { return *tables_; }
    const SkillManager& Skills() const { return *skills_; }

    // The floating numbers and words over the fighters, the camera's lean and its shakes: the stage
    // owns them, and makes them the ones that the fighters and the playback reach as it wakes.
    CombatText& Texts() { return combatText_; }
    CameraController& Camera() { return visualizer_->Camera(); }
    CameraShake& Shake() { return shake_; }

    static void Describe(Type<CombatStage>& type);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Side {
        CharacterBehaviour fighter;
        Object* object = nullptr;
        SkeletonAnimation* figure = nullptr;
        TextRenderer* name = nullptr;
        TextRenderer* health = nullptr;
        TextRenderer* weapons = nullptr;
        TextRenderer* spirit = nullptr;
        SpriteRenderer* fill = nullptr;
        // The HUD object, when it rides with the camera, and where the scene puts it.
        Object* hud = nullptr;
        float hudX = 0;
        float floor = 0;
        float scale = 1;
        Object* weapon = nullptr;
        SpriteRenderer* weaponSprite = nullptr;
        std::string shownWeapon;
        std::string shownAnimation;
        // The gait being shown and the speed of the floor under its planted foot.
        std::string gait;
        float gaitSpeed = 0;
        int shownHealth = -1;
        // The spirit, shown where its stage spirit stands, and the shot of a ranged one.
        Object* spiritObject = nullptr;
        SkeletonAnimation* spiritFigure = nullptr;
        std::string shownSpiritAnimation;
        float spiritScale = 1;
        Object* shot = nullptr;
        Object* dust = nullptr;
        int sortingOrder = 0;
        CharacterLookController look;
        // The species the figure wears, once one has been put there.
        int species = -1;
        bool shownHurt = false;
        Connections connections;
    };
    void Bind(Side& side, int index);
    void Show(Side& side);
    void ShowWeapons(Side& side);
    void ShowWeaponInHand(Side& side);
    void ShowSpirit(Side& side);
    void ShowCue(Side& side, const StageCue& cue);
    // The world's point of a place on the stage (along the floor, and above it).
    Vec2 StageToWorld(const Side& side, Vec2 at) const;
    // Plays an effect at a point for its life; with an object to stay with, the effect keeps its place
    // beside that object, moving as it moves, while the object is shown.
    void Spawn(const std::string& effect, Vec2 at, float life, const TemplateParameters& parameters = {},
               Object* with = nullptr);
    void FitHuds();
    void Fly(float dt);

    // A lost weapon on its way: up from the hand, spinning, and back down as it fades.
    struct Flight {
        Object* object = nullptr;
        SpriteRenderer* sprite = nullptr;
        Vec2 start{0, 0};
        float rotation = 0;
        std::shared_ptr<const WeaponInstance> weapon;
    };
    std::vector<Flight> flights_;
    // Effects made for a moment, removed after their life, and what each stays with, if anything.
    struct Passing {
        Object* object = nullptr;
        float life = 0;
        Handle<Object> with;
        // The effect's place from the object it stays with.
        Vec2 offset{0, 0};
    };
    std::vector<Passing> passing_;
    float spiritBob_ = 0;
    std::unique_ptr<CombatTables> tables_;
    std::unique_ptr<SkillManager> skills_;
    SkillEffects skillEffects_;
    std::unique_ptr<CombatVisualizer> visualizer_;
    std::array<Side, 2> sides_;
    Object* camera_ = nullptr;
    Vec2 cameraHome_{0, 0};
    float cameraTilt_ = 0;
    float cameraX_ = 0;
    CameraShake shake_;
    CombatText combatText_;
    HitStop hitStop_;
    TextRenderer* log_ = nullptr;
    TextRenderer* result_ = nullptr;
    static constexpr float kNameWinnerAfter = 1.2f;
    // How far a HUD's bar and lines reach to either side of its place, with room to the screen's edge.
    static constexpr float kHudReach = 3.4f;
    float finishedFor_ = 0;
    std::size_t shownLines_ = 0;
    Connections connections_;
};

}  // namespace vashtel
