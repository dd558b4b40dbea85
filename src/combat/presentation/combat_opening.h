#pragma once

#include "backend/records/combat_record.h"
#include "foundation/binding/control.h"

#include <functional>
#include <string>
#include <vector>

namespace vashtel {

// The versus opening before playback: both fighters in their taunt, with their names, levels, houses
// and league standing, and the versus sound. Its animation (a timeline on its object) raises two
// events: "loadScene", when the scene change's cover may go, and "finish", when playback starts. The
// `Local` keys read the last battle's first fighter, the `Opponet` keys the second.
class UICombatOpening : public BaseControlModelNoDataModel {
public:
    using Callback = std::function<void()>;
    Callback OnLoadSceneCallback;
    Callback OnFinishCallback;

    // Figure offsets and scales by class; the scales are shared by both sides.
    std::vector<Vec2> LocalOffsets{{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    std::vector<Vec2> OpponetOffsets{{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    std::vector<Vec2> TypeScale{{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    std::vector<float> LocalDojoBanner, OpponetDojoBanner;

    void Show();
    void Hide();
    void OnLoadScene();
    void OnFinish();
    void Raise() override;

    std::string Animation() const { return "General/Taunt"; }
    std::string LocalName() const { return Name(Local()); }
    std::string OpponetName() const { return Name(Opponet()); }
    std::string LocalLevel() const { return Level(Local()); }
    std::string OpponetLevel() const { return Level(Opponet()); }
    std::string LocalDojoName() const { return DojoName(Local()); }
    std::string OpponetDojoName() const { return DojoName(Opponet()); }
    std::string LocalCharacterData() const { return Look(Local()); }
    std::string OpponetCharacterData() const { return Look(Opponet()); }
    Vec2 LocalOffset() const { return ByClass(LocalOffsets, Local(), {0, 0}); }
    Vec2 OpponetOffset() const { return ByClass(OpponetOffsets, Opponet(), {0, 0}); }
    Vec2 LocalScale() const { return ByClass(TypeScale, Local(), {1, 1}); }
    Vec2 OpponetScale() const { return ByClass(TypeScale, Opponet(), {1, 1}); }
    // The banner views read each house's banner as text.
    std::string LocalDojoBannerText() const;
    std::string OpponetDojoBannerText() const;
    std::string LocalLeague() const { return LeagueIcon(Local()); }
    std::string OpponetLeague() const { return LeagueIcon(Opponet()); }
    std::string LocalTier() const { return TierIcon(Local()); }
    std::string OpponetTier() const { return TierIcon(Opponet()); }
    std::string LocalRanking() const { return Ranking(Local()); }
    std::string OpponetRanking() const { return Ranking(Opponet()); }
    // Whether each side has a league to show: a fighter without one shows no league icons.
    bool LocalHasLeague() const { return HasLeague(Local()); }
    bool OpponetHasLeague() const { return HasLeague(Opponet()); }

    static void Describe(Type<UICombatOpening>& type);

protected:
    void Awake() override;

private:
    static const FighterData* Fighter(int side);
    static const FighterData* Local() { return Fighter(0); }
    static const FighterData* Opponet() { return Fighter(1); }
    static std::string Name(const FighterData* fighter);
    static std::string Level(const FighterData* fighter);
    static std::string DojoName(const FighterData* fighter);
    static std::string Look(const FighterData* fighter);
    static Vec2 ByClass(const std::vector<Vec2>& values, const FighterData* fighter, Vec2 fallback);
    static std::string LeagueIcon(const FighterData* fighter);
    static std::string TierIcon(const FighterData* fighter);
    static std::string Ranking(const FighterData* fighter);
    static bool HasLeague(const FighterData* fighter);

    Connections connections_;
};

}  // namespace vashtel
