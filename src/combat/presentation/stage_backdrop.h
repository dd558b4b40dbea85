#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <string>

namespace vashtel {

class SpriteRenderer;

// One combat backdrop: its weather, chosen once per scene (none, the first or the second of its two
// weather effects, with the rain's sound under either), and the veils that darken its background
// and middle ground while a spirit is called. The objects are named by the fields.
class CombatEnvironmentController : public Component {
public:
    std::string BGDarkness = "BGDarkness";
    std::string MGDarkness = "MGDarkness";
    float BGDarknessFadeDuration = 1;
    float MGDarknessFadeDuration = 1;
    float BGDarknessFadeValue = 0.5f;
    float MGDarknessFadeValue = 0.2f;
    std::string particleA = "WeatherA";
    std::string particleB = "WeatherB";

    // The draw of the weather, 0, 1 or 2; scenes and checks may give their own.
    static std::function<int()>& WeatherDraw();

    // 0 is a clear sky, 1 the first weather and 2 the second.
    void SetWeather(int weather);
    int Weather() const { return weather_; }
    void ShowDramaticEffect();
    void HideDramaticEffect();
    // The opacity a veil has now, for checks.
    float Darkness(bool background);

    static void Describe(Type<CombatEnvironmentController>& type);

protected:
    void Start() override;

private:
    SpriteRenderer* Veil(const std::string& name);
    void Fade(const std::string& name, float to, float seconds);
    int weather_ = -1;
};

// The combat scene's backdrops: the default one for quick and friendly matches and the league one,
// of which only the one in use is shown; the calls of a spirit darken that one.
class CombatBackgroundManager : public Component {
public:
    static CombatBackgroundManager* Instance() { return instance_.Get(); }

    std::string defaultBackground = "Background";
    std::string leagueBackground = "LeagueBackground";
    CombatEnvironmentController* currBackground = nullptr;

    // Shows the league backdrop for a league match and the default one otherwise.
    void SetBackground(bool league);
    void ShowDramaticEffect();
    void HideDramaticEffect();

    static void Describe(Type<CombatBackgroundManager>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    static inline Handle<CombatBackgroundManager> instance_;
};

}  // namespace vashtel
