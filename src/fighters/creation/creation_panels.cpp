/*
 * Prepares the shared creation model when a creation or recruitment scene starts, and moves the
 * player between the panels of that scene. The two scene roots copy the player's house into the
 * model under different rules: creation keeps what was already typed, recruitment takes the house
 * as it is. The selectors then open panels by path through the root, and reopening a build step
 * also marks it and the later ones as not passed.
 */
#include "fighters/creation/creation_panels.h"

#include "backend/models/scene_manager.h"
#include "backend/models/shared_models.h"
#include "figures/banner.h"
#include "foundation/audio/audio_manager.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

namespace vashtel {

namespace {
void PlayLobbyMusic() {
    // A scene without an audio manager starts silently.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayLobbyMusic();
}
}  // namespace

void CreateShowBehaviour::Start() {
    RootShowBehaviour::Start();
    PlayLobbyMusic();
    const DojoData& house = CurrentDojoData::Instance();
    CreateFighterModel& model = CreateFighterModel::Instance();
    // The model outlives the scene, so a name typed earlier wins over the house's. The house fills
    // in when an earlier creation made it but the model has no name, as after a restart.
    if (CreateFighterModel::HouseExists() && model.dojoName.empty()) {
        model.dojoName = house.Name.value_or("");
        // A banner with any other number of parts is not taken, and the model keeps the one it
        // has, at first the random one from its constructor.
        if (house.Banner.size() == BannerScriptableData::kParts) model.banner = BannerFloats(house.Banner);
        model.Raise();
    }
}

void RecruitmentShowBehaviour::Start() {
    RootShowBehaviour::Start();
    PlayLobbyMusic();
    CreateFighterModel& model = CreateFighterModel::Instance();
    // The model already holds a banner, random or from an earlier scene. Without this the house's
    // entries would be appended behind it, and the old ones would still be read first.
    model.banner.clear();
    for (int entry : CurrentDojoData::Instance().Banner) model.banner.push_back(static_cast<float>(entry));
    // The summary names the house the recruit joins.
    model.dojoName = CurrentDojoData::Instance().Name.value_or("");
    model.Raise();
}

void BuildSelector::Reopen(const std::string& step, int from) {
    Click();
    // The fighter panel is opened first, since the step to show lies inside it.
    Show("RecruitmentFighter");
    Show(step);
    CreateFighterModel& model = Model();
    // The order must follow the steps, because from is an index into this array. With from at 1,
    // class stays passed while race, colours and stats are cleared. The flags alone change here;
    // the choices themselves are left to the steps.
    bool* passed[] = {&model.IsClassSelected, &model.IsRaceSelected, &model.IsColorsSelected, &model.IsStatsSelected};
    for (int i = from; i < 4; ++i) *passed[i] = false;
    model.Raise();
}

void BuildSelector::Describe(Type<BuildSelector>& type) {
    using C = BuildSelector;
    type.Property("ClassPanelSelected", &C::ClassPanelSelected)
        .Property("RacePanelSelected", &C::RacePanelSelected)
        .Property("ColorsPanelSelected", &C::ColorsPanelSelected)
        .Property("StatsPanelSelected", &C::StatsPanelSelected)
        .Property("ClassSelected", &C::ClassSelected)
        .Property("RaceSelected", &C::RaceSelected)
        .Property("ColorsSelected", &C::ColorsSelected)
        .Property("StatsSelected", &C::StatsSelected)
        .Method("OnClassButtonDown", &C::OnClassButtonDown)
        .Method("OnRaceButtonDown", &C::OnRaceButtonDown)
        .Method("OnColorsButtonDown", &C::OnColorsButtonDown)
        .Method("OnStatsButtonDown", &C::OnStatsButtonDown);
}

bool RecruitmentPanel::Active(const std::string& path) {
    RootShowBehaviour* root = RootShowBehaviour::Instance();
    // Without a root no panel counts as active.
    return root && root->IsActive(path);
}

void RecruitmentPanel::OnBannerButtonDown() {
    CreationStep::Click();
    // This button and the two below change the panel alone: the model's choices and passed flags
    // stay as they are, and without a root the press does nothing beyond the click.
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show("ChooseHouse", false);
}

void RecruitmentPanel::OnCharacterButtonDown() {
    CreationStep::Click();
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show("RecruitmentFighter", false);
}

void RecruitmentPanel::OnSummaryButtonDown() {
    CreationStep::Click();
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show("ChooseName", false);
}

void RecruitmentPanel::Describe(Type<RecruitmentPanel>& type) {
    using C = RecruitmentPanel;
    type.Property("IsBannerPanelSelected", &C::IsBannerPanelSelected)
        .Property("IsCharacterPanelSelected", &C::IsCharacterPanelSelected)
        .Property("IsSummaryPanelSelected", &C::IsSummaryPanelSelected)
        .Property("IsCharacterButtonIteractable", &C::IsCharacterButtonIteractable)
        .Method("OnBannerButtonDown", &C::OnBannerButtonDown)
        .Method("OnCharacterButtonDown", &C::OnCharacterButtonDown)
        .Method("OnSummaryButtonDown", &C::OnSummaryButtonDown);
}

// Leaves without resetting the shared model, so what was chosen so far is still held there in the
// lobby.
void BackPanel::OnBackButtonDown() { SceneManager::LoadGameScene(Scenes::SC_Lobby); }

void BackPanel::Describe(Type<BackPanel>& type) { type.Method("OnBackButtonDown", &BackPanel::OnBackButtonDown); }

void UIRecruitmentFightPannel::Awake() {
    UICanvas::Awake();
    instance_ = Handle<UIRecruitmentFightPannel>(this);
    // A button assigned beforehand is kept; the search by name is for a panel that has none.
    if (!nextButton) {
        if (Object* next = GetObject().FindDeep("Next")) nextButton = Handle<Button>(next->GetComponent<Button>());
    }
    // With no button found there is nothing to connect, and OnClickNext can still be reached
    // through its binding. The connection is held in click_ because its callback uses this panel.
    if (Button* button = nextButton.Get()) click_ = button->onClick.Connect([this] { OnClickNext(); });
}

void UIRecruitmentFightPannel::Describe(Type<UIRecruitmentFightPannel>& type) {
    type.Method("OnClickNext", &UIRecruitmentFightPannel::OnClickNext);
}

}  // namespace vashtel
