#pragma once

#include "backend/records/responses.h"
#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace vashtel {

class Label;
class BarFill;
class Object;

// One flying reward icon: it springs out of the source in a random direction, slows down, then
// speeds towards its counter and calls back on arrival.
class ResourceItemController : public Component {
public:
    float scatterTime = 1;
    float scatterDeceleration = 0.1f;
    float minScatterSpeed = 2, maxScatterSpeed = 6;
    float travelingAcceleration = 0.4f;
    float maxTravelingSpeed = 6;
    // Canvas pixels per world unit of the speeds above.
    float unitPixels = 100;

    void Setup(const std::string& picture, Vec2 source, Object& target, std::function<void()> onItemDestroyed);
    static void Describe(Type<ResourceItemController>& type);

private:
    Task<> Fly(Handle<Object> target);

    std::function<void()> onItemDestroyed_;
};

// Hands out the rewards of the last combat when the player is back in the lobby: icons fly to
// their counters, then the counters count up and the experience and reputation bars fill, popping
// each level passed. It then opens the house level-up screen when the house rose, or finishes:
// it announces the end and applies the last combat's answer to the house and fighter.
class ResourceDistributorController : public Component {
public:
    // The queue; it outlives the lobby, so rewards of an upload are handed out on the next visit.
    static inline std::vector<Reward> rewards;
    static inline Signal<> OnFinish;

    // Sums the list by kind and queues one entry per non-zero sum, in the order of the counters.
    static void Enqueue(const std::vector<Reward>& list);
    static bool IsDistributing() { return distributing_; }
    // How many icons fly for a queue entry: one per point of experience, gems, reputation and
    // attribute points; one per few coins, metals or prisms, and never more than maxResources.
    int IconCount(const Reward& entry) const;

    int coinsDivisor = 5;
    int resourcesDivisor = 5;
    int maxResources = 20;
    float showDuration = 0.3f;
    float visibleTime = 1.5f;

    static void Describe(Type<ResourceDistributorController>& type);

protected:
    void Start() override;
    void OnDisable() override;

private:
    struct Targets;
    Task<> Distribute();
    void Finally();
    void OnDojoLevelUpFinish();
    void CountCurrency(const char* counter, int from, int amount);
    void ShowAttributes(int amount);
    Task<> FillExperience(int gained);
    void FillReputation(int gained);

    Object* Find(const char* name) const;

    static inline bool distributing_ = false;
    int arrivals_ = 0;
    int gainedCoins = 0, gainedGems = 0, gainedMetals = 0, gainedPrisms = 0, gainedXp = 0, gainedRep = 0,
        gainedAttributes = 0;
    std::vector<Handle<Object>> instances;
    Connection levelUpClosed_;
};

}  // namespace vashtel
