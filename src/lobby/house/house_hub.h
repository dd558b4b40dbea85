#pragma once

#include "backend/models/shared_models.h"
#include "backend/tables/progression_tables.h"
#include "foundation/binding/control.h"

#include <string>
#include <vector>

namespace vashtel {

class ItemDataModel;

// What a summary of a house shows, for the header and the house cells alike.
struct HouseSummary {
    static std::string Xp(const DojoData& house);
    static float Progress(const DojoData& house);
    static std::vector<float> Banner(const DojoData& house);
};

// The house header of the lobby: name, banner, level and experience, the next level's reward with a
// marker while one waits, and three ways into the house screen.
class DojoHeaderController : public BaseControlModel<CurrentDojoData> {
public:
    std::vector<float> currentBanner;
    DojoLevelUpRewards::Level nextLevel;

    // The banner as its view binds it.
    std::string BannerText() const;

    std::string DojoName() const { return SharedDojo().Name.value_or(""); }
    std::string DojoLevel() const { return std::to_string(SharedDojo().Level); }
    float DojoXpProgress() const { return HouseSummary::Progress(SharedDojo()); }
    std::string CurrentXp() const { return HouseSummary::Xp(SharedDojo()); }
    bool isReward() const { return SharedDojo().ClaimedLevel < SharedDojo().Level; }
    std::string RewardSprite() const;

    void OnClickBanner();
    void OnClickProgress();
    void OnClickBattleLog();

    void Raise() override;
    static void Describe(Type<DojoHeaderController>& type);
};

// The house screen with its three tabs, the vault and the settings.
class UIHousePanelController : public BaseControlModel<CurrentDojoData> {
public:
    int state = 0;

    bool BannerSelected() const { return state == 0; }
    bool BattleLogSelected() const { return state == 1; }
    bool ProgressionSelected() const { return state == 2; }
    std::string DojoName() const { return SharedDojo().Name.value_or(""); }

    void GoBack();
    void GoEditBanner();
    void GoBattleLog();
    void GoProgression();
    // The track's selection: the claim opens on the next level, whichever row was chosen.
    void OnRewardChangeSelection(ItemDataModel* item);
    void OnVault();
    void OnConfig();

    // The chosen tab is the one shown, however it was opened: the header's shortcuts open tabs too.
    void Raise() override;
    static void Describe(Type<UIHousePanelController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The vault: the house's four currencies.
class UIVaultController : public BaseControlModel<CurrentDojoData> {
public:
    std::string Coins() const { return std::to_string(SharedDojo().Coins); }
    std::string Gems() const { return std::to_string(SharedDojo().Gems); }
    std::string Metals() const { return std::to_string(SharedDojo().Metals); }
    std::string Prisms() const { return std::to_string(SharedDojo().Prisms); }
    void OnBack();
    static void Describe(Type<UIVaultController>& type);
};

// A summary cell of any house record the screen hands it, such as the houses of an account choice.
class UIDojoChooseItemController : public BaseControlModel<Observed<DojoData>> {
public:
    std::vector<float> currentBanner;
    std::string BannerText() const;

    // Shows another house: the cell takes its own copy and refreshes.
    void changeModel(const DojoData& house);
    // The same from a binding: the screen hands the cell a house record; anything else is ignored.
    void ChangeModel(const Handle<IDataModel>& record);
    Handle<IDataModel> ShownModel() const { return Handle<IDataModel>(const_cast<Observed<DojoData>*>(&house_)); }
    const DojoData& House() const { return house_; }

    std::string DojoName() const { return house_.Name.value_or(""); }
    std::string DojoLevel() const { return std::to_string(house_.Level); }
    std::string DojoCoins() const { return std::to_string(house_.Coins); }
    std::string DojoGems() const { return std::to_string(house_.Gems); }
    float DojoXpProgress() const { return HouseSummary::Progress(house_); }
    std::string CurrentXp() const { return HouseSummary::Xp(house_); }

    void Raise() override;
    static void Describe(Type<UIDojoChooseItemController>& type);

private:
    Observed<DojoData> house_;
};

}  // namespace vashtel
