/*
 * Plays a level-up's numbers from the fighter's values before the fight to those after it. In
 * Start, both components take the old values from SharedFighter() and the new ones from
 * LastCombatResult, so the shared fighter must still be unchanged by then. The bar runs one linear
 * tween whose values go through Progress, which turns experience into level-ups, and on to
 * UpdateBar, which redraws. The stat row leaves its count and pop to tweens.
 */
#include "lobby/rewards/level_up_widgets.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/table_lookups.h"
#include "foundation/widgets/small_widgets.h"
#include "lobby/rewards/reward_effects.h"
#include "platform/animation/sequence.h"
#include "platform/animation/transform_tweens.h"
#include "platform/core/text_format.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

#include <cmath>

namespace vashtel {
namespace {

template <class T>
T* Part(const Object& owner, const std::string& path) {
    if (path.empty()) return nullptr;
    Object* object = owner.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// Without the kill and the reset to 1, a pop that interrupts another would start from a half-grown
// scale. The two yoyo loops go out and back, so the whole pop lasts twice the given seconds.
void Pop(Object& object, float scale, double seconds, Ease ease) {
    Tweens::Kill(object);
    object.Local().scale = {1, 1};
    ScaleTo(object, {scale, scale}, seconds).SetLoops(2, LoopType::Yoyo).SetEase(ease);
}

int NextXpAt(int level) {
    FighterData probe;
    probe.Level = level;
    return LevelUpRewards::GetFighterNextLevelXP(probe);
}

int LevelXpAt(int level) {
    FighterData probe;
    probe.Level = level;
    return LevelUpRewards::GetFighterLevelXP(probe);
}

}  // namespace

void ProgressiveLevelController::Start() {
    const auto& result = LastCombatResult::Instance();
    if (!result.hasData || !result.fighter) {
        SetSkipShown(false);
        SetEnabled(false);
        return;
    }
    level = SharedFighter().Level;
    curXP = static_cast<float>(SharedFighter().XP);
    targetXP = static_cast<float>(result.fighter->XP);
    // Experience is a running total that does not restart with a level: initXP is where the level
    // begins, nextXP where it ends. UpdateBar needs both.
    initXP = LevelXpAt(level);
    nextXP = NextXpAt(level);
    if (Label* label = Part<Label>(GetObject(), levelText)) label->SetText(std::to_string(level));
    UpdateBar();
    SetSkipShown(true);

    if (Sequence* old = seq_.Get()) old->Kill();
    Sequence& seq = MakeSequence();
    seq.SetDelay(delay);
    // The time follows the gain: 100 points at 40 per second take 2.5 seconds. The two minimums
    // keep a lower target from giving a negative time and a zero xpPerSec from dividing by zero.
    float span = std::max(0.0f, targetXP - curXP);
    seq.Append(TweenValue<float>(curXP, targetXP, span / std::max(1.0f, xpPerSec), [this](float v) {
                   Progress(v);
               }).SetEase(Ease::Linear));
    seq.OnComplete([this] { SetSkipShown(false); });
    seq.SetTarget(*this);
    seq_ = Handle<Sequence>(&seq);
}

// Completing the sequence sends the final value through Progress and runs OnComplete, which hides
// the button. With no sequence alive this does nothing.
void ProgressiveLevelController::Skip() {
    if (Sequence* seq = seq_.Get()) seq->Kill(true);
}

// One value may pass several thresholds, above all on a skip. With level 2 spanning 100 to 250 and
// level 3 ending at 450, a value of 460 raises the level to 3, then 4, before the bar is redrawn.
void ProgressiveLevelController::Progress(float value) {
    curXP = value;
    // The table has no level past its last row; the bar stops there.
    while (curXP >= static_cast<float>(nextXP) && nextXP > initXP) {
        ++level;
        if (Label* label = Part<Label>(GetObject(), levelText)) {
            label->SetText(std::to_string(level));
            Pop(label->GetObject(), 1.4f, 0.15, Ease::OutBack);
        }
        // Listeners see the new level but still the old initXP and nextXP, which move on just
        // after.
        OnLevelUp.Emit();
        initXP = nextXP;
        nextXP = NextXpAt(level);
    }
    UpdateBar();
}

void ProgressiveLevelController::UpdateBar() {
    float span = static_cast<float>(nextXP - initXP);
    // In a range of 100 to 250, 160 points fill (160 - 100) / 150 = 0.4. An empty range shows a
    // full bar.
    if (BarFill* fill = Part<BarFill>(GetObject(), slider))
        fill->amount(span > 0 ? std::clamp((curXP - static_cast<float>(initXP)) / span, 0.0f, 1.0f) : 1.0f);
    Label* label = Part<Label>(GetObject(), xpText);
    if (!label) return;
    int shown = static_cast<int>(std::floor(curXP));
    std::string text = FormatText("{0} / {1}", shown, nextXP);
    // Sound and pop come only when the whole number changes, not with each tween step. lastShownXP
    // starts at 0, so a fighter with 0 points takes the other branch, which sets the text
    // silently.
    if (shown != lastShownXP) {
        label->SetText(text);
        lastShownXP = shown;
        PlaySound(SoundType::PointsLeague);
        Pop(label->GetObject(), 1.2f, 0.12, Ease::OutCirc);
    } else if (!label->Text().ends_with(std::to_string(nextXP))) {
        label->SetText(text);
    }
}

void ProgressiveLevelController::SetSkipShown(bool shown) {
    if (skipButton.empty()) return;
    if (Object* button = GetObject().Find(skipButton)) button->SetActive(shown);
}

void ProgressiveLevelController::PlayConfettiSound() { PlaySound(SoundType::Victory); }

void ProgressiveLevelController::Describe(Type<ProgressiveLevelController>& type) {
    using C = ProgressiveLevelController;
    type.Property("slider", &C::slider)
        .Property("levelText", &C::levelText)
        .Property("xpText", &C::xpText)
        .Property("skipButton", &C::skipButton)
        .Property("delay", &C::delay)
        .Property("xpPerSec", &C::xpPerSec)
        .Event("OnLevelUp", &C::OnLevelUp)
        .Method("Skip", &C::Skip)
        .Method("PlayConfettiSound", &C::PlayConfettiSound);
}

void UI_StatUpgrade::Start() {
    const auto& result = LastCombatResult::Instance();
    if (statType < 0 || statType >= StatCount) return;
    auto index = static_cast<std::size_t>(statType);
    startValue = static_cast<float>(SharedFighter().Stats[index]);
    endValue = result.fighter ? static_cast<float>(result.fighter->Stats[index]) : startValue;
    if (Image* tier = Part<Image>(GetObject(), tierSprite)) {
        const auto& icons = CharacterManager::Instance().Data().tiersIcons;
        int t = SharedFighter().Tiers[index];
        // The catalog keeps an empty first entry, so a tier reads its own position.
        int at = !icons.empty() && icons.front().empty() ? t : t - 1;
        // Without the empty first entry, tier 2 reads position 1. A position outside the list sets
        // an empty sprite name.
        tier->SetSprite(at >= 0 && at < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(at)] : "");
    }
    Label* value = Part<Label>(GetObject(), statValue);
    Label* gainLabel = Part<Label>(GetObject(), statUpgradeValue);
    if (value) value->SetText(std::to_string(static_cast<int>(std::floor(startValue))));
    int gain = static_cast<int>(std::floor(endValue - startValue));
    if (!gainLabel) return;
    // A loss counts as no gain: the label is hidden and the value keeps its starting number, as
    // the tweens below are not reached.
    if (gain <= 0) {
        gainLabel->SetText("+0");
        gainLabel->GetObject().SetActive(false);
        return;
    }
    gainLabel->SetText("+" + std::to_string(gain));
    Handle<Label> target(value);
    TweenValue<float>(startValue, endValue, animTime,
                      [target](float v) {
                          if (Label* alive = target.Get())
                              alive->SetText(std::to_string(static_cast<int>(std::floor(v))));
                      })
        .SetEase(Ease::OutCubic)
        .SetTarget(*this);
    Object& pop = gainLabel->GetObject();
    pop.Local().scale = {0, 0};
    Handle<Object> popped(&pop);
    // The yoyo goes from 0 to popScale and back to 0, so without the final set to 1 the gain would
    // vanish after its pop.
    ScaleTo(pop, {popScale, popScale}, 0.25).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutBack).OnComplete([popped] {
        if (Object* alive = popped.Get()) alive->Local().scale = {1, 1};
    });
}

void UI_StatUpgrade::Describe(Type<UI_StatUpgrade>& type) {
    using C = UI_StatUpgrade;
    type.Property("tierSprite", &C::tierSprite)
        .Property("statValue", &C::statValue)
        .Property("statUpgradeValue", &C::statUpgradeValue)
        .Property("statType", &C::statType)
        .Property("animTime", &C::animTime)
        .Property("popScale", &C::popScale);
}

}  // namespace vashtel
