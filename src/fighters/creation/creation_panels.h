#pragma once

#include "fighters/creation/wizard_common.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/panels.h"

namespace vashtel {

// The root of the creation scene, where a new player makes the house and the first fighter. A house
// left from an unfinished creation is taken into the model, so the player finishes naming it.
class CreateShowBehaviour : public RootShowBehaviour {
public:
    static void Describe(Type<CreateShowBehaviour>&) {}

protected:
    void Start() override;
};

// The root of the recruitment scene, where a further fighter joins the house: the summary shows
// the house's own banner and name.
class RecruitmentShowBehaviour : public RootShowBehaviour {
public:
    static void Describe(Type<RecruitmentShowBehaviour>&) {}

protected:
    void Start() override;
};

// The tabs of the wizard's four steps: each shows whether its step is open and passed, and reopens
// it, forgetting that the steps from there on were passed.
class BuildSelector : public CreationStep {
public:
    bool ClassPanelSelected() const { return IsActive("RecruitmentFighter.ChooseClass"); }
    bool RacePanelSelected() const { return IsActive("RecruitmentFighter.ChooseSpecie"); }
    bool ColorsPanelSelected() const { return IsActive("RecruitmentFighter.ChooseColors"); }
    bool StatsPanelSelected() const { return IsActive("RecruitmentFighter.ChooseStats"); }
    bool ClassSelected() const { return Model().IsClassSelected; }
    bool RaceSelected() const { return Model().IsRaceSelected; }
    bool ColorsSelected() const { return Model().IsColorsSelected; }
    bool StatsSelected() const { return Model().IsStatsSelected; }

    void OnClassButtonDown() { Reopen("RecruitmentFighter.ChooseClass", 0); }
    void OnRaceButtonDown() { Reopen("RecruitmentFighter.ChooseSpecie", 1); }
    void OnColorsButtonDown() { Reopen("RecruitmentFighter.ChooseColors", 2); }
    void OnStatsButtonDown() { Reopen("RecruitmentFighter.ChooseStats", 3); }

    static void Describe(Type<BuildSelector>& type);

private:
    void Reopen(const std::string& step, int from);
};

// The tabs of the scene's top panels (house, fighter, summary), which follow every navigation.
class RecruitmentPanel : public BaseControlModel<BaseShowBehaviour::ShowBehaviourDataModel> {
public:
    bool IsBannerPanelSelected() const { return Active("ChooseHouse"); }
    bool IsCharacterPanelSelected() const { return Active("RecruitmentFighter"); }
    bool IsSummaryPanelSelected() const { return Active("ChooseName"); }
    bool IsCharacterButtonIteractable() const { return Active("ChooseName"); }

    void OnBannerButtonDown();
    void OnCharacterButtonDown();
    void OnSummaryButtonDown();

    static void Describe(Type<RecruitmentPanel>& type);

private:
    static bool Active(const std::string& path);
};

// The way back to the lobby from the recruitment scene; the choices stay for the next visit.
class BackPanel : public CreationStep {
public:
    void OnBackButtonDown();
    static void Describe(Type<BackPanel>& type);
};

// A small intro panel with one button that closes it.
class UIRecruitmentFightPannel : public UICanvas {
public:
    static UIRecruitmentFightPannel* Instance() { return instance_.Get(); }
    Handle<Button> nextButton;

    void Show() override { UICanvas::Show(); }
    void Hide() override { UICanvas::Hide(); }
    void OnClickNext() { Hide(); }

    static void Describe(Type<UIRecruitmentFightPannel>& type);

protected:
    void Awake() override;

private:
    static inline Handle<UIRecruitmentFightPannel> instance_;
    Connection click_;
};

void RegisterCreationTypes();

}  // namespace vashtel
