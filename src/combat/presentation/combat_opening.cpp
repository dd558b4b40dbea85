/*
 * Feeds the versus screen from the last battle's record and passes its animation's events on to
 * whoever set the callbacks. The keys look the fighter up again at each read, so they hold no
 * pointer to the record; only the banners are copied, when Raise runs. GameManager sets both
 * callbacks before it calls Show, and the timeline's "finish" event then starts the fight and
 * hides the screen. Missing fighters, houses or leagues give fallback values instead of failing.
 */
#include "combat/presentation/combat_opening.h"

#include "backend/catalogs/catalogs.h"
#include "combat/presentation/fighter_figure.h"
#include "figures/banner.h"
#include "foundation/audio/audio_manager.h"
#include "platform/animation/timeline.h"
#include "platform/scene/object.h"

namespace vashtel {

namespace {

// The index is tested while still signed, so -1 is rejected before the cast could turn it into a
// huge number. With three icons, index 2 gives the last one and index 3 gives empty text.
std::string At(const std::vector<std::string>& icons, int index) {
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)]
                                                                : std::string();
}

// The fighter must have a house: Raise checks for it before calling here.
std::vector<float> BannerOf(const FighterData& fighter) {
    std::vector<float> banner;
    for (int part : fighter.Dojo->Banner) banner.push_back(static_cast<float>(part));
    return banner;
}

}  // namespace

// The two banner keys are bound to the text methods, since the fields with the same names as the
// keys hold the raw numbers.
void UICombatOpening::Describe(Type<UICombatOpening>& type) {
    using O = UICombatOpening;
    type.Property("Animation", &O::Animation)
        .Property("LocalName", &O::LocalName)
        .Property("OpponetName", &O::OpponetName)
        .Property("LocalLevel", &O::LocalLevel)
        .Property("OpponetLevel", &O::OpponetLevel)
        .Property("LocalDojoName", &O::LocalDojoName)
        .Property("OpponetDojoName", &O::OpponetDojoName)
        .Property("LocalCharacterData", &O::LocalCharacterData)
        .Property("OpponetCharacterData", &O::OpponetCharacterData)
        .Property("LocalOffset", &O::LocalOffset)
        .Property("OpponetOffset", &O::OpponetOffset)
        .Property("LocalScale", &O::LocalScale)
        .Property("OpponetScale", &O::OpponetScale)
        .Property("LocalDojoBanner", &O::LocalDojoBannerText)
        .Property("OpponetDojoBanner", &O::OpponetDojoBannerText)
        .Property("LocalLeague", &O::LocalLeague)
        .Property("OpponetLeague", &O::OpponetLeague)
        .Property("LocalTier", &O::LocalTier)
        .Property("OpponetTier", &O::OpponetTier)
        .Property("LocalRanking", &O::LocalRanking)
        .Property("OpponetRanking", &O::OpponetRanking)
        .Property("LocalHasLeague", &O::LocalHasLeague)
        .Property("OpponetHasLeague", &O::OpponetHasLeague)
        .Method("OnLoadScene", &O::OnLoadScene)
        .Method("OnFinish", &O::OnFinish);
}

void UICombatOpening::Awake() {
    if (auto* timeline = GetObject().GetComponent<Timeline>()) {
        // The handler captures this object directly, so the connection is kept in a member rather
        // than left on its own.
        connections_ += timeline->EventFired.Connect([this](const SkeletonEvent& event) {
            if (event.name == "loadScene") OnLoadScene();
            if (event.name == "finish") OnFinish();
        });
    }
}

void UICombatOpening::Show() {
    GetObject().SetActive(true);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundType::VersusOpening);
}

void UICombatOpening::Hide() { GetObject().SetActive(false); }

void UICombatOpening::OnLoadScene() {
    if (OnLoadSceneCallback) OnLoadSceneCallback();
}

void UICombatOpening::OnFinish() {
    // The callback runs before the screen is hidden, so GameManager has already started playback
    // when the opening goes away.
    if (OnFinishCallback) OnFinishCallback();
    Hide();
}

void UICombatOpening::Raise() {
    const FighterData* local = Local();
    const FighterData* opponet = Opponet();
    // Without both houses the views keep what the scene shows.
    if (!local || !opponet || !local->Dojo || !opponet->Dojo) return;
    // Both copies are refreshed before the base class raises, because the banner keys read these
    // copies and not the record.
    LocalDojoBanner = BannerOf(*local);
    OpponetDojoBanner = BannerOf(*opponet);
    BaseControlModelNoDataModel::Raise();
}

// Side 0 is the first fighter and any other number the second. The pointer is borrowed from the
// last battle, which GameManager clears when its scene is destroyed, so use it at once and don't
// store it.
const FighterData* UICombatOpening::Fighter(int side) {
    const auto& battle = BattleNetworkResult::lastBattle;
    if (!battle || !battle->Result) return nullptr;
    return (side == 0 ? battle->Result->f1 : battle->Result->f2).get();
}

std::string UICombatOpening::LocalDojoBannerText() const { return BannerText(LocalDojoBanner); }
std::string UICombatOpening::OpponetDojoBannerText() const { return BannerText(OpponetDojoBanner); }

std::string UICombatOpening::Name(const FighterData* fighter) { return fighter ? fighter->Name.value_or("") : ""; }

std::string UICombatOpening::Level(const FighterData* fighter) { return fighter ? std::to_string(fighter->Level) : ""; }

// A missing fighter, a missing house and a house without a name all read as empty text.
std::string UICombatOpening::DojoName(const FighterData* fighter) {
    return fighter && fighter->Dojo ? fighter->Dojo->Name.value_or("") : "";
}

std::string UICombatOpening::Look(const FighterData* fighter) {
    return fighter ? FighterFigure::LookText(fighter->CharacterData) : "";
}

// A missing fighter becomes index -1 and takes the fallback, as does a class beyond the list: with
// four entries, class 3 reads the last and class 4 the fallback. Callers pass {1, 1} for scales,
// so a figure without an entry keeps its size instead of shrinking to nothing.
Vec2 UICombatOpening::ByClass(const std::vector<Vec2>& values, const FighterData* fighter, Vec2 fallback) {
    const int index = fighter ? static_cast<int>(fighter->CharacterData.ClassType) : -1;
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)] : fallback;
}

// The icon and ranking methods call this before they touch the league, which covers a null fighter
// too.
bool UICombatOpening::HasLeague(const FighterData* fighter) { return fighter && fighter->league; }

std::string UICombatOpening::LeagueIcon(const FighterData* fighter) {
    if (!HasLeague(fighter)) return {};
    // While the catalogs are not loaded the icon list is empty, so the result is empty text.
    return At(CharacterManager::Instance().Data().leagueIcons, fighter->league->leagueId);
}

std::string UICombatOpening::TierIcon(const FighterData* fighter) {
    if (!HasLeague(fighter)) return {};
    return At(CharacterManager::Instance().Data().leagueTiersIcons, fighter->league->tierId);
}

std::string UICombatOpening::Ranking(const FighterData* fighter) {
    // A position of 7 reads "7"; without a fighter or a league the text is a fixed "50", so a view
    // that must not show it has to check the HasLeague keys.
    return HasLeague(fighter) ? std::to_string(fighter->league->position) : "50";
}

}  // namespace vashtel
