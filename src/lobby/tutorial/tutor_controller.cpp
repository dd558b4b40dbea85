/*
 * Chooses a tutorial for this lobby visit and gives the runner the means to play it. StartTutorial
 * clears the layer, gathers the named targets and starts Begin, which picks a tutorial from the
 * fighters' levels, the last combat and the record, then hands its steps to the runner. The runner
 * calls back into the view methods here, which look targets up by name in allTargets_ and move the
 * hole, the hand and the panels. Clicks on the veil and named signals go the other way, into the
 * runner. A missing part or target is tolerated throughout, so lookups are checked for null before
 * use.
 */
#include "lobby/tutorial/tutor_controller.h"

#include "platform/ui/canvas.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/shared_models.h"
#include "backend/models/table_lookups.h"
#include "backend/records/rest_records.h"
#include "backend/settings/settings.h"
#include "foundation/navigation/show_behaviour.h"
#include "lobby/tutorial/tutor_target.h"
#include "lobby/tutorial/tutorial_choice.h"
#include "platform/core/log.h"
#include "platform/device/preferences.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vashtel {

namespace {

// Shared by all instances and not owned here; it stays null until SetStore is called, so Flush and
// the news check test it first.
Preferences* store = nullptr;

// Accepts null so that callers can pass the result of a child lookup straight in.
void SetShown(RectTransform* part, bool shown) {
    if (part) part->GetObject().SetActive(shown);
}

}  // namespace

TutorController::TutorController() {
    veil_.SetPath("Veil");
    hand_.SetPath("Veil/Hand");
    bubble_.SetPath("Veil/Bubble");
    bubbleText_.SetPath("Veil/Bubble/Text");
    mentor_.SetPath("Veil/Mentor");
    mentorText_.SetPath("Veil/Mentor/Text");
}

void TutorController::SetStore(Preferences* preferences) { store = preferences; }

void TutorController::Flush() {
    if (store) TutorialRecord::Flush(*store);
}

void TutorController::Awake() {
    instance_ = Handle<TutorController>(this);
    if (CutoutMask* mask = veil_.Get(GetObject())) veilClick_ = mask->onClick.Connect([this] { OnClick(); });
}

// Loaded on each enable, which replaces the copy in memory with what the store holds.
void TutorController::OnEnable() { record_ = TutorialRecord::Load(store); }

// Without standalone nothing starts here: StartTutorial has to be called from outside.
void TutorController::Start() {
    if (standalone) StartTutorial();
}

void TutorController::AddTutorialData(const std::string& data) { record_.Add(data); }

void TutorController::Remember(const std::string& data) {
    // A live layer has its own copy in record_, so the entry goes through it; writing to the store
    // alone would leave that copy out of date.
    if (TutorController* tutor = Instance())
        tutor->AddTutorialData(data);
    else
        TutorialRecord::Load(store).Add(data);
}

void TutorController::StartTutorial() {
    if (CutoutMask* mask = veil_.Get(GetObject())) mask->GetObject().SetActive(true);
    HideHole();
    HideHand();
    HidePanel(TutorPanel::Bubble);
    HidePanel(TutorPanel::Mentor);
    // Must come before Begin, because the runner finds its targets only through this map.
    RebuildTargets();
    StartRoutine(Begin());
}

Task<> TutorController::Begin() {
    if (!standalone && !CloudFunctions::IsInitialized) co_await CloudFunctions::WaitUntilInitializationComplete();

    CurrentTutorial.reset();
    TutorialSituation situation;
    // Empty fighter entries are skipped; fighters at levels 3 and 7 give at least 7.
    for (const auto& fighter : FighterData::fighters)
        if (fighter) situation.highestLevel = std::max(situation.highestLevel, fighter->Level);
    const CombatResultResponse& last = LastCombatResult::Instance();
    situation.lastResult = &last;
    situation.ads = BuildConfig::current.ads;
    CurrentTutorial = ChooseTutorial(situation, record_);

    if (!CurrentTutorial) {
        // Without a store there is no telling which news is unread, so none is opened.
        if (store && !News::GetUnreadedByDate(CloudFunctions::GetCurrentServerTime(), *store).empty())
            if (auto* root = RootShowBehaviour::Instance()) root->Show("News", false);
        GetObject().SetActive(false);
        co_return;
    }

    // Copied because the completion resets CurrentTutorial while the id is still needed for the
    // record, the finish message and the log.
    const std::string id = *CurrentTutorial;
    if (TutorialUsesQuickMatch(id)) Settings::Instance().GameMode(GameMode::QuickMatch);
    Log::Info("[ZVQ] Starting tutorial: {}", id);
    // The completion outlives this layer: a last step that opens a fight takes the lobby away.
    auto complete = [self = Handle<TutorController>(this), id] {
        // The handle yields null once the layer is gone; the id is then recorded through Remember.
        // Either way the finish is sent afterwards.
        if (TutorController* tutor = self.Get()) {
            tutor->GetObject().SetActive(false);
            tutor->AddTutorialData(id);
            tutor->CurrentTutorial.reset();
        } else {
            Remember(id);
        }
        SendTutorialFinish(id);
        Log::Info("[ZVQ] Tutor {} completed.", id);
    };
    // The runner calls complete after the last step, and also when it is cancelled during the last
    // active step, unless the game is shutting down. Cancelled any earlier, the tutorial stays
    // unrecorded and can be chosen again.
    co_await runner_.Play(TutorSequence::Load(id), complete);
}

void TutorController::RebuildTargets() {
    // Replaces any earlier map with an empty one, so dynamic areas added before this point are
    // dropped.
    allTargets_.emplace();
    std::vector<TutorTarget*> found;
    Engine::PersistentScene().Root().GetComponentsInChildren(found, true);
    Engine::ActiveScene().Root().GetComponentsInChildren(found, true);
    for (TutorTarget* target : found) {
        auto* rect = target->GetObject().GetComponent<RectTransform>();
        // The first target found under a name keeps it; later ones with the same name are ignored.
        if (rect && !allTargets_->contains(target->targetName))
            allTargets_->emplace(target->targetName, Handle<RectTransform>(rect));
    }
}

void TutorController::AddDynamicArea(const std::string& name, RectTransform& target) {
    // Does nothing before the first RebuildTargets, and never replaces a name already taken.
    if (allTargets_ && !allTargets_->contains(name)) allTargets_->emplace(name, Handle<RectTransform>(&target));
}

void TutorController::RemoveDynamicArea(const std::string& name) {
    if (!allTargets_) return;
    if (!allTargets_->erase(name)) Log::Warning("Dynamic target {} not found.", name);
}

RectTransform* TutorController::Target(const std::string& name) const {
    if (!allTargets_) return nullptr;
    auto it = allTargets_->find(name);
    // Null has three causes: no map yet, an unknown name, or a target destroyed since it was
    // registered.
    return it == allTargets_->end() ? nullptr : it->second.Get();
}

std::optional<Rect> TutorController::TargetRect(const std::string& name) const {
    // The runner asks for this before it plays a step with a target, and skips the step when the
    // answer is empty.
    if (RectTransform* target = Target(name)) return target->CanvasRect();
    Log::Warning("Tuto Target {} not found in allTargets dictionary.", name);
    return std::nullopt;
}

Rect TutorController::ScreenRect() const {
    const Vec2 size = Canvas::CanvasSize();
    return {0, 0, size.x, size.y};
}

bool TutorController::HasButton(const std::string& name) const {
    RectTransform* target = Target(name);
    return target && target->GetObject().GetComponent<Button>();
}

bool TutorController::TargetShown(const std::string& name) const {
    RectTransform* target = Target(name);
    return target && target->GetObject().IsActiveInHierarchy();
}

Connection TutorController::ListenToButton(const std::string& name, std::function<void()> onClick) {
    RectTransform* target = Target(name);
    Button* button = target ? target->GetObject().GetComponent<Button>() : nullptr;
    // Without a button the caller gets an empty connection and onClick is never called.
    return button ? button->onClick.Connect(std::move(onClick)) : Connection();
}

void TutorController::SetButtonInteractable(const std::string& name, bool interactable) {
    RectTransform* target = Target(name);
    if (Button* button = target ? target->GetObject().GetComponent<Button>() : nullptr)
        button->SetInteractable(interactable);
}

void TutorController::ShowHole(const Rect& rect, bool passThrough) {
    CutoutMask* mask = veil_.Get(GetObject());
    if (!mask) return;
    mask->passThrough = passThrough;
    if (RectTransform* cut = mask->hole.Get(mask->GetObject())) {
        const float pad = mask->padding;
        // Grows the hole by the padding on all four sides: with a padding of 10, a target at (100,
        // 50) sized 200 by 80 gets a hole at (90, 40) sized 220 by 100. This is done before the
        // hole is shown, so it does not appear at its former place.
        cut->SetCanvasRect({rect.x - pad, rect.y - pad, rect.width + 2 * pad, rect.height + 2 * pad});
    }
    mask->ShowHole(true);
}

void TutorController::SetPassThrough(bool passThrough) {
    if (CutoutMask* mask = veil_.Get(GetObject())) mask->passThrough = passThrough;
}

void TutorController::HideHole() {
    if (CutoutMask* mask = veil_.Get(GetObject())) mask->ShowHole(false);
}

std::optional<Rect> TutorController::HoleRect() const {
    CutoutMask* mask = veil_.Get(GetObject());
    // An empty result makes the runner leave the hand alone, as there is no hole to point at.
    if (!mask || !mask->HoleShown()) return std::nullopt;
    return mask->HoleRect();
}

void TutorController::ShowHand(Vec2 centre, float degrees) {
    RectTransform* hand = hand_.Get(GetObject());
    if (!hand) return;
    // Placed unturned, since a turned rectangle's canvas box is larger than the hand.
    Transform& turn = hand->GetObject().Local();
    turn.rotation = 0;
    turn.scale = {1, 1};
    const Vec2 size = hand->Size();
    // The point is where the finger touches; the picture reaches back from it, away from the hole.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 d{std::cos(radians), std::sin(radians)};
    // Steps back half the hand's width against the pointing direction. For a 100 by 60 hand at 0
    // degrees touching (300, 200), the middle is (250, 200) and the box starts at (200, 170), so
    // its right edge ends at x = 300.
    const Vec2 at = centre - d * (size.x * 0.5f);
    hand->SetCanvasRect({at.x - size.x / 2, at.y - size.y / 2, size.x, size.y});
    turn.rotation = degrees;
    // A hand pointing leftwards is mirrored rather than upside down.
    if (d.x < 0) turn.scale = {1, -1};
    SetShown(hand, true);
}

void TutorController::HideHand() { SetShown(hand_.Get(GetObject()), false); }

RectTransform* TutorController::PanelRect(TutorPanel panel) const {
    // Any value other than Bubble selects the mentor, here and in PanelText.
    return panel == TutorPanel::Bubble ? bubble_.Get(GetObject()) : mentor_.Get(GetObject());
}

Label* TutorController::PanelText(TutorPanel panel) const {
    return panel == TutorPanel::Bubble ? bubbleText_.Get(GetObject()) : mentorText_.Get(GetObject());
}

void TutorController::ShowPanel(TutorPanel panel, const Rect& rect, bool mirrored, const std::string& text) {
    RectTransform* part = PanelRect(panel);
    if (!part) return;
    SetShown(part, true);
    part->SetCanvasRect(rect);
    // Only the bubble's tail is mirrored; its text stays readable.
    part->GetObject().Local().scale = {mirrored ? -1.0f : 1.0f, 1};
    if (Label* label = PanelText(panel)) {
        // The label sits inside the flipped panel, so its own -1 cancels the parent's: -1 * -1 =
        // 1. Both scales are set on each call, which also undoes an earlier mirroring.
        label->GetObject().Local().scale = {mirrored ? -1.0f : 1.0f, 1};
        label->SetText(text);
    }
}

void TutorController::HidePanel(TutorPanel panel) { SetShown(PanelRect(panel), false); }

bool TutorController::PanelShown(TutorPanel panel) const {
    RectTransform* part = PanelRect(panel);
    return part && part->GetObject().IsActiveInHierarchy();
}

bool TutorController::Typing(TutorPanel panel) const {
    Label* label = PanelText(panel);
    return label && label->IsTyping();
}

void TutorController::FinishTyping(TutorPanel panel) {
    // Completes the text but leaves the panel open: in the runner's WaitClick the first click ends
    // the typing and a second one moves on.
    if (Label* label = PanelText(panel)) label->CompleteTyping();
}

void TutorController::Describe(Type<TutorController>& type) {
    // Content reaches these members by the quoted names, so renaming one here breaks whatever
    // refers to it.
    type.Property("standalone", &TutorController::standalone)
        .Method("Signal", &TutorController::Signal)
        .Method("OnClick", &TutorController::OnClick)
        .Method("StartTutorial", &TutorController::StartTutorial);
}

void RegisterTutorialTypes() {
    Types::Register<TutorController, Component>("TutorController");
    Types::Register<TutorTarget, Component>("TutorTarget");
    Types::Register<TutorDynamicTarget, Component>("TutorDynamicTarget");
    Types::Register<TutorSignal, Component>("TutorSignal");
}

}  // namespace vashtel
