#include "combat/presentation/combat_scene_controller.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/models/scene_manager.h"
#include "backend/models/shared_models.h"
#include "backend/settings/settings.h"
#include "combat/presentation/character_ui.h"
#include "combat/presentation/combat_opening.h"
#include "combat/presentation/combat_stage.h"
#include "combat/presentation/stage_backdrop.h"
#include "foundation/overlays/message_box.h"
#include "foundation/overlays/panels.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace vashtel {

namespace {

int SpeciesCount(const CombatStage& stage) { return static_cast<int>(std::ranges::count(stage.skeletons, ',')) + 1; }

// Why a record cannot be shown on this stage, or nothing when it can.
std::optional<std::string> Check(const std::shared_ptr<BattleNetworkResult>& battle, const CombatStage& stage) {
    if (!battle) return "there is no fight to show";
    return CombatVisualizer::Validate(*battle, stage.Tables(), stage.Skills(), SpeciesCount(stage));
}

// A combat scene opened straight from a test or a stored fight finds the catalogs loaded.
void EnsureCatalogs() {
    if (CharacterManager::Instance().Data().leagueIcons.empty()) LoadCatalogs(Content::Path("catalogs"));
}

// Both scenes tell the player the same way, and lead on once the box is closed.
void TellUnreadable(Scenes next, const char* body) {
    MessageBox::ShowAccept("MSG_Error", body, "UI_General_Accept", [next] { SceneManager::LoadGameScene(next); });
}

// The combat log's panels show the two fighters of the fight being played.
void ShowInLog(const BattleNetworkResult& battle) {
    auto& first = LogFighter1Data::Instance();
    static_cast<FighterData&>(first) = *battle.Result->f1;
    first.Raise();
    auto& second = LogFighter2Data::Instance();
    static_cast<FighterData&>(second) = *battle.Result->f2;
    second.Raise();
}

// Gives each side's HUD its stage fighter once playback has set them up.
void FollowFighters(Object* hud1, Object* hud2, CombatVisualizer& visualizer, const BattleNetworkResult& battle) {
    auto follow = [&](Object* hud, CharacterBehaviour* fighter, const FighterData& data) {
        CharacterUI* ui = hud ? hud->GetComponent<CharacterUI>() : nullptr;
        if (ui && fighter) ui->Follow(*fighter, data, visualizer);
    };
    follow(hud1, visualizer.Char1(), *battle.Result->f1);
    follow(hud2, visualizer.Char2(), *battle.Result->f2);
}

}  // namespace

Object* GameManager::Named(const std::string& name) const {
    return name.empty() ? nullptr : GetObject().Top().FindDeep(name);
}

void GameManager::Describe(Type<GameManager>& type) {
    type.Property("myCharacterConfetty", &GameManager::myCharacterConfetty)
        .Property("enemyConfetty", &GameManager::enemyConfetty)
        .Property("myCharacterUI", &GameManager::myCharacterUI)
        .Property("enemyCharacterUI", &GameManager::enemyCharacterUI)
        .Property("combatOpening", &GameManager::combatOpening)
        .Property("background", &GameManager::background)
        .Property("leagueBackground", &GameManager::leagueBackground)
        .Property("myCharacterContainer", &GameManager::myCharacterContainer)
        .Property("enemyContainer", &GameManager::enemyContainer)
        .Method("ChangeSpeed", &GameManager::ChangeSpeed);
}

void GameManager::Awake() {
    instance_ = Handle<GameManager>(this);
    if (auto* audio = AudioManager::Instance()) audio->Reset();
    stage_ = GetObject().GetComponent<CombatStage>();
    EnsureCatalogs();
}

void GameManager::Start() {
    // The interface is built after the stage, so its objects are looked up once the scene stands.
    Object* opening = Named(combatOpening);
    opening_ = opening ? opening->GetComponent<UICombatOpening>() : nullptr;
    if (opening_) {
        opening_->OnLoadSceneCallback = [] {
            if (UISceneTransition::Exists()) UISceneTransition::Instance().Hide();
        };
        opening_->OnFinishCallback = [this] { StartBattle(); };
    }
    for (const std::string* name : {&myCharacterConfetty, &enemyConfetty}) {
        if (Object* confetti = Named(*name)) confetti->SetActive(false);
    }
    battle_ = BattleNetworkResult::lastBattle;
    if (!stage_) {
        Refuse("the scene has no combat stage");
        return;
    }
    if (auto reason = Check(battle_, *stage_)) {
        Refuse(*reason);
        return;
    }
    LoadCharacters();
    SetBackground();
    connections_ += stage_->OnRefused.Connect([this](const std::string& reason) { Refuse(reason); });
    if (opening_) {
        opening_->Show();
    } else {
        StartBattle();
    }
}

void GameManager::LoadCharacters() {
    ShowInLog(*battle_);
    // The stage builds both figures from the record when playback starts; the HUDs show the record now,
    // so the opening never uncovers an empty panel.
    for (int side = 0; side < 2; ++side) {
        Object* hud = Named(side == 0 ? myCharacterUI : enemyCharacterUI);
        CharacterUI* ui = hud ? hud->GetComponent<CharacterUI>() : nullptr;
        const auto& fighter = side == 0 ? battle_->Result->f1 : battle_->Result->f2;
        if (ui) ui->Preview(*fighter, stage_->skeletons, stage_->Tables().spirits);
    }
    myCharacter = InstantiateCharacter(battle_->Result->f1->CharacterData.SpecieIdx, Named(myCharacterContainer));
    if (myCharacter) myCharacter->LocalDirecction = 1;
    enemyCharacter = InstantiateCharacter(battle_->Result->f2->CharacterData.SpecieIdx, Named(enemyContainer));
    if (enemyCharacter) enemyCharacter->LocalDirecction = -1;
}

CharacterBehaviour* GameManager::InstantiateCharacter(int speciesIndex, Object* parent) {
    return stage_ && parent ? stage_->InstantiateCharacter(speciesIndex, *parent) : nullptr;
}

void GameManager::SetBackground() {
    const bool league = battle_->GameMode == GameMode::LeagueMatch;
    ShowBackdrop(league);
    if (auto* audio = AudioManager::Instance()) {
        if (league) {
            audio->PlayBattleLeagueMusic();
        } else {
            audio->PlayBattleMusic();
        }
    }
}

void GameManager::ShowBackdrop(bool league) {
    if (auto* backdrops = CombatBackgroundManager::Instance()) {
        backdrops->SetBackground(league);
        return;
    }
    if (Object* quick = Named(background)) quick->SetActive(!league);
    if (Object* leagueBack = Named(leagueBackground)) leagueBack->SetActive(league);
}

void GameManager::StartBattle() {
    if (!stage_ || refused_ || started_) return;
    started_ = true;
    stage_->Play(battle_);
    CombatVisualizer* visualizer = stage_->Visualizer();
    if (refused_ || !visualizer || !visualizer->Char1()) return;
    myCharacter = visualizer->Char1();
    enemyCharacter = visualizer->Char2();
    FollowFighters(Named(myCharacterUI), Named(enemyCharacterUI), *visualizer, *battle_);
    connections_ +=
        visualizer->OnFinishBattle.Connect([this](const std::string& winner) { InstanceOnFinishBattle(winner); });
    ResumeSpeed();
}

float GameManager::TimeScale() const { return stage_ ? stage_->speed : 1; }

void GameManager::SetTimeScale(float scale) {
    // The stage owns the engine's time scale while a fight plays (its freezes on heavy blows work
    // through it), so the controller sets the speed the stage plays at.
    if (stage_) stage_->speed = std::max(0.0f, scale);
}

void GameManager::ResumeSpeed() { SetTimeScale(Settings::Instance().GameSpeed() + kSpeedOffset); }

float GameManager::NextSpeed(float speed) {
    const float next = speed + 0.5f;
    return next > 2 ? 1 : next;
}

void GameManager::ChangeSpeed() {
    Settings& settings = Settings::Instance();
    settings.GameSpeed(NextSpeed(settings.GameSpeed()));
    ResumeSpeed();
}

void GameManager::InstanceOnFinishBattle(const std::string& winnerId) {
    finished_ = true;
    Engine::SetTimeScale(1);
    if (auto* audio = AudioManager::Instance()) audio->Reset();
    const bool mine = myCharacter && myCharacter->objectId == winnerId;
    if (Object* confetti = Named(myCharacterConfetty)) confetti->SetActive(mine);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundType::Victory);
    if (Object* confetti = Named(enemyConfetty)) confetti->SetActive(!mine);
    connections_.Clear();
}

void GameManager::Refuse(const std::string& reason) {
    if (refused_) return;
    refused_ = true;
    Log::Error("[ZVQ] The fight cannot be shown: {}", reason);
    // The box stands over the quiet temple, whatever mode the record names.
    ShowBackdrop(false);
    if (opening_) opening_->Hide();
    if (UISceneTransition::Exists()) UISceneTransition::Instance().Hide();
    OnRefused.Emit(reason);
    TellUnreadable(Scenes::SC_Lobby, "Combat_Unreadable");
}

void GameManager::OnDestroy() {
    connections_.Clear();
    BattleNetworkResult::lastBattle = nullptr;
    Engine::SetTimeScale(1);
    if (auto* audio = AudioManager::Instance()) audio->Reset();
}

void OnboardingCombatManager::Describe(Type<OnboardingCombatManager>& type) {
    type.Property("DialoguePanelSecond", &OnboardingCombatManager::DialoguePanelSecond)
        .Property("record", &OnboardingCombatManager::record)
        .Property("myCharacterUI", &OnboardingCombatManager::myCharacterUI)
        .Property("enemyCharacterUI", &OnboardingCombatManager::enemyCharacterUI)
        .Property("myCharacterContainer", &OnboardingCombatManager::myCharacterContainer)
        .Property("enemyCharacterContainer", &OnboardingCombatManager::enemyCharacterContainer)
        .Property("opening", &OnboardingCombatManager::opening);
}

int OnboardingCombatManager::SpeciesOfClass(int classType) {
    switch (classType) {
        case 0: return 0;
        case 3: return 6;
        default: return 3;
    }
}

void OnboardingCombatManager::Awake() {
    instance_ = Handle<OnboardingCombatManager>(this);
    stage_ = GetObject().GetComponent<CombatStage>();
    EnsureCatalogs();
    if (auto* audio = AudioManager::Instance()) audio->PlayBattleMusic();
}

void OnboardingCombatManager::Start() {
    if (Object* dialogue = GetObject().Top().FindDeep(DialoguePanelSecond)) dialogue->SetActive(false);
    // The first fight is always a quick one, in the temple.
    if (Object* league = GetObject().Top().FindDeep("LeagueBackground")) league->SetActive(false);
    static_cast<void>(Begin());
}

Task<> OnboardingCombatManager::Begin() {
    // A member coroutine: it ends with the scene if the scene closes while it waits.
    co_await CloudFunctions::WaitUntilInitializationComplete();
    std::shared_ptr<BattleNetworkResult> battle;
    std::optional<std::string> reason;
    if (!stage_) {
        reason = "the scene has no combat stage";
    } else if (!Content::Exists(record)) {
        reason = "the record " + record + " is missing";
    } else {
        try {
            battle = BattleNetworkResult::Parse(Content::ReadText(record));
        } catch (const std::exception& error) {
            reason = error.what();
        }
        if (!reason && battle && battle->Result && battle->Result->f1 && battle->Result->f2) LoadCharacters(*battle);
        if (!reason) reason = Check(battle, *stage_);
    }
    if (reason) {
        // A new player has no fighter yet: the way on is the creation of the first one.
        Log::Error("[ZVQ] The first fight cannot be shown: {}", *reason);
        TellUnreadable(Scenes::SC_Creation, "Combat_UnreadableFirst");
        co_return;
    }
    // Under the opening the stage's fighters wait outside the view, so that only the opening's own
    // figures show; once it begins to fade they stand on their places and the fight begins there.
    if (OpeningShows()) {
        stage_->entrance = false;
        for (double waited = 0; OpeningShows() && waited < kOpeningWait; waited += Engine::DeltaTime())
            co_await NextFrame();
    }
    stage_->Play(battle);
    CombatVisualizer* visualizer = stage_->Visualizer();
    if (!visualizer || !visualizer->Char1()) co_return;
    Object& root = GetObject().Top();
    FollowFighters(root.FindDeep(myCharacterUI), root.FindDeep(enemyCharacterUI), *visualizer, *battle);
    connections_ += visualizer->OnFinishBattle.Connect([this](const std::string& winner) { OnFinishCombat(winner); });
    stage_->speed = kTimeScale;
}

bool OnboardingCombatManager::OpeningShows() const {
    Object* shown = opening.empty() ? nullptr : GetObject().Top().FindDeep(opening);
    if (!shown || !shown->IsActiveInHierarchy()) return false;
    // The opening turns its input off as it begins to fade.
    const auto* group = shown->GetComponent<CanvasGroup>();
    return !group || (group->blocksRaycasts && group->alpha > 0);
}

void OnboardingCombatManager::LoadCharacters(BattleNetworkResult& battle) {
    CharacterType1 = static_cast<int>(battle.Result->f1->CharacterData.ClassType);
    CharacterType2 = static_cast<int>(battle.Result->f2->CharacterData.ClassType);
    // The record's own species do not count here: each class has its face in the first fight.
    battle.Result->f1->CharacterData.SpecieIdx = SpeciesOfClass(CharacterType1);
    battle.Result->f2->CharacterData.SpecieIdx = SpeciesOfClass(CharacterType2);
    Object& root = GetObject().Top();
    myCharacter = InstantiateCharacter(battle.Result->f1->CharacterData.SpecieIdx, root.FindDeep(myCharacterContainer));
    if (myCharacter) myCharacter->LocalDirecction = 1;
    enemyCharacter =
        InstantiateCharacter(battle.Result->f2->CharacterData.SpecieIdx, root.FindDeep(enemyCharacterContainer));
    if (enemyCharacter) enemyCharacter->LocalDirecction = -1;
    for (int side = 0; side < 2; ++side) {
        Object* hud = root.FindDeep(side == 0 ? myCharacterUI : enemyCharacterUI);
        CharacterUI* ui = hud ? hud->GetComponent<CharacterUI>() : nullptr;
        if (ui)
            ui->Preview(side == 0 ? *battle.Result->f1 : *battle.Result->f2, stage_->skeletons,
                        stage_->Tables().spirits);
    }
}

CharacterBehaviour* OnboardingCombatManager::InstantiateCharacter(int speciesIndex, Object* parent) {
    return stage_ && parent ? stage_->InstantiateCharacter(speciesIndex, *parent) : nullptr;
}

void OnboardingCombatManager::OnFinishCombat(const std::string&) {
    finished_ = true;
    Engine::SetTimeScale(1);
    if (Object* dialogue = GetObject().Top().FindDeep(DialoguePanelSecond)) dialogue->SetActive(true);
}

void OnboardingCombatManager::OnDestroy() {
    connections_.Clear();
    Engine::SetTimeScale(1);
}

}  // namespace vashtel
