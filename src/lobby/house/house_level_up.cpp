/*
 * Plays the house's level-up as one timed sequence and runs the entrance of a reward panel.
 * Enabling the level-up screen puts its parts into their starting pose and builds the sequence,
 * while Raise refreshes the banner; both take their figures from House(). The handle seq_ ties the
 * rest together: a rebuild, a disable and OnBack each kill the sequence through it. OnBack also
 * tells the listeners that the screen is done before it asks for the main screen.
 */
#include "lobby/house/house_level_up.h"

#include "backend/models/table_lookups.h"
#include "figures/banner.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/widgets/small_widgets.h"
#include "lobby/rewards/reward_effects.h"
#include "platform/animation/sequence.h"
#include "platform/animation/transform_tweens.h"
#include "platform/core/log.h"
#include "platform/core/text_format.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace vashtel {

// The match's house counts only while its level is higher: 5 against a shared 4 picks the match's,
// and once the shared house reaches 5 the shared one is returned. The result is a reference into
// shared data, so read it afresh instead of keeping it.
const DojoData& UIDojoLevelUpController::House() {
    const auto& result = LastCombatResult::Instance();
    if (result.hasData && result.dojo && result.dojo->Level > SharedDojo().Level) return *result.dojo;
    return SharedDojo();
}

std::string UIDojoLevelUpController::CurrentXp() const {
    return std::to_string(House().XP) + "/" + std::to_string(DojoLevelUpRewards::GetDojoNextLevelXP(House()));
}

std::string UIDojoLevelUpController::BannerText() const { return vashtel::BannerText(currentBanner); }

// An empty path means that the part is left out, so callers must expect null.
Object* UIDojoLevelUpController::Part(const std::string& path) const {
    return path.empty() ? nullptr : GetObject().Find(path);
}

bool UIDojoLevelUpController::IsPlaying() const {
    const Sequence* seq = seq_.Get();
    return seq && !seq->IsFinished();
}

void UIDojoLevelUpController::Raise() {
    currentBanner.assign(House().Banner.begin(), House().Banner.end());
    BaseControlModel<CurrentDojoData>::Raise();
}

void UIDojoLevelUpController::OnEnable() {
    BaseControlModel<CurrentDojoData>::OnEnable();
    Build();
}

// Without the kill, the remaining steps could still play their sounds and effects after the panel
// is disabled.
void UIDojoLevelUpController::OnDisable() {
    if (Sequence* seq = seq_.Get()) seq->Kill();
    BaseControlModel<CurrentDojoData>::OnDisable();
}

// A missing part drops its own move, but the pauses and sounds stay. With all parts present the
// steps last 6.8 in total, and the third firework comes at the end.
void UIDojoLevelUpController::Build() {
    if (Sequence* old = seq_.Get()) old->Kill();
    Object* banner = Part(playerBanner);
    Object* name = Part(playerName);
    Object* xp = Part(XPSliderRect);
    Object* levelNew = Part(LevelNew);
    Object* fireworks[] = {Part(firework1), Part(firework2), Part(firework3)};
    // Every part starts where the sequence takes it from.
    if (name) name->Local().scale = {0, 0};
    if (levelNew) {
        levelNew->SetActive(false);
        levelNew->Local().scale = {0, 0};
    }
    for (const std::string* path : {&LevelUpText, &ContinueText})
        if (Object* part = Part(*path)) part->SetActive(false);
    for (Object* firework : fireworks) StopEffect(firework);
    CanvasGroup* xpGroup = xp ? xp->GetComponent<CanvasGroup>() : nullptr;
    if (xpGroup) xpGroup->alpha = 0;
    auto* fill = Part(XPSlider) ? Part(XPSlider)->GetComponent<BarFill>() : nullptr;
    if (fill) fill->amount(0);
    // Plain copies of the level's own threshold and the next one, so a later change of the house
    // does not disturb a running count.
    int initXP = DojoLevelUpRewards::GetDojoLevelXP(House()), endXP = DojoLevelUpRewards::GetDojoNextLevelXP(House());
    Label* xpText = Part(XPSliderText) ? Part(XPSliderText)->GetComponent<Label>() : nullptr;
    if (xpText) xpText->SetText(FormatText("{0}/{1}", initXP, endXP));

    Sequence& seq = MakeSequence();
    seq.AppendInterval(1);
    if (banner) seq.Append(MoveXTo(*banner, -300, 0.4).SetEase(Ease::OutCubic));
    if (name) seq.Append(ScaleTo(*name, {1, 1}, 0.4).SetEase(Ease::OutCubic));
    seq.AppendCallback([] { PlaySound(SoundType::ButtonClick); });
    if (xp) {
        seq.Append(MoveYTo(*xp, 244, 0.2).SetEase(Ease::OutCubic));
        // Join runs the fade beside the move appended just before it, so the two lines must stay
        // in this order.
        if (xpGroup) seq.Join(TweenProperty(*xpGroup, "alpha", Value(1.0), 0.2).SetEase(Ease::Linear));
    }
    seq.AppendCallback([initXP, endXP] {
        PlaySound(SoundType::UpgradeButton);
        Log::Info("initXP {} endXP {}", initXP, endXP);
    });
    Handle<BarFill> bar(fill);
    // The callbacks hold handles, not pointers, since the bar or label may be gone by the time
    // they run. The tween is appended even without a bar, which keeps the counter's Join and the
    // timing in place.
    seq.Append(TweenValue<float>(0, 1, 1, [bar](float v) {
                   if (BarFill* alive = bar.Get()) alive->amount(v);
               }).SetEase(Ease::Linear));
    Handle<Label> counter(xpText);
    // From 100 to 300, the text passes "200/300" halfway, in step with the bar.
    seq.Join(TweenValue<int>(initXP, endXP, 1, [counter, endXP](int v) {
                 if (Label* alive = counter.Get()) alive->SetText(FormatText("{0}/{1}", v, endXP));
             }).SetEase(Ease::Linear));
    if (xpGroup) seq.Append(TweenProperty(*xpGroup, "alpha", Value(0.0), 0.3));
    Handle<Object> levelHandle(levelNew);
    // The part is switched on while its scale is still zero, so the bounce that follows grows it
    // from nothing.
    seq.AppendCallback([levelHandle] {
        if (Object* alive = levelHandle.Get()) alive->SetActive(true);
        PlaySound(SoundType::ButtonClick);
    });
    if (levelNew) seq.Append(ScaleTo(*levelNew, {1.5f, 1.5f}, 0.5).SetEase(Ease::OutBounce));
    Handle<Object> levelUpText(Part(LevelUpText)), continueText(Part(ContinueText));
    seq.AppendCallback([levelUpText, continueText] {
        if (Object* alive = levelUpText.Get()) alive->SetActive(true);
        PlaySound(SoundType::ButtonClick);
        if (Object* alive = continueText.Get()) alive->SetActive(true);
    });
    for (Object* firework : fireworks) {
        Handle<Object> handle(firework);
        seq.AppendInterval(1);
        seq.AppendCallback([handle] {
            PlayEffect(handle.Get());
            PlaySound(SoundType::Victory);
        });
    }
    seq.SetTarget(*this);
    seq_ = Handle<Sequence>(&seq);
}

// The sequence ends first, so none of its steps run on after the finish signal. Listeners hear
// that signal before the main screen is requested.
void UIDojoLevelUpController::OnBack() {
    if (Sequence* seq = seq_.Get()) seq->Kill();
    seq_ = {};
    onDojoLevelUpFinish.Emit();
    if (auto* root = RootShowBehaviour::Instance()) root->Show("MainScreen", false);
}

void UIDojoLevelUpController::Describe(Type<UIDojoLevelUpController>& type) {
    using C = UIDojoLevelUpController;
    // level and nextLevel are the rise itself: a house now at level 5 shows 4 and 5.
    type.Property("houseName", &C::houseName)
        .Property("CurrentXp", &C::CurrentXp)
        .Property("level", &C::level)
        .Property("nextLevel", &C::nextLevel)
        .Property("currentBanner", &C::BannerText)
        .Method("OnBack", &C::OnBack);
}

// Both paths are looked up at each enable, so a changed path takes effect the next time the panel
// opens.
void ActivatePanelVFXController::OnEnable() {
    RevealReward(GetObject(), GetObject().Find(reward), 1);
    PlayEffect(GetObject().Find(showingRewardParticles));
}

void ActivatePanelVFXController::OnDisable() { StopEffect(GetObject().Find(showingRewardParticles)); }

void ActivatePanelVFXController::Describe(Type<ActivatePanelVFXController>& type) {
    type.Property("reward", &ActivatePanelVFXController::reward)
        .Property("showingRewardParticles", &ActivatePanelVFXController::showingRewardParticles);
}

}  // namespace vashtel
