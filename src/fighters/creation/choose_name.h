#pragma once

#include "fighters/creation/wizard_common.h"

#include <string>

namespace vashtel {

// The last step: the summary of every choice, the fighter's name, and the button that sends the
// creation. The creation scene's button also makes the house when there is none yet; the
// recruitment scene's adds a fighter to the existing house.
class UIChooseName : public CreationStep {
public:
    // Read by no rule: the name rule is NameWritten's.
    int minNameLength = 3;
    int maxNameLength = 14;

    std::string DojoName() const { return Model().dojoName; }
    std::string currentBanner() const;
    std::string Stats() const;
    std::string fighterType() const { return ClassName(Model().CharacterData.ClassType); }
    std::string fighterTypeIcon() const;
    std::string speciesType() const { return SpeciesName(Model().CharacterData.SpecieIdx); }
    int CurrentSpecie() const { return Model().CharacterData.SpecieIdx; }
    vashtel::CharacterData characterData() const { return Model().CharacterData; }
    const std::string& FighterName() const { return Model().fighterName; }
    void FighterName(const std::string& name);
    bool NameWritten() const { return NameFits(Model().fighterName); }
    bool Busy() const { return busy_; }

    Task<> OnNextClicked();
    Task<> CreateNewWarrior();

    // A name of 3 to 14 characters, counted as the device's text counts them (UTF-16 units).
    static bool NameFits(const std::string& name);

    static void Describe(Type<UIChooseName>& type);

private:
    Task<> Create(bool withHouse);

    bool busy_ = false;
};

}  // namespace vashtel
