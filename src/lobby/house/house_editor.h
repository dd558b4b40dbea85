#pragma once

#include "fighters/creation/create_fighter_model.h"
#include "foundation/binding/control.h"
#include "platform/core/task.h"

#include <string>

namespace vashtel {

struct BannerScriptableData;

// The six sliders of a banner and the house's name, over the creation model's working copy: each
// slider runs over one banner part's choices, and moving it redraws the banner.
class BannerEditor : public BaseControlModel<CreateFighterModel> {
public:
    const BannerScriptableData* bannerScriptableData = nullptr;

    float PartValue(std::size_t part) const;
    void SetPart(std::size_t part, float value);
    std::string PartText(std::size_t part) const;
    float PartMax(std::size_t part) const;

    float SymbolValue() const { return PartValue(0); }
    void SymbolValue(float v) { SetPart(0, v); }
    float ShapeValue() const { return PartValue(1); }
    void ShapeValue(float v) { SetPart(1, v); }
    float PatternValue() const { return PartValue(2); }
    void PatternValue(float v) { SetPart(2, v); }
    float PatternScaleValue() const { return PartValue(3); }
    void PatternScaleValue(float v) { SetPart(3, v); }
    float PrimaryColorValue() const { return PartValue(4); }
    void PrimaryColorValue(float v) { SetPart(4, v); }
    float SecondaryColorValue() const { return PartValue(5); }
    void SecondaryColorValue(float v) { SetPart(5, v); }

    std::string SymbolToString() const { return PartText(0); }
    float MaxSymbols() const { return PartMax(0); }
    std::string ShapeToString() const { return PartText(1); }
    float MaxShapes() const { return PartMax(1); }
    std::string PatternToString() const { return PartText(2); }
    float MaxPatterns() const { return PartMax(2); }
    std::string PatternScaleToString() const { return PartText(3); }
    float MaxPatternScales() const { return PartMax(3); }
    std::string PrimaryColorToString() const { return PartText(4); }
    float MaxPrimaryColor() const { return PartMax(4); }
    std::string SecondaryColorToString() const { return PartText(5); }
    float MaxSecondaryColor() const { return PartMax(5); }
    std::string currentBanner() const;
    const std::string& DojoName() const { return CreateFighterModel::Instance().dojoName; }
    void DojoName(const std::string& name);

    // A name of 3 to 14 characters.
    static bool NameFits(const std::string& name);

    template <class Self>
    static void DescribeEditor(Type<Self>& type);

protected:
    const BannerScriptableData& Catalog();
    static void Click();
};

// The house step of the first creation: a banner (random at first) and a name, then the house is
// made and the fighter's steps follow.
class UICreateHouse : public BannerEditor {
public:
    bool NameWritten() const { return NameFits(DojoName()); }
    bool Busy() const { return busy_; }

    void Raise() override;
    void GetRandomBanner();
    Task<> OnNextClicked();
    void OnCancelClicked();
    void OnSaveClicked() { OnCancelClicked(); }

    // Letters and digits of the basic Latin alphabet and white space, at least one.
    static bool IsGoodHouseName(const std::string& name);

    static void Describe(Type<UICreateHouse>& type);

private:
    bool busy_ = false;
};

// The lobby's house editor: the same sliders and name over a copy of the house, a cooldown before
// the name may change again, a save of what differs, and an undo.
class UIEditHouseController : public BannerEditor {
public:
    bool cantChangeName = true;
    std::string timeToChangeName;
    bool canSave = false;

    // The name field takes typing only once the cooldown is over.
    bool CanChangeName() const { return !cantChangeName; }

    void Raise() override;
    void OnCancelClicked();
    Task<> OnSaveClicked();
    // Takes the house's name and banner back into the working copy.
    void Undo();

    // The text of the time left before the name may change ("" once it may).
    static std::string TimeLeftText(std::chrono::milliseconds left);

    static void Describe(Type<UIEditHouseController>& type);

protected:
    void OnEnable() override;
};

void RegisterHouseEditorTypes();

}  // namespace vashtel
