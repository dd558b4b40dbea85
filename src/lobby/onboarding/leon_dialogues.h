#pragma once

#include "foundation/binding/control.h"

#include <string>
#include <vector>

namespace vashtel {

class Label;

// Leon's lines to a new player, typed out one at a time: a tap while a line is typing shows all of
// it, a tap on a whole line moves to the next, and a tap on the last one ends the dialogue.
class LeonDialogue : public BaseControlModelNoDataModel {
public:
    int currStep = 0;
    // The label that types the lines, by its path from the dialogue's object or by its name below it.
    std::string text = "Text";

    std::string currText() const;
    void SetStep(int step);
    void NextStep();

    template <class Self>
    static void DescribeDialogue(Type<Self>& type);

protected:
    LeonDialogue(std::string phrasePrefix, int phrases) : prefix_(std::move(phrasePrefix)), phrases_(phrases) {}
    virtual void End() = 0;
    Label* TypingLabel() const;

private:
    std::string prefix_;
    int phrases_;
};

// Leon's welcome before the first fight; its end starts the scripted fight and its interface.
class LeonFirstEncounterDialogueController : public LeonDialogue {
public:
    LeonFirstEncounterDialogueController() : LeonDialogue("Onboarding_Phrase_0_", 2) {}
    // Scene objects by their path from the scene's top; several are separated by commas.
    std::string player;
    std::string OnboardingCombat = "OnboardingCombat";
    std::string UICombat = "UICombat";

    static void Describe(Type<LeonFirstEncounterDialogueController>& type);

protected:
    void Awake() override;
    void End() override;

private:
    // The scene objects the welcome starts; an empty name names none.
    std::vector<Object*> Started() const;
};

// Leon's words after the first fight; its end opens the creation of the house and the fighter.
class LeonSecondEncounterDialogueController : public LeonDialogue {
public:
    LeonSecondEncounterDialogueController() : LeonDialogue("Onboarding_Phrase_1_", 3) {}
    static void Describe(Type<LeonSecondEncounterDialogueController>& type);

protected:
    void End() override;
};

// Registers the onboarding's components for content.
void RegisterOnboardingTypes();

}  // namespace vashtel
