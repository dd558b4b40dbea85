#include "combat/presentation/combat_log_popup.h"

#include "backend/settings/settings.h"
#include "combat/presentation/combat_controls.h"
#include "combat/presentation/combat_scene_controller.h"
#include "combat/presentation/combat_stage.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/overlays/overlay.h"
#include "foundation/widgets/small_widgets.h"
#include "platform/animation/tween.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

namespace vashtel {

namespace {

CombatVisualizer* Playing() {
    auto* manager = GameManager::Instance();
    return manager && manager->Stage() ? manager->Stage()->Visualizer() : nullptr;
}

}  // namespace

void UICombatLogPopUp::Describe(Type<UICombatLogPopUp>& type) {
    using P = UICombatLogPopUp;
    type.Property("parent", &P::parent)
        .Property("positiveLog", &P::positiveLog)
        .Property("negativeLog", &P::negativeLog)
        .Property("scrollRect", &P::scrollRect)
        .Property("layout", &P::layout)
        .Property("logCombatLogBox", &P::logCombatLogBox)
        .Property("closeButton", &P::closeButton)
        .Property("BackgroundPlayer", &P::BackgroundPlayer)
        .Property("BackgroundEnemy", &P::BackgroundEnemy)
        .Method("OnCloseButton", &P::OnCloseButton);
}

void UICombatLogPopUp::Awake() {
    UIPopup::Awake();
    instance_ = Handle<UICombatLogPopUp>(this);
    Object* close = closeButton.empty() ? nullptr : GetObject().FindDeep(closeButton);
    if (Button* button = close ? close->GetComponent<Button>() : nullptr) {
        Handle<UICombatLogPopUp> self(this);
        close_ = button->onClick.Connect([self] {
            if (self) self->OnCloseButton();
        });
    }
}

void UICombatLogPopUp::Start() {
    if (!pooled_) InitializePool();
    pooled_ = true;
    // Lines written before the pool stood are shown now, from the pool, and the view starts at the
    // newest.
    CatchUp();
    UISystem::Layout();
    if (Object* strip = GetObject().FindDeep(scrollRect)) {
        if (auto* scroll = strip->GetComponent<ScrollView>()) scroll->SetHorizontalPosition(1);
    }
}

CanvasGroup* UICombatLogPopUp::Group() {
    CanvasGroup* group = GetObject().GetComponent<CanvasGroup>();
    return group ? group : &GetObject().AddComponent<CanvasGroup>();
}

void UICombatLogPopUp::Show() {
    GetObject().SetActive(true);
    UIPopup::Show();
    // The fight is paused under the log, so the popup fades on real time.
    CanvasGroup* group = Group();
    Tweens::Kill(*group);
    group->alpha = 0;
    FadeGroup(*group, 1, kFade).SetUnscaled();
}

void UICombatLogPopUp::Hide() {
    UIPopup::Hide();
    CanvasGroup* group = Group();
    Tweens::Kill(*group);
    Handle<Object> overlay(&GetObject());
    FadeGroup(*group, 0, kFade).SetUnscaled().OnComplete([overlay] {
        if (overlay) overlay->SetActive(false);
    });
    if (auto* audio = AudioManager::Instance()) {
        // The effects' volume serves the ambience too.
        const float volume = Settings::Instance().SfxVolume();
        audio->SetSFXVolume(volume);
        audio->SetAmbienceVolume(volume);
    }
    RampCombatTime(Settings::Instance().GameSpeed() + GameManager::kSpeedOffset, false);
}

Object* UICombatLogPopUp::MakeLine(Object& lines) {
    Object& line = ContentLoader::Instantiate(logCombatLogBox, lines);
    line.SetActive(false);
    logPool.emplace_back(&line);
    return &line;
}

void UICombatLogPopUp::InitializePool() {
    Object* lines = GetObject().FindDeep(layout);
    if (!lines) return;
    for (std::size_t i = 0; i < initialPoolSize; ++i) MakeLine(*lines);
}

void UICombatLogPopUp::ReturnLogToPool(Object& line) {
    line.SetActive(false);
    logPool.emplace_back(&line);
}

void UICombatLogPopUp::OnEnable() {
    CatchUp();
    UISystem::Layout();
    if (Object* strip = GetObject().FindDeep(scrollRect)) {
        if (auto* scroll = strip->GetComponent<ScrollView>()) scroll->SetHorizontalPosition(1);
    }
}

void UICombatLogPopUp::Update() { CatchUp(); }

void UICombatLogPopUp::CatchUp() {
    // Until its first frame the popup has no pool; the lines wait in the visualizer's record.
    if (!pooled_) return;
    if (CombatVisualizer* visualizer = Playing()) Catch(*visualizer);
}

void UICombatLogPopUp::Catch(CombatVisualizer& visualizer) {
    const auto& lines = visualizer.Log().Lines();
    for (; shown_ < lines.size(); ++shown_) {
        if (!lines[shown_].text.empty()) AppendToLog(lines[shown_].text, lines[shown_].playerTurn);
    }
}

void UICombatLogPopUp::AppendToLog(const std::string& text, bool playerTurn) {
    Object* lines = GetObject().FindDeep(layout);
    Object* strip = GetObject().FindDeep(scrollRect);
    auto* scroll = strip ? strip->GetComponent<ScrollView>() : nullptr;
    if (!lines) return;
    // Lines that do not fill the strip yet read as its start, and are at its end as well.
    auto* content = lines->GetComponent<RectTransform>();
    auto* view = lines->Parent() ? lines->Parent()->GetComponent<RectTransform>() : nullptr;
    const bool fits = content && view && content->Width() <= view->Width();
    const bool atEnd = !scroll || fits || scroll->HorizontalPosition() >= 0.99f;
    Object* line = nullptr;
    while (!line) {
        if (logPool.empty()) MakeLine(*lines);
        line = logPool.front().Get();
        logPool.pop_front();
    }
    // A line given back to the pool comes out again as the newest one, at the end of the strip.
    line->SetAsLastSibling();
    line->SetActive(true);
    if (auto* box = line->GetComponent<UICombatLogBox>())
        box->Set(text, playerTurn ? BackgroundPlayer : BackgroundEnemy);
    // The strip is laid out at once, so the scroll reaches the new end.
    UISystem::Layout();
    if (scroll && atEnd) scroll->SetHorizontalPosition(1);
}

}  // namespace vashtel
