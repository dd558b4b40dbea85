/*
 * Hands out queued rewards in the lobby as icons that fly to their counters, then counts the
 * numbers and bars up. Enqueue merges rewards into a static queue; Start runs Distribute, which
 * launches the icons, waits until each has reported its arrival, animates the totals and ends in
 * Finally. The shared house and fighter must still hold their old values during all this, because
 * the counting starts from them and Finally compares house levels. Only then does
 * SetLastCombatResult run, directly or after the house level-up screen closes.
 */
#include "lobby/screens/resource_distributor.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/table_lookups.h"
#include "backend/settings/settings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/overlays/ui_blocker.h"
#include "foundation/widgets/small_widgets.h"
#include "lobby/house/house_level_up.h"
#include "lobby/screens/game_modes.h"
#include "lobby/screens/lobby_show_behaviour.h"
#include "platform/animation/transform_tweens.h"
#include "platform/animation/value_tween.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/text_format.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

namespace vashtel {
namespace {

void Play(SoundType sound) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// The names of the counters in the lobby's screens, and the picture of each kind of icon.
struct Kind {
    const char* target;
    const char* picture;
};
// Metals and prisms have separate pictures but fly to the same header. The default serves
// attribute points; other kinds that land there never fly, because IconCount gives them no icons.
Kind KindOf(RewardType type) {
    switch (type) {
        case RewardType::XP: return {"FighterXp", "icons/rewards/xp"};
        case RewardType::Coins: return {"Coins", "ui/currency/coin"};
        case RewardType::Gems: return {"Gems", "ui/currency/gem"};
        case RewardType::Metals: return {"DojoHeader", "ui/currency/metal"};
        case RewardType::Prisms: return {"DojoHeader", "ui/currency/prism"};
        case RewardType::Reputation: return {"HouseXp", "icons/rewards/reputation"};
        default: return {"AttributeBadge", "icons/rewards/attributepoints"};
    }
}

// Fills the bar by the progress within the current level, while the text shows the running total:
// cur 150 between init 100 and next 300 fills (150 - 100) / 200 = 0.25 and reads "150 / 300". When
// next does not exceed init there is no further level to measure against, so the bar is full and
// the division is avoided.
void UpdateBarAndText(Object* bar, double cur, int init, int next) {
    if (!bar) return;
    if (auto* fill = bar->FindDeep("Fill")) {
        if (auto* amount = fill->GetComponent<BarFill>())
            amount->amount(next > init ? float((cur - init) / double(next - init)) : 1.0f);
    }
    if (auto* value = bar->FindDeep("Value")) {
        if (auto* label = value->GetComponent<Label>()) {
            label->SetText(FormatText("{0} / {1}", static_cast<long long>(std::floor(cur)), next));
            // This runs at every step of a fill, often while the last pop is still going. A yoyo
            // returns to the scale it started from, so the old tween is stopped and the scale
            // reset first; otherwise the text could settle at an enlarged size.
            Tweens::Kill(*value);
            value->Local().scale = {1, 1};
            ScaleTo(*value, {1.2f, 1.2f}, 0.12).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutCirc);
        }
    }
}

// The level's own badge goes up by one and pops.
void PopLevel(Object* badge) {
    if (!badge) return;
    auto* label = badge->GetComponentInChildren<Label>(true);
    if (!label) return;
    Object* text = &label->GetObject();
    // The new level is derived from the text on show, not from a model: "7" becomes "8". Text that
    // is not a number reads as 0 and becomes "1".
    label->SetText(std::to_string(std::atoi(label->Text().c_str()) + 1));
    Tweens::Kill(*text);
    text->Local().scale = {1, 1};
    ScaleTo(*text, {1.4f, 1.4f}, 0.15).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutBack);
}

}  // namespace

// ResourceItemController -------------------------------------------------------------------------------

void ResourceItemController::Setup(const std::string& picture, Vec2 source, Object& target,
                                   std::function<void()> onItemDestroyed) {
    Play(SoundType::SpawnResource);
    // Stored before the flight starts, since Fly calls it at the end.
    onItemDestroyed_ = std::move(onItemDestroyed);
    if (auto* image = GetObject().GetComponent<Image>()) image->SetSprite(picture);
    GetObject().SetWorldPosition(source);
    StartRoutine(Fly(Handle<Object>(&target)));
}

Task<> ResourceItemController::Fly(Handle<Object> target) {
    RandomSource& random = Random::Shared();
    Vec2 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    // Normalising a zero vector would give NaN and lose the icon's position, so that rare draw
    // goes straight up instead.
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : Vec2{0, 1};
    float speed = random.Range(minScatterSpeed, maxScatterSpeed);
    Vec2 position = GetObject().WorldPosition();
    for (float left = scatterTime; left > 0;) {
        co_await NextFrame();
        auto dt = float(Engine::DeltaTime());
        left -= dt;
        position += direction * speed * unitPixels * dt;
        // Braking stops at zero, so a long scatter leaves the icon at rest rather than sending it
        // backwards. Whatever speed is left carries over into the flight to the target.
        speed = std::max(0.0f, speed - scatterDeceleration * dt);
        GetObject().SetWorldPosition(position);
    }
    // The target is taken once; a counter that moves on is not followed.
    Vec2 goal = target ? target->WorldPosition() : position;
    // If the target is already gone, the goal is the icon's own position and the distance is 0.
    // The flight is then skipped, but the arrival below is still reported, so the distributor does
    // not wait for it forever.
    float distance = glm::length(goal - position);
    direction = distance > 0 ? (goal - position) / distance : Vec2{0, 0};
    while (distance > 0) {
        co_await NextFrame();
        auto dt = float(Engine::DeltaTime());
        speed = std::min(speed + travelingAcceleration * dt, maxTravelingSpeed);
        // The last step is cut to what remains, so the icon lands exactly and the loop ends: a
        // step of 16 with 5 left moves 5 and brings the distance to 0.
        float step = std::min(speed * unitPixels * dt, distance);
        distance -= step;
        position += direction * step;
        GetObject().SetWorldPosition(position);
    }
    // The counter may have been destroyed during the flight, so the handle is tested again here,
    // and once more when the pop completes.
    if (target) {
        Object& arrived = *target;
        ScaleTo(arrived, {1.2f, 1.2f}, 0.1).OnComplete([handle = target] {
            if (handle) handle->Local().scale = {1, 1};
        });
    }
    // The icon is only hidden here; the distributor keeps a handle to it and destroys it in
    // OnDisable.
    GetObject().SetActive(false);
    Play(SoundType::ArriveResource);
    if (onItemDestroyed_) onItemDestroyed_();
}

void ResourceItemController::Describe(Type<ResourceItemController>& type) {
    using Self = ResourceItemController;
    type.Property("scatterTime", &Self::scatterTime)
        .Property("scatterDeceleration", &Self::scatterDeceleration)
        .Property("minScatterSpeed", &Self::minScatterSpeed)
        .Property("maxScatterSpeed", &Self::maxScatterSpeed)
        .Property("travelingAcceleration", &Self::travelingAcceleration)
        .Property("maxTravelingSpeed", &Self::maxTravelingSpeed)
        .Property("unitPixels", &Self::unitPixels);
}

// ResourceDistributorController -------------------------------------------------------------------------

void ResourceDistributorController::Enqueue(const std::vector<Reward>& list) {
    // Sums the list by kind first, so that several rewards of one kind fly as one batch. Repeated
    // coins, metals and prisms join their plain kinds, and kinds without a case are left out of
    // the queue.
    int xp = 0, coins = 0, gems = 0, reputation = 0, attributes = 0;
    int metals[5] = {}, prisms[5] = {};
    for (const Reward& reward : list) {
        // The rarity indexes the arrays of five below, so a value outside 0 to 4 is brought to the
        // nearest end.
        int rarity = std::clamp(static_cast<int>(reward.rarity), 0, 4);
        switch (reward.type) {
            case RewardType::XP: xp += reward.amount; break;
            case RewardType::Coins:
            case RewardType::RepeatedCoins: coins += reward.amount; break;
            case RewardType::Gems: gems += reward.amount; break;
            case RewardType::Reputation: reputation += reward.amount; break;
            case RewardType::AttributePoints:
                attributes += reward.amount;
                Settings::Instance().ShowAttributePointsWarning(true);
                break;
            case RewardType::Metals:
            case RewardType::RepeatedMetals: metals[rarity] += reward.amount; break;
            case RewardType::Prisms:
            case RewardType::RepeatedPrisms: prisms[rarity] += reward.amount; break;
            default: break;
        }
    }
    auto add = [](RewardType type, int amount, int rarity = 0) {
        // Appends to whatever is already waiting, and leaves out empty sums. Two calls can
        // therefore queue the same kind twice; Distribute adds such entries together.
        if (amount > 0) rewards.push_back(Reward{.type = type, .rarity = Rarity(rarity), .amount = amount});
    };
    add(RewardType::XP, xp);
    add(RewardType::Coins, coins);
    add(RewardType::Gems, gems);
    add(RewardType::Reputation, reputation);
    add(RewardType::AttributePoints, attributes);
    for (int rarity = 0; rarity < 5; ++rarity) {
        add(RewardType::Metals, metals[rarity], rarity);
        add(RewardType::Prisms, prisms[rarity], rarity);
    }
}

int ResourceDistributorController::IconCount(const Reward& entry) const {
    // Large amounts are shown by a few icons: with a divisor of 10 and a maximum of 8, 35 coins
    // give 3 icons and 500 give 8. An amount below the divisor gives none, yet still counts in the
    // totals. A divisor of zero or less gives none instead of dividing by it.
    auto few = [this, &entry](int divisor) { return divisor > 0 ? std::min(maxResources, entry.amount / divisor) : 0; };
    switch (entry.type) {
        case RewardType::Coins: return few(coinsDivisor);
        case RewardType::Metals:
        case RewardType::Prisms: return few(resourcesDivisor);
        case RewardType::XP:
        case RewardType::Gems:
        case RewardType::Reputation:
        case RewardType::AttributePoints: return entry.amount;
        default: return 0;
    }
}

Object* ResourceDistributorController::Find(const char* name) const {
    // The counters lie elsewhere in the screen, not under this object, so the search starts at the
    // parent. Callers take null to mean that the screen lacks the element and skip it.
    Object* screen = GetObject().Parent();
    return screen ? screen->FindDeep(name) : nullptr;
}

void ResourceDistributorController::Start() { StartRoutine(Distribute()); }

void ResourceDistributorController::OnDisable() {
    // Icons may be gone already, hence the test of each handle.
    for (auto& icon : instances)
        if (icon) icon->Destroy();
    instances.clear();
}

Task<> ResourceDistributorController::Distribute() {
    // Down again however the handing out ends, a lobby closed halfway included, so that the next
    // lobby's counters and bars follow the models again.
    struct Distributing {
        Distributing() { distributing_ = true; }
        ~Distributing() { distributing_ = false; }
    } distributing;
    UIBlocker::Show(false);
    // An earlier run that was cut short may have left icons that never reported, so the count
    // starts from zero.
    arrivals_ = 0;
    gainedCoins = gainedGems = gainedMetals = gainedPrisms = gainedXp = gainedRep = gainedAttributes = 0;
    Object* source = Find("RewardSource");
    Object* iconTemplate = GetObject().FindDeep("Icon");
    Vec2 from = source ? source->WorldPosition() : GetObject().WorldPosition();
    // Walks a copy, because the loop suspends between icons and a change to the static queue
    // meanwhile would invalidate the iteration.
    for (const Reward& entry : std::vector<Reward>(rewards)) {
        int icons = IconCount(entry);
        switch (entry.type) {
            case RewardType::XP: gainedXp += entry.amount; break;
            case RewardType::Coins: gainedCoins += entry.amount; break;
            case RewardType::Metals: gainedMetals += entry.amount; break;
            case RewardType::Prisms: gainedPrisms += entry.amount; break;
            case RewardType::Gems: gainedGems += entry.amount; break;
            case RewardType::Reputation: gainedRep += entry.amount; break;
            case RewardType::AttributePoints: gainedAttributes += entry.amount; break;
            default: break;
        }
        Kind kind = KindOf(entry.type);
        Object* target = Find(kind.target);
        for (int i = 0; i < icons && iconTemplate && target; ++i) {
            // One icon per frame, so that they leave as a stream instead of all at once.
            co_await NextFrame();
            Object& icon = ContentLoader::Clone(*iconTemplate, GetObject());
            icon.SetActive(true);
            auto* flying = icon.GetComponent<ResourceItemController>();
            // Skipped before it is counted: a clone that cannot fly would never report, and the
            // wait below would not end.
            if (!flying) continue;
            // Counted before Setup, so that a flight that ends at once cannot bring the count
            // below zero.
            ++arrivals_;
            Handle<ResourceDistributorController> self(this);
            flying->Setup(kind.picture, from, *target, [self] {
                if (self) --self->arrivals_;
            });
            instances.emplace_back(&icon);
        }
        co_await NextFrame();
    }
    // Emptied only after the last icon has left, so a run stopped before this point leaves the
    // queue for the next one.
    rewards.clear();
    while (arrivals_ > 0) co_await NextFrame();

    const DojoData& house = SharedDojo();
    // Each count starts from the house's present amount and needs it to be the one from before the
    // reward; otherwise the gain would be shown twice.
    CountCurrency("Coins", house.Coins, gainedCoins);
    CountCurrency("Gems", house.Gems, gainedGems);
    // A screen without metal or prism counters simply has nothing to count up.
    CountCurrency("Metals", house.Metals, gainedMetals);
    CountCurrency("Prisms", house.Prisms, gainedPrisms);
    ShowAttributes(gainedAttributes);
    FillReputation(gainedRep);
    if (gainedXp > 0) co_await FillExperience(gainedXp);
    Finally();
}

void ResourceDistributorController::CountCurrency(const char* counter, int from, int amount) {
    Object* object = Find(counter);
    Object* text = object ? object->FindDeep("Amount") : nullptr;
    auto* label = text ? text->GetComponent<Label>() : nullptr;
    if (amount <= 0 || !label) return;
    Tweens::Kill(*label);
    // Larger gains count for longer, within limits: 20 takes 0.3 seconds, 80 takes 0.8 and 500
    // takes 1.5.
    double seconds = std::clamp(amount / 100.0, 0.3, 1.5);
    // The tween may outlive the label, so it holds a handle and tests it at each step.
    Handle<Label> handle(label);
    TweenValue<int>(from, from + amount, seconds,
                    [handle](int value) {
                        if (handle) handle->SetText(FormatText("{0:N0}", value));
                    })
        .SetEase(Ease::OutCubic)
        .SetTarget(*label);
}

void ResourceDistributorController::ShowAttributes(int amount) {
    Object* badge = Find("AttributeBadge");
    Object* text = badge ? badge->FindDeep("Text") : nullptr;
    auto* label = text ? text->GetComponent<Label>() : nullptr;
    if (!label) return;
    // With nothing gained the badge is hidden, so that it does not show an old number.
    if (amount <= 0) {
        badge->SetActive(false);
        return;
    }
    badge->Local().scale = {0, 0};
    badge->SetActive(true);
    Handle<Label> handle(label);
    Handle<Object> shown(badge);
    TweenValue<int>(0, amount, 1.0, [handle](int value) {
        if (handle) handle->SetText(FormatText("+{0}", value));
    }).SetEase(Ease::Linear);
    // The badge grows while its number runs up, stays for visibleTime, then shrinks in 0.7 of the
    // time it took to appear and is switched off. Each stage tests the handle, since the lobby may
    // close in between.
    ScaleTo(*badge, {1, 1}, showDuration)
        .SetEase(Ease::OutBack)
        .OnComplete([shown, this_visible = visibleTime, hide = showDuration * 0.7f] {
            if (!shown) return;
            ScaleTo(*shown, {0, 0}, hide).SetDelay(this_visible).SetEase(Ease::InBack).OnComplete([shown] {
                if (shown) shown->SetActive(false);
            });
        });
}

Task<> ResourceDistributorController::FillExperience(int gained) {
    const FighterData& fighter = SharedFighter();
    // Levels are raised on a copy, which the step function owns and keeps between steps; the
    // shared fighter is not touched.
    FighterData probe = fighter;
    int init = LevelUpRewards::GetFighterLevelXP(probe), next = LevelUpRewards::GetFighterNextLevelXP(probe);
    Object* bar = Find("FighterXp");
    Object* badge = Find("FighterLevel");
    auto& fill = TweenValue<double>(
        fighter.XP, fighter.XP + double(gained), 0.3,
        [probe, init, next, bar = Handle<Object>(bar), badge = Handle<Object>(badge)](double v) mutable {
            if (v >= next) {
                ++probe.Level;
                PopLevel(badge.Get());
                init = next;
                next = LevelUpRewards::GetFighterNextLevelXP(probe);
            }
            UpdateBarAndText(bar.Get(), v, init, next);
        });
    fill.SetEase(Ease::Linear).SetTarget(GetObject());
    // Finally has to wait for this fill, unlike the currency counts and the reputation bar, which
    // are started and left to run.
    co_await fill.Wait();
}

void ResourceDistributorController::FillReputation(int gained) {
    if (gained <= 0) return;
    // The bar climbs on a copy of the player's house: the house itself keeps its level until the
    // answer is applied, which the level check of the finish needs.
    DojoData house = SharedDojo();
    int init = DojoLevelUpRewards::GetDojoLevelXP(house), next = DojoLevelUpRewards::GetDojoNextLevelXP(house);
    Object* bar = Find("HouseXp");
    Object* badge = Find("LevelHex");
    TweenValue<double>(house.XP, house.XP + double(gained), 0.3,
                       [house, init, next, bar = Handle<Object>(bar), badge = Handle<Object>(badge)](double v) mutable {
                           // One step may cross several levels: with limits at 100 and 250, a step
                           // from 90 to 260 passes both and pops the badge twice. At the top level
                           // next no longer exceeds init, and that test keeps the loop from
                           // running forever.
                           while (v >= next && next > init) {
                               ++house.Level;
                               PopLevel(badge.Get());
                               init = next;
                               next = DojoLevelUpRewards::GetDojoNextLevelXP(house);
                           }
                           UpdateBarAndText(bar.Get(), v, init, next);
                       })
        .SetEase(Ease::Linear)
        .SetTarget(GetObject());
}

void ResourceDistributorController::Finally() {
    const auto& result = LastCombatResult::Instance();
    // Compares the level in the fight's answer with the one the shared house still has: 6 against
    // 5 means the house rose. Applying the answer before this point would make them equal and the
    // level-up screen would not appear.
    bool houseRose = result.hasData && result.dojo && result.dojo->Level > SharedDojo().Level;
    // Without the house level-up screen in the scene the finish comes at once rather than never.
    if (houseRose && LobbyShowBehaviour::HasScreen("HouseLevelUp")) {
        Handle<ResourceDistributorController> self(this);
        // Connected before the screen is shown, so its closing cannot be missed. The handle covers
        // a lobby that goes away while the screen is open.
        levelUpClosed_ = UIDojoLevelUpController::onDojoLevelUpFinish.Connect([self] {
            if (self) self->OnDojoLevelUpFinish();
        });
        ShowScreen("HouseLevelUp");
        UIBlocker::Hide();
        return;
    }
    OnFinish();
    CloudFunctions::SetLastCombatResult();
    UIBlocker::Hide();
}

void ResourceDistributorController::OnDojoLevelUpFinish() {
    // Disconnected first, so that a later level-up cannot run the finish a second time.
    levelUpClosed_.Disconnect();
    // Same order as in Finally: OnFinish runs before the result is applied.
    OnFinish();
    CloudFunctions::SetLastCombatResult();
}

void ResourceDistributorController::Describe(Type<ResourceDistributorController>& type) {
    using Self = ResourceDistributorController;
    type.Property("coinsDivisor", &Self::coinsDivisor)
        .Property("resourcesDivisor", &Self::resourcesDivisor)
        .Property("maxResources", &Self::maxResources)
        .Property("showDuration", &Self::showDuration)
        .Property("visibleTime", &Self::visibleTime);
}

}  // namespace vashtel
