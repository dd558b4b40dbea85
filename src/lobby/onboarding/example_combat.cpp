/*
 * Stages the example fight from a stored record. Awake notes where the two figures rest and moves
 * them to mirrored places; Start reads the record, writes the name, dresses the figures and spawns
 * Intro, which runs them in, waits and fades the whole object out. The run depends on the rest
 * positions taken in Awake, so that step has to come first. Fading works on the object's
 * CanvasGroup, which also switches input on and off.
 */
#include "lobby/onboarding/example_combat.h"

#include "backend/models/table_lookups.h"
#include "backend/records/combat_record.h"
#include "figures/menu_figures.h"
#include "platform/animation/ease.h"
#include "platform/animation/skeleton_animation_state.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/value_tween.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/scene/content.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace vashtel {

namespace {
// Adds the group when the object has none, so callers get a reference and need no null check.
CanvasGroup& GroupOf(Object& object) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return *group;
    return object.AddComponent<CanvasGroup>();
}
}  // namespace

// Null when nothing lies at the path; callers then leave that figure out.
RectTransform* UIShowExampleCombat::Figure(const std::string& path) const {
    Object* object = GetObject().Find(path);
    return object ? RectOf(*object) : nullptr;
}

void UIShowExampleCombat::Animate(RectTransform& figure, const char* animation, bool loop) {
    std::vector<SkeletonGraphic*> skeletons;
    figure.GetObject().GetComponentsInChildren(skeletons, true);
    // One figure may hold several skeletons, and all of them get the same animation on track 0,
    // replacing what that track played.
    for (SkeletonGraphic* skeleton : skeletons) {
        if (AnimationState* state = skeleton->GetAnimationState()) state->SetAnimation(0, animation, loop);
    }
}

void UIShowExampleCombat::Awake() {
    // The result is dropped on purpose: the call makes sure the group exists before anything
    // fades.
    GroupOf(GetObject());
    // The fighters wait off to the sides, mirrored about the middle.
    if (RectTransform* one = Figure(charSC1)) {
        // The rest position is saved before the figure moves, because RunIn uses it as the goal. A
        // rest of (-300, 40) gives a start of (300, 40).
        rest1_ = one->AnchoredPosition();
        one->SetAnchoredPosition({-rest1_.x, rest1_.y});
    }
    if (RectTransform* two = Figure(charSC2)) {
        rest2_ = two->AnchoredPosition();
        two->SetAnchoredPosition({-rest2_.x, rest2_.y});
    }
}

void UIShowExampleCombat::Start() {
    auto record = BattleNetworkResult::Parse(Content::ReadText(combatJSON));
    // Without a readable record the intro does not begin: the figures keep their mirrored places,
    // nothing fades and Started() stays false.
    if (!record || !record->Result) return;
    Log::Debug("example oppenent found");
    if (Object* label = GetObject().Find(myFighterName); label && record->Result->f1) {
        if (auto* text = label->GetComponent<Label>()) text->SetText(record->Result->f1->Name.value_or(""));
    }
    Dress(charSC1, record->Result->f1.get());
    Dress(charSC2, record->Result->f2.get());
    started_ = true;
    Spawn(Intro());
}

void UIShowExampleCombat::Dress(const std::string& path, const FighterData* fighter) const {
    // A figure that is a placeholder for a look wears the look of its side of the record. Before the
    // game's tables are read (the scene opened on its own) no species can be built: the placeholder
    // stays empty.
    RectTransform* figure = Figure(path);
    if (!figure || !fighter || !Species::GetByIdx(fighter->CharacterData.SpecieIdx)) return;
    std::vector<InstanciableUICharacter*> looks;
    figure->GetObject().GetComponentsInChildren(looks, true);
    for (InstanciableUICharacter* look : looks) look->characterData(fighter->CharacterData);
}

Task<> UIShowExampleCombat::Intro() {
    RunIn();
    // The time is cut to whole milliseconds: 1.2345 s becomes 1234 and then 1.234 s. It counts
    // from the start of the run, so with the defaults 0.8 s of the 3 s go to running and about 2.2
    // s to standing.
    co_await Wait(static_cast<double>(static_cast<long>(timeToHide * 1000)) / 1000.0);
    Hide(0);
}

void UIShowExampleCombat::RunIn() {
    for (const auto& [path, rest] : {std::pair{charSC1, rest1_}, std::pair{charSC2, rest2_}}) {
        RectTransform* figure = Figure(path);
        if (!figure) continue;
        Animate(*figure, "runNoWeapon", true);
        // The tween's callbacks hold a handle instead of the reference, so a figure destroyed
        // during the run is skipped.
        Handle<RectTransform> target(figure);
        Vec2 from = figure->AnchoredPosition();
        TweenValue<Vec2>(from, rest, secsToReach,
                         [target](Vec2 at) {
                             if (RectTransform* rect = target.Get()) rect->SetAnchoredPosition(at);
                         })
            .SetEase(Ease::OutQuad)
            .SetTarget(*figure)
            .OnComplete([target] {
                if (RectTransform* rect = target.Get()) Animate(*rect, "idleNoWeapon", true);
            });
    }
}

void UIShowExampleCombat::Show(CanvasGroup* group) {
    CanvasGroup& shown = group ? *group : GroupOf(GetObject());
    Handle<CanvasGroup> target(&shown);
    // Starts from the present alpha, so showing a half-faded group does not jump.
    TweenValue<float>(shown.alpha, 1, kFade, [target](float a) {
        if (CanvasGroup* g = target.Get()) g->alpha = a;
    }).SetTarget(shown);
    // Input is accepted at once, while the group is still fading in.
    shown.blocksRaycasts = true;
    shown.interactable = true;
}

void UIShowExampleCombat::Hide(double delay, std::function<void()> onComplete) {
    CanvasGroup& group = GroupOf(GetObject());
    // Input stops at the call, even when the delay keeps the group visible for longer.
    group.blocksRaycasts = false;
    group.interactable = false;
    Handle<CanvasGroup> target(&group);
    TweenValue<float>(group.alpha, 0, kFade,
                      [target](float a) {
                          if (CanvasGroup* g = target.Get()) g->alpha = a;
                      })
        .SetDelay(delay)
        .SetTarget(group)
        .OnComplete([done = std::move(onComplete)] {
            // The callback is optional, and calling an empty std::function would throw.
            if (done) done();
        });
}

void UIShowExampleCombat::Describe(Type<UIShowExampleCombat>& type) {
    using C = UIShowExampleCombat;
    type.Property("myFighterName", &C::myFighterName)
        .Property("charSC1", &C::charSC1)
        .Property("charSC2", &C::charSC2)
        .Property("timeToHide", &C::timeToHide)
        .Property("secsToReach", &C::secsToReach)
        .Property("combatJSON", &C::combatJSON)
        .Property("Started", &C::Started);
}

}  // namespace vashtel
