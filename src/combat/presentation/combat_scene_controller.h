#pragma once

#include "backend/records/combat_record.h"
#include "foundation/audio/audio_manager.h"
#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

#include <memory>
#include <optional>
#include <string>

namespace vashtel {

class CharacterBehaviour;
class CharacterUI;
class CombatStage;
class UICombatOpening;

// The controller of the combat scene: it checks the last battle, sets backdrop and music by game
// mode, shows the versus opening, hands the record to the stage when the opening ends, keeps the
// chosen speed and shows the winner's confetti when playback ends. A record that cannot be shown
// gets a message and a way back instead of a stage that waits for ever. It sits on the object of
// the scene's combat stage; the other scene objects it uses are named by the fields below.
class GameManager : public Component {
public:
    static constexpr float kSpeedOffset = AudioManager::kSpeedOffset;
    // The controller of the open combat scene, or null.
    static GameManager* Instance() { return instance_.Get(); }

    // The stage's places of the two fighters.
    std::string myCharacterContainer = "Fighter1";
    std::string enemyContainer = "Fighter2";
    std::string myCharacterConfetty = "Confetti1";
    std::string enemyConfetty = "Confetti2";
    std::string myCharacterUI = "PlayerHud";
    std::string enemyCharacterUI = "OpponentHud";
    std::string combatOpening = "Opening";
    std::string background = "Background";
    std::string leagueBackground = "LeagueBackground";

    // The two stage fighters, once they are placed.
    CharacterBehaviour* myCharacter = nullptr;
    CharacterBehaviour* enemyCharacter = nullptr;

    void StartBattle();
    void ResumeSpeed();
    void StartSpeed() { ResumeSpeed(); }
    void ChangeSpeed();
    void InstanceOnFinishBattle(const std::string& winnerId);
    // The next step of the speed cycle 1, 1.5, 2 from any stored speed.
    static float NextSpeed(float speed);

    // The time scale playback runs at, whatever holds it: paused by the log, it is 0.
    float TimeScale() const;
    void SetTimeScale(float scale);

    CombatStage* Stage() const { return stage_; }
    bool IsFinished() const { return finished_; }
    // Raised with the reason when the record cannot be shown.
    Signal<const std::string&> OnRefused;

    static void Describe(Type<GameManager>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void LoadCharacters();
    // Puts a fighter of a species on the stage at a place of its own, or gives none.
    CharacterBehaviour* InstantiateCharacter(int speciesIndex, Object* parent);
    void SetBackground();
    // Shows one backdrop, through the scene's backdrops when it has them.
    void ShowBackdrop(bool league);
    // Shows the message and leads back to the lobby.
    void Refuse(const std::string& reason);
    Object* Named(const std::string& name) const;

    CombatStage* stage_ = nullptr;
    UICombatOpening* opening_ = nullptr;
    std::shared_ptr<BattleNetworkResult> battle_;
    Connections connections_;
    bool finished_ = false;
    bool refused_ = false;
    bool started_ = false;

private:
    static inline Handle<GameManager> instance_;
};

// The controller of the replay scene: all of the combat scene's controller; what differs (the
// settings button, the continue that leads home) is in the scene.
class ReplayCombatManager : public GameManager {
public:
    static void Describe(Type<ReplayCombatManager>&) {}
};

// The controller of the scripted first fight: it reads its record from the content, shows the
// fighters by class, plays at a fixed 2.3 and opens the second dialogue when the fight ends.
class OnboardingCombatManager : public Component {
public:
    static constexpr float kTimeScale = 2.3f;
    static OnboardingCombatManager* Instance() { return instance_.Get(); }

    // The object opened when the fight is over, and the record's file in the content.
    std::string DialoguePanelSecond = "DialoguePanelSecond";
    std::string record = "records/OnBoarding.json";
    std::string myCharacterContainer = "Fighter1";
    std::string myCharacterUI = "PlayerHud";
    std::string enemyCharacterContainer = "Fighter2";
    std::string enemyCharacterUI = "OpponentHud";
    // The scene's own opening over the stage, which brings the fighters in: the fight waits until it
    // leaves, at most kOpeningWait seconds, and the fighters then stand where it left them.
    std::string opening = "ExampleIntro";
    static constexpr double kOpeningWait = 10;
    CharacterBehaviour* myCharacter = nullptr;
    CharacterBehaviour* enemyCharacter = nullptr;
    int CharacterType1 = 0;
    int CharacterType2 = 0;

    // The species a class is shown as in this fight.
    static int SpeciesOfClass(int classType);
    void OnFinishCombat(const std::string& winnerId);
    bool IsFinished() const { return finished_; }

    static void Describe(Type<OnboardingCombatManager>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Task<> Begin();
    // Whether the opening is still over the stage: shown, and not yet fading away.
    bool OpeningShows() const;
    void LoadCharacters(BattleNetworkResult& battle);
    CharacterBehaviour* InstantiateCharacter(int speciesIndex, Object* parent);

    CombatStage* stage_ = nullptr;
    Connections connections_;
    bool finished_ = false;
    static inline Handle<OnboardingCombatManager> instance_;
};

}  // namespace vashtel
