#include "combat/presentation/combat_stage.h"

#include "platform/animation/bone_follower.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/floating_number.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text_renderer.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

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

}  // namespace

void CombatStage::Describe(Type<CombatStage>& type) {
    type.Property("skeletons", &CombatStage::skeletons)
        .Property("home", &CombatStage::home)
        .Property("figureScale", &CombatStage::figureScale)
        .Property("speed", &CombatStage::speed)
        .Property("moveDistance", &CombatStage::moveDistance);
}

void CombatStage::Awake() {
    RegisterCombatTypes();
    tables_ = std::make_unique<CombatTables>(CombatTables::Load(Content::Path("tables")));
    skills_ = std::make_unique<SkillManager>();
    skills_->LoadFile(Content::Path("catalogs/skill_registry.json"));
    visualizer_ = std::make_unique<CombatVisualizer>(
        *tables_, *skills_, BehaviorTree::LoadText(Content::ReadText("trees/playback.xml"), "trees/playback.xml"));
    visualizer_->Log().translate = [](const std::string& key) { return Localization::Get(key); };
    for (int i = 0; i < 2; ++i) Bind(sides_[static_cast<std::size_t>(i)], i);
    Object* root = &GetObject();
    while (root->Parent()) root = root->Parent();
    camera_ = root->FindDeep("Camera");
    if (camera_) cameraHome_ = camera_->Position();
    if (Object* log = root->FindDeep("Log")) log_ = log->GetComponent<TextRenderer>();
    if (Object* result = root->FindDeep("Result")) result_ = result->GetComponent<TextRenderer>();
}

void CombatStage::Bind(Side& side, int index) {
    Object* root = &GetObject();
    while (root->Parent()) root = root->Parent();
    const std::string n = std::to_string(index + 1);
    side.object = root->FindDeep("Fighter" + n);
    if (side.object) {
        side.figure = side.object->GetComponent<SkeletonAnimation>();
        side.floor = side.object->Position().y;
        side.scale = std::abs(side.object->Local().scale.x);
    }
    side.spiritObject = root->FindDeep("Spirit" + n);
    if (side.spiritObject) {
        side.spiritFigure = side.spiritObject->GetComponent<SkeletonAnimation>();
        side.spiritObject->SetActive(false);
    }
    if (Object* hud = root->FindDeep("Hud" + n)) {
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
    if (!battle) {
        OnRefused.Emit("there is no fight to show");
        return;
    }
    const int species = static_cast<int>(Split(skeletons).size());
    if (auto error = CombatVisualizer::Validate(*battle, *tables_, *skills_, species)) {
        Log::Error("The fight cannot be shown: {}", *error);
        OnRefused.Emit(*error);
        return;
    }
    const auto names = Split(skeletons);
    for (std::size_t i = 0; i < 2; ++i) {
        Side& side = sides_[i];
        const FighterData& data = i == 0 ? *battle->Result->f1 : *battle->Result->f2;
        if (side.figure) {
            const std::string& species = names[static_cast<std::size_t>(data.CharacterData.SpecieIdx)];
            side.figure->SetSkeletonPath(species);
            side.look.look = SpeciesLook::FromSkeletonJson(
                nlohmann::json::parse(Content::ReadText("skeletons/" + species + ".json"), nullptr, false));
            side.look.SetCharacterData(side.figure->Figure(), data.CharacterData);
            side.shownHurt = false;
        }
        const auto* spirit =
            data.EquippedSpirit.IsEmpty() ? nullptr : tables_->spirits.GetById(*data.EquippedSpirit.id);
        if (side.spiritFigure && spirit) {
            std::string name = spirit->Name;
            std::ranges::transform(name, name.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            side.spiritFigure->SetSkeletonPath("spirits/" + name);
        }
        side.connections.Clear();
        side.connections += side.fighter.OnHealthChanged.Connect([this, &side] {
            const int before = side.shownHealth;
            if (before > side.fighter.CurrentHealth) {
                const std::string& reaction = side.fighter.Animation();
                const CameraShakeConfig& preset = reaction == "receiveSpiritualDamage"  ? CameraShake::hard
                                                  : reaction == "receiveCriticalDamage" ? CameraShake::medium
                                                                                        : CameraShake::low;
                shake_.Start(preset);
                if (preset.useHitStop) hitStop_.Stop(preset.hitStopDuration, 0.1f);
            }
            if (before >= 0 && side.object && before != side.fighter.CurrentHealth) {
                const int change = side.fighter.CurrentHealth - before;
                Vec2 at = side.object->WorldPosition() + Vec2{0, 3.3f};
                FloatingNumber::Spawn(change < 0 ? "DamageNumber" : "HealNumber", *side.object->Parent(), at,
                                      change < 0 ? std::to_string(-change) : "+" + std::to_string(change));
            }
            side.shownHealth = side.fighter.CurrentHealth;
        });
    }
    visualizer_->StartBattle(std::move(battle), sides_[0].fighter, sides_[1].fighter);
    for (Side& side : sides_) {
        side.shownHealth = side.fighter.CurrentHealth;
        if (side.name) side.name->SetText(side.fighter.characterName);
    }
}

void CombatStage::Update() {
    if (!visualizer_ || !visualizer_->Char1()) return;
    visualizer_->Update(static_cast<float>(Engine::DeltaTime()));
    hitStop_.SetSpeed(visualizer_->IsFinished() ? 1 : speed);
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
    const std::string held = side.fighter.HoldsWeapon() ? side.fighter.currentWeapon.id.value_or("") : "";
    if (!side.weapon || held == side.shownWeapon) return;
    if (!side.shownWeapon.empty() && side.weapon->IsActiveSelf()) {
        // The lost weapon leaves the hand and flies; a stolen one goes with it to the thief at once.
        Object& flying = side.weapon->Parent()->CreateChild("LostWeapon");
        auto& sprite = flying.AddComponent<SpriteRenderer>();
        sprite.SetSprite(side.weaponSprite->GetSprite());
        sprite.sortingOrder = side.weaponSprite->sortingOrder;
        flying.Local() = side.weapon->Local();
        flights_.push_back({&flying, &sprite, flying.Position(), flying.Local().rotation,
                            static_cast<float>(-side.fighter.LocalDirecction), 0});
    }
    side.shownWeapon = held;
    const Sprite* sprite = held.empty() ? nullptr : Sprites::TryFind("items/weapons/" + held);
    side.weaponSprite->SetSprite(sprite);
    side.weapon->SetActive(sprite != nullptr);
}

void CombatStage::Fly(float dt) {
    constexpr float kAirTime = 0.7f, kHeight = 3, kFadeDelay = 0.15f, kFadeTime = 0.25f;
    for (Flight& flight : flights_) {
        flight.time += dt;
        const float t = std::min(1.0f, flight.time / kAirTime);
        // Up and back down to where it left the hand, eased in and out, two turns on the way.
        const float eased = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        flight.object->SetPosition(flight.start + Vec2{0, kHeight * std::sin(eased * 3.14159265f)});
        flight.object->Local().rotation = flight.rotation + 720 * flight.spin * t;
        flight.sprite->color.a = std::clamp(1 - (flight.time - kFadeDelay) / kFadeTime, 0.0f, 1.0f);
        if (t >= 1) flight.object->Destroy();
    }
    std::erase_if(flights_, [](const Flight& flight) { return flight.time >= kAirTime; });
}

void CombatStage::ShowSpirit(Side& side, Side& other, float dt) {
    if (!side.spiritObject || !side.spiritFigure) return;
    constexpr float kAside = 1.6f, kFlight = 0.6f, kLinger = 0.35f;
    const float dir = static_cast<float>(side.fighter.LocalDirecction);
    if (side.spiritTime < 0) {
        if (side.fighter.Animation() != "summonSpirit") return;
        side.spiritTime = 0;
        side.spiritObject->SetActive(true);
    }
    side.spiritTime += dt;
    // Beside its fighter while it is called, then across to the other fighter with the strike.
    const float from = side.fighter.CurrentPos + dir * kAside;
    const float to = other.fighter.CurrentPos - dir * kAside;
    const bool summoning = side.fighter.Animation() == "summonSpirit";
    if (summoning) side.spiritTime = std::min(side.spiritTime, 0.0f + dt);
    const float t = summoning ? 0 : std::clamp((side.spiritTime - dt) / kFlight, 0.0f, 1.0f);
    side.spiritObject->SetPosition({from + (to - from) * t, side.floor + 1.1f + 0.2f * std::sin(side.spiritTime * 9)});
    side.spiritObject->Local().scale.x = std::abs(side.spiritObject->Local().scale.x) * dir;
    // It stays a moment after its strike lands, then goes.
    if (!summoning && side.spiritTime - dt > kFlight + kLinger) {
        side.spiritObject->SetActive(false);
        side.spiritTime = -1;
    }
}

void CombatStage::Show(Side& side) {
    ShowWeaponInHand(side);
    CharacterBehaviour& fighter = side.fighter;
    if (side.object) {
        side.object->SetPosition({fighter.CurrentPos, side.floor});
        side.object->Local().scale.x = side.scale * static_cast<float>(fighter.LocalDirecction);
    }
    if (side.figure && fighter.IsHurt() != side.shownHurt) {
        side.shownHurt = fighter.IsHurt();
        side.look.SetHurtedSkin(side.figure->Figure(), side.shownHurt);
    }
    if (side.figure && fighter.Animation() != side.shownAnimation) {
        side.shownAnimation = fighter.Animation();
        // Figures play the stage's animations that their skeleton has, and keep their pose otherwise.
        const auto& data = side.figure->Figure().Data();
        if (data && data->FindAnimation(side.shownAnimation)) {
            side.figure->SetLoop(side.shownAnimation.starts_with("idle") || side.shownAnimation.starts_with("run"));
            side.figure->SetAnimationName(side.shownAnimation);
        }
    }
    SetIfChanged(side.health, fmt::format("{} / {}", fighter.CurrentHealth, fighter.MaxHealth));
    if (side.fill)
        side.fill->fillAmount = fighter.MaxHealth > 0 ? float(fighter.CurrentHealth) / float(fighter.MaxHealth) : 0;
    SetIfChanged(side.spirit, fighter.HasSpirit ? fmt::format("Spirit x{}", fighter.SpiritAttacks) : "");
    ShowWeapons(side);
}

void CombatStage::LateUpdate() {
    if (!visualizer_ || !visualizer_->Char1()) return;
    for (Side& side : sides_) Show(side);
    ShowSpirit(sides_[0], sides_[1], static_cast<float>(Engine::DeltaTime()));
    ShowSpirit(sides_[1], sides_[0], static_cast<float>(Engine::DeltaTime()));
    Fly(static_cast<float>(Engine::DeltaTime()));
    if (camera_) {
        // The camera leans toward where the fighters meet, eased, and shakes around that place.
        const float middle = (sides_[0].fighter.CurrentPos + sides_[1].fighter.CurrentPos) / 2;
        const float target = std::clamp(middle, -moveDistance, moveDistance);
        cameraX_ += (target - cameraX_) * std::min(1.0f, static_cast<float>(Engine::DeltaTime()) * 3);
        shake_.Update(static_cast<float>(Engine::DeltaTime()));
        camera_->SetPosition(cameraHome_ + Vec2{cameraX_, 0} + shake_.Offset());
    }
    const auto& lines = visualizer_->Log().Lines();
    if (log_ && lines.size() != shownLines_) {
        shownLines_ = lines.size();
        log_->SetText(Tail(lines, 4));
    }
    if (result_ && visualizer_->IsFinished()) {
        const CharacterBehaviour* winner = visualizer_->FighterOf(visualizer_->GetWinner());
        SetIfChanged(result_, winner
                                  ? fmt::format(fmt::runtime(Localization::Get("Combat_Winner")), winner->characterName)
                                  : "");
    }
}

}  // namespace vashtel
