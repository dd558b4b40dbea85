#include "combat/presentation/combat_stage.h"

#include "figures/gait.h"

#include "backend/catalogs/catalogs.h"
#include "backend/settings/settings.h"
#include "combat/presentation/stage_backdrop.h"
#include "platform/animation/bone_follower.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/culture.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/floating_number.h"
#include "platform/graphics/font.h"
#include "platform/graphics/scene_camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text_renderer.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vashtel {

namespace {

// Texts are laid out again whenever they are set, so the stage sets only those that changed.
void SetIfChanged(TextRenderer* text, const std::string& value) {
    if (text && text->Text() != value) text->SetText(value);
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
    return parts;
}

// Log lines carry colour markup; the stage's text shows them as they are.
std::string Tail(const std::vector<LogSingleton::Line>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) {
        if (!text.empty()) text += "\n";
        text += lines[i].text;
    }
    return text;
}

// Renders, while the scene loads, the glyphs that the stage's numbers, names and log lines use, so
// that no frame of the fight stops to render a glyph it meets for the first time.
void WarmGlyphs() {
    static const std::u32string kWords =
        U"0123456789+-!?¡¿/.,:'() abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZáàâçéèêíîñóôúü";
    // Numbers and words float in the display font, the log in the body font, the health in digits.
    const std::pair<const char*, std::u32string_view> kUses[] = {
        {"Lilita One", kWords}, {"Nunito 700", kWords}, {"Nunito 800", U"0123456789/ "}};
    for (const auto& [name, characters] : kUses) {
        const auto font = Fonts::TryFind(name);
        if (!font) continue;
        font->Prepare(font->Shape(characters));
    }
}
}  // namespace

void CombatStage::Describe(Type<CombatStage>& type) {
    type.Property("skeletons", &CombatStage::skeletons)
        .Property("home", &CombatStage::home)
        .Property("figureScale", &CombatStage::figureScale)
        .Property("speed", &CombatStage::speed)
        .Property("moveDistance", &CombatStage::moveDistance)
        .Property("entrance", &CombatStage::entrance);
}

void CombatStage::Awake() {
    RegisterCombatTypes();
    WarmGlyphs();
    if (WeaponManager::Instance().Data().GetAllWeapons().empty()) LoadCatalogs(Content::Path("catalogs"));
    tables_ = std::make_unique<CombatTables>(CombatTables::Load(Content::Path("tables")));
    skills_ = std::make_unique<SkillManager>();
    skills_->LoadFile(Content::Path("catalogs/skill_registry.json"));
    skillEffects_ =
        SkillEffects::Load(nlohmann::json::parse(Content::ReadText("catalogs/skill_registry.json"), nullptr, false),
                           "skill_registry.json");
    visualizer_ = std::make_unique<CombatVisualizer>(
        *tables_, *skills_, BehaviorTree::LoadText(Content::ReadText("trees/playback.xml"), "trees/playback.xml"));
    visualizer_->Log().translate = [](const std::string& key) {
        if (Localization::Has(key) || !key.starts_with("Skill_")) return Localization::Get(key);
        // A skill without a name in the texts shows its id as words: "PerfectLunge" as "Perfect Lunge".
        std::string words;
        for (const char c : key.substr(6)) {
            if (std::isupper(static_cast<unsigned char>(c)) && !words.empty()) words += ' ';
            words += c;
        }
        return words;
    };
    connections_ += visualizer_->OnFailure.Connect([this](const std::string& reason) { OnRefused.Emit(reason); });
    connections_ += visualizer_->OnDramaticEffect.Connect([](bool shown) {
        auto* backdrops = CombatBackgroundManager::Instance();
        if (!backdrops) return;
        if (shown) {
            backdrops->ShowDramaticEffect();
        } else {
            backdrops->HideDramaticEffect();
        }
    });
    for (int i = 0; i < 2; ++i) Bind(sides_[static_cast<std::size_t>(i)], i);
    // Numbers float a little over the chest and words higher, under the fighters' parent; the
    // fighters give their places along the floor and above it.
    combatText_.verticalOffset = 1.1f;
    combatText_.wordOffset = 0.9f;
    combatText_.parent = sides_[0].object ? sides_[0].object->Parent() : &GetObject();
    combatText_.stageToWorld = [this](Vec2 at) { return StageToWorld(sides_[0], at); };
    combatText_.Awake();
    shake_.Awake();
    CameraController& camera = visualizer_->Camera();
    camera.cameraShake = Handle<CameraShake>(shake_);
    camera.hitStop = Handle<HitStop>(hitStop_);
    camera.Awake();
    Object* root = &GetObject().Top();
    camera_ = root->FindDeep("Camera");
    if (camera_) {
        cameraHome_ = camera_->Position();
        cameraTilt_ = camera_->Local().rotation;
    }
    if (Object* log = root->FindDeep("Log")) log_ = log->GetComponent<TextRenderer>();
    if (Object* result = root->FindDeep("Result")) result_ = result->GetComponent<TextRenderer>();
}

void CombatStage::Bind(Side& side, int index) {
    Object* root = &GetObject().Top();
    const std::string n = std::to_string(index + 1);
    side.object = root->FindDeep("Fighter" + n);
    if (side.object) {
        side.figure = side.object->GetComponent<SkeletonAnimation>();
        side.floor = side.object->Position().y;
        side.scale = std::abs(side.object->Local().scale.x);
        if (side.figure) side.sortingOrder = side.figure->sortingOrder;
    }
    side.spiritObject = root->FindDeep("Spirit" + n);
    if (side.spiritObject) {
        side.spiritFigure = side.spiritObject->GetComponent<SkeletonAnimation>();
        side.spiritScale = std::abs(side.spiritObject->Local().scale.x);
        side.spiritObject->SetActive(false);
    }
    if (Object* hud = root->FindDeep("Hud" + n)) {
        side.hud = hud;
        side.hudX = hud->Position().x;
        auto text = [&](const char* name) -> TextRenderer* {
            Object* found = hud->Find(name);
            return found ? found->GetComponent<TextRenderer>() : nullptr;
        };
        side.name = text("Name");
        side.health = text("Health");
        side.weapons = text("Weapons");
        side.spirit = text("Spirit");
        if (Object* fill = hud->Find("Fill")) side.fill = fill->GetComponent<SpriteRenderer>();
    }
    if (side.object && side.figure) {
        // The weapon in hand follows the figure's weapon bone and draws just above the figure.
        side.weapon = &root->CreateChild("Weapon" + n);
        side.weaponSprite = &side.weapon->AddComponent<SpriteRenderer>();
        side.weaponSprite->sortingOrder = side.figure->sortingOrder + 1;
        side.weapon->AddComponent<BoneFollower>().SetBone(side.figure, "weapon");
        side.weapon->SetActive(false);
    }
    side.fighter.LocalDirecction = index == 0 ? 1 : -1;
    side.fighter.InitPos = index == 0 ? -home : home;
    // Fighters run in from outside the stage.
    side.fighter.CurrentPos = side.fighter.InitPos * 4;
}

void CombatStage::Play(std::shared_ptr<BattleNetworkResult> battle) {
    const auto names = Split(skeletons);
    visualizer_->speciesCount = static_cast<int>(names.size());
    visualizer_->Camera().moveDistance = moveDistance;
    if (!battle || CombatVisualizer::Validate(*battle, *tables_, *skills_, visualizer_->speciesCount)) {
        // The visualizer says why, and the scene hears it.
        visualizer_->StartBattle(std::move(battle), sides_[0].fighter, sides_[1].fighter);
        return;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        Side& side = sides_[i];
        const FighterData& data = i == 0 ? *battle->Result->f1 : *battle->Result->f2;
        if (side.figure) {
            // A scene controller has usually put the fighter there already; the bench has not.
            if (side.species != data.CharacterData.SpecieIdx)
                InstantiateCharacter(data.CharacterData.SpecieIdx, *side.object);
            side.look.SetCharacterData(side.figure->Figure(), data.CharacterData);
            side.shownHurt = false;
        }
        const auto* spirit =
            data.EquippedSpirit.IsEmpty() ? nullptr : tables_->spirits.GetById(*data.EquippedSpirit.id);
        if (side.spiritFigure && spirit) {
            side.spiritFigure->SetSkeletonPath("spirits/" + ToLower(spirit->Name));
        }
        side.fighter.skillEffects = &skillEffects_;
        side.fighter.CurrentPos = entrance ? side.fighter.InitPos * 4 : side.fighter.InitPos;
        side.connections.Clear();
        side.connections += side.fighter.OnCue.Connect([this, &side](const StageCue& cue) { ShowCue(side, cue); });
    }
    if (!visualizer_->StartBattle(std::move(battle), sides_[0].fighter, sides_[1].fighter)) return;
    for (Side& side : sides_) {
        side.shownHealth = side.fighter.CurrentHealth;
        if (side.name) side.name->SetText(side.fighter.characterName);
        if (SpiritBehaviour* spirit = side.fighter.Spirit()) {
            // A spirit's steps and stomps shake the camera without the freeze of a heavy blow.
            side.connections += spirit->OnStep.Connect([](const std::string& step) {
                if (auto* shake = CameraShake::Instance())
                    shake->Start(step == "Stomp" ? CameraShake::hard : CameraShake::medium);
            });
            side.connections += spirit->OnEffect.Connect([this, &side](const std::string& effect, Vec2 at) {
                if (side.object) Spawn(effect, StageToWorld(side, at), 1.2f);
            });
        }
    }
}

CharacterBehaviour* CombatStage::InstantiateCharacter(int speciesIndex, Object& parent) {
    const auto names = Split(skeletons);
    if (speciesIndex < 0 || speciesIndex >= static_cast<int>(names.size())) return nullptr;
    for (Side& side : sides_) {
        if (side.object != &parent) continue;
        if (side.figure) {
            const std::string& species = names[static_cast<std::size_t>(speciesIndex)];
            side.figure->SetSkeletonPath(species);
            side.look.look = SpeciesLook::FromSkeletonJson(
                nlohmann::json::parse(Content::ReadText("skeletons/" + species + ".json"), nullptr, false));
        }
        side.species = speciesIndex;
        return &side.fighter;
    }
    return nullptr;
}

Vec2 CombatStage::StageToWorld(const Side& side, Vec2 at) const {
    // A fighter's places are along the floor and above it; its object stands at its place.
    if (!side.object) return at;
    return side.object->WorldPosition() + Vec2{at.x - side.fighter.CurrentPos, at.y};
}

void CombatStage::ShowCue(Side& side, const StageCue& cue) {
    using Kind = StageCue::Kind;
    if (!side.object) return;
    const Vec2 feet = side.object->WorldPosition();
    Object* fighter = side.object;
    switch (cue.kind) {
        // A fighter's effects stay with it once played, as its own figure's would: the bursts of its
        // blows where they meet the other fighter, its skills' effects where they name, its flash and
        // its landing at its feet.
        case Kind::Hit: Spawn("EffectHit", StageToWorld(side, cue.at), 0.8f, {}, fighter); break;
        case Kind::CritHit: Spawn("EffectCritical", StageToWorld(side, cue.at), 1.0f, {}, fighter); break;
        case Kind::Effect: Spawn(cue.text, StageToWorld(side, cue.at), 1.0f, {}, fighter); break;
        case Kind::WeaponEffect:
            // On the weapon's picture while the hand shows one, so that a block sparks on the weapon as
            // it moves and a knocked-away or broken weapon bursts where it leaves the hand.
            if (side.weapon && side.weapon->IsActiveSelf()) {
                Spawn(cue.text, side.weapon->WorldPosition(), 1.0f, {}, side.weapon);
            } else {
                Spawn(cue.text, StageToWorld(side, cue.at), 1.0f, {}, fighter);
            }
            break;
        case Kind::Early:
            Spawn("EffectSkill", feet, 0.9f, {{"color", "#FFD27AC0"}, {"fade", "#FF9A3D00"}}, fighter);
            break;
        case Kind::Landing: Spawn("EffectDust", feet, 0.8f, {}, fighter); break;
        case Kind::DustOn:
            if (!side.dust && ContentLoader::HasTemplate("EffectDust")) {
                side.dust = &ContentLoader::Instantiate("EffectDust", *side.object->Parent());
            }
            break;
        case Kind::DustOff:
            if (side.dust) side.dust->Destroy();
            side.dust = nullptr;
            break;
    }
}

void CombatStage::Spawn(const std::string& effect, Vec2 at, float life, const TemplateParameters& parameters,
                        Object* with) {
    if (!ContentLoader::HasTemplate(effect)) return;
    Object& object = ContentLoader::Instantiate(effect, GetObject(), parameters);
    object.SetWorldPosition(at);
    passing_.push_back({&object, life, with, with ? at - with->WorldPosition() : Vec2{0, 0}});
}

void CombatStage::Update() {
    if (!visualizer_ || !visualizer_->Char1()) return;
    visualizer_->Update(static_cast<float>(Engine::DeltaTime()));
    hitStop_.SetSpeed(visualizer_->IsFinished() || visualizer_->HasFailed() ? 1 : speed);
    Engine::SetTimeScale(hitStop_.Update(static_cast<float>(Engine::UnscaledDeltaTime())));
}

void CombatStage::ShowWeapons(Side& side) {
    if (!side.weapons) return;
    const Weapons::Weapon* held =
        side.fighter.HoldsWeapon() ? tables_->weapons.GetById(*side.fighter.currentWeapon.id) : nullptr;
    const int left = static_cast<int>(side.fighter.equippedWeapons.size()) - (held ? 1 : 0);
    SetIfChanged(side.weapons, fmt::format("{}   {} to draw", held ? held->Name : "Bare hands", left));
}

void CombatStage::ShowWeaponInHand(Side& side) {
    // A weapon reaches the hand at the draw's event, not when the draw begins.
    const std::string held = side.fighter.WeaponInHand() ? side.fighter.currentWeapon.id.value_or("") : "";
    if (!side.weapon || held == side.shownWeapon) return;
    if (!side.shownWeapon.empty() && side.weapon->IsActiveSelf() && side.fighter.LastLossFlies() &&
        !side.fighter.HoldsWeapon()) {
        // A broken or knocked-away weapon leaves the hand and flies; a stolen one goes to the thief at once.
        Object& flying = side.weapon->Parent()->CreateChild("LostWeapon");
        auto& sprite = flying.AddComponent<SpriteRenderer>();
        sprite.SetSprite(side.weaponSprite->GetSprite());
        sprite.sortingOrder = side.weaponSprite->sortingOrder;
        flying.Local() = side.weapon->Local();
        flights_.push_back(
            {&flying, &sprite, flying.Position(), flying.Local().rotation, side.fighter.LastFlyingWeapon()});
    }
    side.shownWeapon = held;
    // The catalog names each weapon's picture; ids and picture names differ for some weapons.
    const WeaponItem* item = held.empty() ? nullptr : WeaponManager::Instance().Data().GetWeaponById(held);
    const Sprite* sprite = item && !item->weaponSprite.empty() ? Sprites::TryFind(item->weaponSprite) : nullptr;
    side.weaponSprite->SetSprite(sprite);
    side.weapon->SetActive(sprite != nullptr);
}

void CombatStage::Fly(float dt) {
    // The fighter's weapon object flies; its picture here takes the flight's pose from where it left.
    for (Flight& flight : flights_) {
        const WeaponDisarmTweener* tween = flight.weapon ? &flight.weapon->disarmTweener : nullptr;
        if (!tween || !tween->IsFlying()) {
            flight.object->Destroy();
            flight.object = nullptr;
            continue;
        }
        flight.object->SetPosition(flight.start + tween->position - tween->startPos);
        flight.object->Local().rotation = flight.rotation + tween->rotation;
        flight.sprite->color.a = tween->alpha;
    }
    std::erase_if(flights_, [](const Flight& flight) { return !flight.object; });
    for (Passing& effect : passing_) {
        effect.life -= dt;
        if (effect.life <= 0) {
            effect.object->Destroy();
        } else if (Object* with = effect.with.Get(); with && with->IsActiveInHierarchy()) {
            // A weapon that leaves the hand is hidden, and what burst on it stays where it was.
            effect.object->SetWorldPosition(with->WorldPosition() + effect.offset);
        }
    }
    std::erase_if(passing_, [](const Passing& effect) { return effect.life <= 0; });
}

void CombatStage::ShowSpirit(Side& side) {
    const SpiritBehaviour* spirit = side.fighter.Spirit();
    if (!side.spiritObject || !side.spiritFigure || !spirit) return;
    if (side.spiritObject->IsActiveSelf() != spirit->IsActive()) side.spiritObject->SetActive(spirit->IsActive());
    if (!spirit->IsActive()) return;
    // Spirits float a little above the floor, bobbing as they go.
    spiritBob_ += static_cast<float>(Engine::DeltaTime());
    side.spiritObject->SetPosition({spirit->Position(), side.floor + 1.1f + 0.15f * std::sin(spiritBob_ * 6)});
    side.spiritObject->Local().scale.x = side.spiritScale * static_cast<float>(side.fighter.LocalDirecction);
    if (spirit->Animation() != side.shownSpiritAnimation) {
        side.shownSpiritAnimation = spirit->Animation();
        const auto& data = side.spiritFigure->Figure().Data();
        if (data && data->FindAnimation(side.shownSpiritAnimation)) {
            side.spiritFigure->SetLoop(side.shownSpiritAnimation == "Idle" || side.shownSpiritAnimation == "Walk");
            side.spiritFigure->SetAnimationName(side.shownSpiritAnimation);
        }
    }
    // A ranged spirit's shot arcs to the other fighter.
    if (spirit->IsShooting()) {
        if (!side.shot && ContentLoader::HasTemplate("EffectSkill")) {
            side.shot = &ContentLoader::Instantiate("EffectSkill", GetObject(),
                                                    {{"color", "#C59BFFE0"}, {"fade", "#6A3DE000"}});
        }
        if (side.shot) {
            const float t = spirit->ShotProgress();
            const float x = spirit->ShotFrom() + (spirit->ShotTo() - spirit->ShotFrom()) * t;
            side.shot->SetWorldPosition({x, side.floor + 1.2f + spirit->ShotHeight() * 4 * t * (1 - t)});
        }
    } else if (side.shot) {
        side.shot->Destroy();
        side.shot = nullptr;
    }
}

void CombatStage::Show(Side& side) {
    ShowWeaponInHand(side);
    CharacterBehaviour& fighter = side.fighter;
    if (side.object) {
        side.object->SetPosition({fighter.CurrentPos, side.floor});
        side.object->Local().scale.x = side.scale * static_cast<float>(fighter.Facing());
        if (side.dust) side.dust->SetWorldPosition(side.object->WorldPosition());
    }
    if (side.figure) {
        // The striker draws in front of the other fighter, its weapon just above it.
        side.figure->sortingOrder = side.sortingOrder + (fighter.InFront() ? 2 : 0);
        if (side.weaponSprite) side.weaponSprite->sortingOrder = side.figure->sortingOrder + 1;
    }
    if (side.figure && fighter.IsHurt() != side.shownHurt) {
        side.shownHurt = fighter.IsHurt();
        side.look.SetHurtedSkin(side.figure->Figure(), side.shownHurt);
    }
    if (side.figure) {
        const std::string& animation = fighter.Animation();
        float pace = 1;
        if (animation.starts_with("run") || animation.starts_with("walk")) {
            if (animation != side.gait) {
                const auto& data = side.figure->Figure().Data();
                side.gait = animation;
                side.gaitSpeed = data ? GaitFloorSpeed(*data, animation) : 0;
            }
            // The gait plays at the pace that keeps its planted foot still on the floor; a fighter
            // held in place marks time slowly rather than freezing mid-stride.
            if (side.gaitSpeed > 0 && side.scale > 0)
                pace = std::clamp(fighter.Speed() / (side.gaitSpeed * side.scale), 0.25f, 4.0f);
        }
        side.figure->SetTimeScale(pace);
    }
    if (side.figure && fighter.Animation() != side.shownAnimation) {
        side.shownAnimation = fighter.Animation();
        // Figures play the stage's animations that their skeleton has, and keep their pose otherwise.
        const auto& data = side.figure->Figure().Data();
        if (data && data->FindAnimation(side.shownAnimation)) {
            side.figure->SetLoop(side.shownAnimation.starts_with("idle") || side.shownAnimation.starts_with("run") ||
                                 side.shownAnimation.starts_with("walk") || side.shownAnimation.ends_with("Pose"));
            side.figure->SetAnimationName(side.shownAnimation);
        }
    }
    // The HUD shows health between none and full.
    const int shown = std::clamp(fighter.CurrentHealth, 0, fighter.MaxHealth);
    SetIfChanged(side.health, fmt::format("{} / {}", shown, fighter.MaxHealth));
    if (side.fill) side.fill->fillAmount = fighter.MaxHealth > 0 ? float(shown) / float(fighter.MaxHealth) : 0;
    SetIfChanged(side.spirit, fighter.HasSpirit ? fmt::format("Spirit x{}", std::max(0, fighter.SpiritAttacks)) : "");
    ShowWeapons(side);
}

void CombatStage::FitHuds() {
    // A HUD that rides with the camera keeps its place, or comes in as far as a narrower screen asks.
    const auto* camera = camera_->GetComponent<SceneCamera>();
    if (!camera) return;
    const float half = camera->View(Screen::Size()).VisibleSize().x / 2;
    for (Side& side : sides_) {
        if (!side.hud) continue;
        const float x = std::min(std::abs(side.hudX), std::max(0.0f, half - kHudReach));
        side.hud->SetPosition({std::copysign(x, side.hudX), side.hud->Position().y});
    }
}

void CombatStage::LateUpdate() {
    if (!visualizer_ || !visualizer_->Char1()) return;
    const float dt = static_cast<float>(Engine::DeltaTime());
    for (Side& side : sides_) {
        Show(side);
        ShowSpirit(side);
    }
    Fly(dt);
    if (camera_) {
        FitHuds();
        shake_.Update(dt);
        camera_->SetPosition(cameraHome_ + Vec2{visualizer_->Camera().X(), 0} + shake_.Offset());
        camera_->Local().rotation = cameraTilt_ + shake_.Rotation();
    }
    const auto& lines = visualizer_->Log().Lines();
    if (log_ && lines.size() != shownLines_) {
        shownLines_ = lines.size();
        log_->SetText(Tail(lines, 4));
    }
    // The winner is named once the loser has fallen and the last numbers have faded.
    if (visualizer_->IsFinished()) finishedFor_ += dt;
    if (result_ && visualizer_->IsFinished() && finishedFor_ >= kNameWinnerAfter) {
        const CharacterBehaviour* winner = visualizer_->FighterOf(visualizer_->GetWinner());
        SetIfChanged(result_, winner
                                  ? fmt::format(fmt::runtime(Localization::Get("Combat_Winner")), winner->characterName)
                                  : "");
    }
}

}  // namespace vashtel
