/*
 * Registers the controls, scene roots and intro panel of fighter creation under string names, each
 * with a base type given beside it. RegisterCreationTypes holds no state and makes no objects of
 * these classes itself.
 */
#include "fighters/creation/choose_name.h"
#include "fighters/creation/class_and_species.h"
#include "fighters/creation/colors_and_stats.h"
#include "fighters/creation/creation_panels.h"

namespace vashtel {

void RegisterCreationTypes() {
    Types::Register<CreateShowBehaviour, RootShowBehaviour>("CreateShowBehaviour");
    Types::Register<RecruitmentShowBehaviour, RootShowBehaviour>("RecruitmentShowBehaviour");
    // The wizard's controls share BaseControlModel<> here although they derive from the template
    // for different models: BackPanel from the one for CreateFighterModel, RecruitmentPanel from
    // the one for ShowBehaviourDataModel.
    Types::Register<UIChooseBuild, BaseControlModel<>>("UIChooseBuild");
    Types::Register<UIChooseSpecie, BaseControlModel<>>("UIChooseSpecie");
    Types::Register<UIChooseSpeciesListController, BaseControlModel<>>("UIChooseSpeciesListController");
    Types::Register<UIChooseSpecieButton, BaseControlModel<>>("UIChooseSpecieButton");
    Types::Register<UIChooseColor, BaseControlModel<>>("UIChooseColor");
    Types::Register<UIChooseStats, BaseControlModel<>>("UIChooseStats");
    Types::Register<UIStatsListController, BaseControlModel<>>("UIStatsListController");
    Types::Register<UIStatsComponent, BaseControlModel<>>("UIStatsComponent");
    Types::Register<UIChooseName, BaseControlModel<>>("UIChooseName");
    Types::Register<BuildSelector, BaseControlModel<>>("BuildSelector");
    Types::Register<RecruitmentPanel, BaseControlModel<>>("RecruitmentPanel");
    Types::Register<BackPanel, BaseControlModel<>>("BackPanel");
    Types::Register<UIRecruitmentFightPannel, UICanvas>("UIRecruitmentFightPannel");
}

}  // namespace vashtel
