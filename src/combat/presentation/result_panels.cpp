/*
 * Fills the panels shown after a fight from the stored result of the last battle: the fighter's
 * figure and pose, the banner, the music, the rewards and the league standing. FinalPanel supplies
 * the figure, and the rewarded panel adds its amounts to what the unrewarded one does. The league
 * panel serves either side, chosen by opponent_, and on enabling runs a tween sequence that counts
 * the points and then the score. Missing results, fighters or leagues give neutral values such as
 * an empty text or a zero.
 */
#include "combat/presentation/result_panels.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/scene_manager.h"
#include "combat/presentation/fighter_figure.h"
#include "figures/banner.h"
#include "foundation/audio/audio_manager.h"
#include "platform/animation/sequence.h"
#include "platform/animation/transform_tweens.h"
#include "platform/animation/value_tween.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

#include <fmt/format.h>

namespace vashtel {

namespace {

// Side 0 is f1 and any other value f2. The pointer is null without a battle or result, and is
// borrowed from lastBattle, so it must not be kept after that changes.
const FighterData* BattleFighter(int side) {
    const auto& battle = BattleNetworkResult::lastBattle;
    if (!battle || !battle->Result) return nullptr;
    return (side == 0 ? battle->Result->f1 : battle->Result->f2).get();
}

// A fighter's house banner as floats, the banner views' form; none without a house.
std::vector<float> HouseBanner(const FighterData* fighter) {
    std::vector<float> banner;
    if (fighter && fighter->Dojo) {
        for (int part : fighter->Dojo->Banner) banner.push_back(static_cast<float>(part));
    }
    return banner;
}

// Read from the shared fighter and not from the battle, so the player's and the opponent's panels
// show the same league and tier. Null when there is no league.
const LeagueDesc* ActiveLeague() { return SharedFighter().league.get(); }

// Compares as int before the cast, since a negative index would turn into a huge one. With three
// icons, 0 to 2 give an icon, while -1 and 3 give an empty string.
std::string At(const std::vector<std::string>& icons, int index) {
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)]
                                                                : std::string();
}

}  // namespace

const FighterData* FinalPanel::Shown() const { return BattleFighter(0); }

std::string FinalPanel::characterData() const {
    const FighterData* fighter = Shown();
    return fighter ? FighterFigure::LookText(fighter->CharacterData) : "";
}

// The class of the fighter is the index into scales. Without a fighter the index is -1, which
// fails the range test like a class beyond the list, and the figure keeps its plain size of 1 by
// 1.
Vec2 FinalPanel::characterScale() const {
    const FighterData* fighter = Shown();
    const int index = fighter ? static_cast<int>(fighter->CharacterData.ClassType) : -1;
    return index >= 0 && index < static_cast<int>(scales.size()) ? scales[static_cast<std::size_t>(index)] : Vec2{1, 1};
}

// Must choose by the same test as AnimationLoop, or a victory entry would lead into the defeat
// pose.
std::string FinalPanel::AnimationEntry() const {
    return Won() ? "General/EndBattle/Victory/Victory-Entry" : "General/EndBattle/Defeat/Defeat-Entry";
}

std::string FinalPanel::AnimationLoop() const {
    return Won() ? "General/EndBattle/Victory/VictoryPose" : "General/EndBattle/Defeat/DefeatPose";
}

// Shared by the concrete panels' descriptions, which add their own members afterwards. The casts
// make members of FinalPanel into members of Self.
template <class Self>
void FinalPanel::DescribeFigure(Type<Self>& type) {
    type.Property("characterData", static_cast<std::string (Self::*)() const>(&FinalPanel::characterData))
        .Property("characterScale", static_cast<Vec2 (Self::*)() const>(&FinalPanel::characterScale))
        .Property("AnimationEntry", static_cast<std::string (Self::*)() const>(&FinalPanel::AnimationEntry))
        .Property("AnimationLoop", static_cast<std::string (Self::*)() const>(&FinalPanel::AnimationLoop))
        .Property("isWinner", static_cast<bool (Self::*)() const>(&FinalPanel::isWinner))
        .Property("isLoser", static_cast<bool (Self::*)() const>(&FinalPanel::isLoser));
}

// Gives the banner as it was at the last Raise, which fills the field.
std::string UIFinalUnrewardedPanelController::DojoBanner() const { return BannerText(dojoBanner); }

// Starts the music for the outcome as well as refreshing, so each further call asks for the music
// again.
void UIFinalUnrewardedPanelController::Raise() {
    if (auto* audio = AudioManager::Instance()) {
        if (Result().isWinner) {
            audio->PlayVictoryMusic();
        } else {
            audio->PlayDefeatMusic();
        }
    }
    // Set before the base refresh, so that the views read this battle's banner.
    dojoBanner = HouseBanner(BattleFighter(0));
    FinalPanel::Raise();
}

void UIFinalUnrewardedPanelController::OnContinue() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundType::ButtonClick);
    SceneManager::LoadGameScene(Scenes::SC_Lobby);
}

void UIFinalUnrewardedPanelController::Describe(Type<UIFinalUnrewardedPanelController>& type) {
    using U = UIFinalUnrewardedPanelController;
    DescribeFigure(type);
    // The property is bound to the method that makes the text, not to the field of floats with
    // nearly the same name.
    type.Property("dojoBanner", &U::DojoBanner).Method("OnContinue", &U::OnContinue);
}

// Takes the first reward of the type and does not add up later ones: coins of 50 and then 20 give
// "50". A null list or an absent type gives "0".
std::string UIFinalRewardedPanelController::AmountOf(const RewardList& rewards, RewardType type) {
    if (!rewards) return "0";
    for (const Reward& reward : *rewards) {
        if (reward.type == type) return std::to_string(reward.amount);
    }
    return "0";
}

// The amounts are stored as text before the parent's Raise, which sets the banner, starts the
// music and refreshes the views.
void UIFinalRewardedPanelController::Raise() {
    const RewardList& rewards = Result().rewards;
    xp = AmountOf(rewards, RewardType::XP);
    coins = AmountOf(rewards, RewardType::Coins);
    rep = AmountOf(rewards, RewardType::Reputation);
    metals = AmountOf(rewards, RewardType::Metals);
    prisms = AmountOf(rewards, RewardType::Prisms);
    UIFinalUnrewardedPanelController::Raise();
}

std::string UIFinalRewardedPanelController::victoryDefeatText() const {
    return Localization::Get(Result().isWinner ? "UI_General_CombatWin" : "UI_General_CombatLose");
}

// Empty both without a fighter and for a fighter without a name.
std::string UIFinalRewardedPanelController::fighterName() const {
    return Result().fighter ? Result().fighter->Name.value_or("") : "";
}

void UIFinalRewardedPanelController::Describe(Type<UIFinalRewardedPanelController>& type) {
    using R = UIFinalRewardedPanelController;
    // The parent's Describe takes a Type of the parent, so it cannot be called with this one; its
    // banner and button are registered again below.
    DescribeFigure(type);
    type.Property("dojoBanner", static_cast<std::string (R::*)() const>(&R::DojoBanner))
        .Method("OnContinue", static_cast<void (R::*)()>(&R::OnContinue))
        .Property("victoryDefeatText", &R::victoryDefeatText)
        .Property("fighterName", &R::fighterName)
        .Property("xp", &R::xp)
        .Property("coins", &R::coins)
        .Property("rep", &R::rep)
        .Property("metals", &R::metals)
        .Property("prisms", &R::prisms)
        .Property("hasResults", &R::hasResults)
        .Property("hasNotResults", &R::hasNotResults);
}

const FighterData* FinalLeaguePanel::Shown() const { return BattleFighter(opponent_ ? 1 : 0); }

// Signed: a loss is negative. Without a league result it is 0, which also keeps CountPoints from
// running.
int FinalLeaguePanel::Points() const {
    const auto& league = Result().leagueResult;
    return !league ? 0 : opponent_ ? league->opponetPoints : league->playerPoints;
}

int FinalLeaguePanel::Score() const {
    const auto& league = Result().leagueResult;
    return !league ? 0 : opponent_ ? league->opponetScore : league->playerScore;
}

// The two names come from different places: the opponent's from the league result, the player's
// from the fighter in the battle result.
std::string FinalLeaguePanel::name() const {
    if (opponent_) return Result().leagueResult ? Result().leagueResult->opponetName : "";
    return Result().fighter ? Result().fighter->Name.value_or("") : "";
}

// Follows the outcome of the fight, not the sign of the points.
std::string FinalLeaguePanel::obtainedText() const {
    return Localization::Get(Won() ? "UI_League_Gained_Elo" : "UI_League_Lost_Elo");
}

std::string FinalLeaguePanel::leaguePoints() const { return std::to_string(Points()); }

// Positions count from 0 in the result and from 1 on the panel, so 0 is shown as "1". The same "1"
// stands in when there is no league result.
std::string FinalLeaguePanel::leaguePosition() const {
    const auto& league = Result().leagueResult;
    if (!league) return "1";
    return std::to_string((opponent_ ? league->opponetPosition : league->playerPosition) + 1);
}

// With a score of 1200 and 20 points, the opponent's panel gives "1180" and the player's "1200".
std::string FinalLeaguePanel::leagueScore() const {
    // The opponent's answer carries its score after the fight; the panel shows the one before it.
    return std::to_string(opponent_ ? Score() - Points() : Score());
}

// Empty without a league or when its id lies outside the icon list; tier works the same way with
// its own list.
std::string FinalLeaguePanel::league() const {
    const LeagueDesc* league = ActiveLeague();
    return league ? At(CharacterManager::Instance().Data().leagueIcons, league->leagueId) : "";
}

std::string FinalLeaguePanel::tier() const {
    const LeagueDesc* league = ActiveLeague();
    return league ? At(CharacterManager::Instance().Data().leagueTiersIcons, league->tierId) : "";
}

// Worked out at each read from the fighter this panel shows, so the opponent's panel gets the
// opponent's house.
std::string FinalLeaguePanel::dojoBanner() const { return BannerText(HouseBanner(Shown())); }

// Finds an object by name below this panel, then a label in it or its children. Null when either
// is missing, which callers must allow for.
Label* FinalLeaguePanel::Text(const std::string& name) const {
    Object* found = GetObject().FindDeep(name);
    return found ? found->GetComponentInChildren<Label>(true) : nullptr;
}

void FinalLeaguePanel::OnEnable() {
    CountPoints();
    FinalPanel::OnEnable();
}

// Stops the count first, because its callbacks use this panel.
void FinalLeaguePanel::OnDisable() {
    if (Tween* running = seq_.Get()) running->Kill();
    FinalPanel::OnDisable();
}

// Swells the label to popScale and back, taking popTime each way: two yoyo loops make one out and
// one return.
void FinalLeaguePanel::Pop(Label& text) {
    Object& object = text.GetObject();
    // Pops can follow each other faster than one ends. Without the kill and the reset, the next
    // would start from a half-grown scale and return to that instead of 1.
    Tweens::Kill(object);
    object.Local().scale = {1, 1};
    ScaleTo(object, {popScale, popScale}, popTime).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).SetTarget(object);
}

// Counts the change first and the total after it. With a score of 1200 and 20 points, the delta
// runs from "+0" to "+20", the total pops, and then it runs from 1180 to 1200.
void FinalLeaguePanel::CountPoints() {
    const int points = Points();
    if (points == 0) return;
    Label* delta = Text(deltaText);
    Label* total = Text(totalText);
    // Two counts at once would write to the same labels in turn.
    if (Tween* running = seq_.Get()) running->Kill();
    // Only a gain needs a sign added, as to_string writes the minus itself: -15 runs from "0" to
    // "-15".
    const std::string prefix = points > 0 ? "+" : "";
    if (delta) {
        delta->SetText(prefix + "0");
        delta->color = points > 0 ? colorPositive : colorNegative;
    }
    Sequence& seq = MakeSequence();
    // The callbacks run after this method has returned, when a label may be gone. They ask the
    // handle each time and skip a null, which also covers a label that was never found.
    Handle<Label> deltaHandle(delta), totalHandle(total);
    seq.Append(Tweens::Make<ValueTween<int>>(
                   nullptr,
                   [this, deltaHandle, prefix](int value) {
                       if (Label* text = deltaHandle.Get()) {
                           text->SetText(prefix + std::to_string(value));
                           Pop(*text);
                       }
                   },
                   points, deltaDuration)
                   .From(0)
                   .SetEase(Ease::OutCubic));
    seq.AppendCallback([this, totalHandle] {
        if (Label* text = totalHandle.Get()) Pop(*text);
    });
    // Copied so that the callback below holds plain values and works with the score as it was when
    // the count began.
    const int score = Score();
    const bool player = !opponent_;
    seq.Append(Tweens::Make<ValueTween<int>>(
                   nullptr,
                   [totalHandle, player](int value) {
                       if (Label* text = totalHandle.Get())
                           text->SetText(FormatNumber(value, "N0", Localization::CurrentCulture()));
                       // Only the player's panel ticks, so the two panels counting together do not
                       // double the sound.
                       if (auto* audio = AudioManager::Instance(); audio && player)
                           audio->PlaySound(SoundType::PointsLeague);
                   },
                   score, totalDuration)
                   .From(score - points)
                   .SetEase(Ease::OutCubic));
    seq.SetTarget(*this);
    // Kept for OnDisable and the next count, which stop the sequence through it.
    seq_ = Handle<Tween>(&seq);
}

// deltaText and totalText hold the names of the objects that CountPoints looks up, not the text on
// show.
template <class Self>
void FinalLeaguePanel::DescribeLeague(Type<Self>& type) {
    using L = FinalLeaguePanel;
    DescribeFigure(type);
    type.Property("deltaText", static_cast<std::string Self::*>(&L::deltaText))
        .Property("totalText", static_cast<std::string Self::*>(&L::totalText))
        .Property("name", static_cast<std::string (Self::*)() const>(&L::name))
        .Property("obtainedText", static_cast<std::string (Self::*)() const>(&L::obtainedText))
        .Property("leaguePoints", static_cast<std::string (Self::*)() const>(&L::leaguePoints))
        .Property("leaguePosition", static_cast<std::string (Self::*)() const>(&L::leaguePosition))
        .Property("leagueScore", static_cast<std::string (Self::*)() const>(&L::leagueScore))
        .Property("league", static_cast<std::string (Self::*)() const>(&L::league))
        .Property("tier", static_cast<std::string (Self::*)() const>(&L::tier))
        .Property("dojoBanner", static_cast<std::string (Self::*)() const>(&L::dojoBanner));
}

// Registers the same members as the opponent's controller; opponent_ is what makes the values
// differ.
void UIFinalPlayerLeaguePanelController::Describe(Type<UIFinalPlayerLeaguePanelController>& type) {
    DescribeLeague(type);
}

void UIFinalOpponentLeaguePanelController::Describe(Type<UIFinalOpponentLeaguePanelController>& type) {
    DescribeLeague(type);
}

}  // namespace vashtel
