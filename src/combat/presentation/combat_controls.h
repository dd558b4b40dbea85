#pragma once

#include "backend/settings/settings.h"
#include "foundation/binding/control.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

#include <string>

namespace vashtel {

class CombatVisualizer;

// The combat scene's own buttons around the stage: the continue button, shown once the fight is
// over, and the settings button, shown only in the replay scene. Both are named by the fields.
class UICombat : public Component {
public:
    static UICombat* Instance() { return instance_.Get(); }
    std::string onClickContinueButton = "Continue";
    std::string settingsButton = "SettingsButton";

    void InstanceOnOnFinishBattle(const std::string& winnerId);
    static void Describe(Type<UICombat>& type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Object* Named(const std::string& name) const;
    Connections connections_;
    bool listening_ = false;
    static inline Handle<UICombat> instance_;
};

// The speed, settings, log and continue buttons of the combat scenes, over the settings record so
// that the speed label follows the stored speed.
class UICombatButtons : public BaseControlModel<Settings> {
public:
    // The log overlay that the log button opens.
    std::string logCanvasGroup = "LogOverlay";

    std::string speedText() const;
    void OnChangeSpeed();
    void OnConfig();
    void OnClickOnContinue();
    void OnClickOnContinueOnCombatRepeat();
    void OnClickLog();

    static void Describe(Type<UICombatButtons>& type);

protected:
    void CheckInstance() override;
};

// Eases the combat's time scale (and the music's pitch with it, never above 1) to a target over
// 0.75 s of real time: down to 0 when the log opens, back to the chosen speed when it closes.
void RampCombatTime(float target, bool opening);

}  // namespace vashtel
