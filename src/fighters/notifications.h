#pragma once

#include "backend/records/responses.h"
#include "foundation/binding/data_model.h"
#include "platform/core/record.h"

#include <string>
#include <vector>

namespace vashtel {

// The new-item marks of every fighter: what each one got and has not looked at yet. The marks are
// kept in the settings record on the device, and every change is stored at once.
class NotificationsController : public BaseSingeltonizableData {
public:
    struct Notifications {
        struct Fighter {
            std::string id;
            std::vector<std::string> weapons, spirits, skills, wardrobe;

            static constexpr auto Fields() {
                return std::tuple{Field("id", &Fighter::id), Field("weapons", &Fighter::weapons),
                                  Field("spirits", &Fighter::spirits), Field("skills", &Fighter::skills),
                                  Field("wardrobe", &Fighter::wardrobe)};
            }
        };
        std::vector<Fighter> fighters;

        static constexpr auto Fields() { return std::tuple{Field("fighters", &Notifications::fighters)}; }
    };

    // The kinds of item a mark is for, each a list of the fighter's entry.
    enum class Kind { Weapon, Spirit, Skill, Wardrobe };

    NotificationsController() { Load(); }
    static NotificationsController& Instance();

    void Load();
    void Save();
    void Clear();

    void Add(Kind kind, const std::string& fighterId, const std::string& itemId);
    bool Has(Kind kind, const std::string& fighterId) const;
    bool Has(Kind kind, const std::string& fighterId, const std::string& itemId) const;
    // Removes one mark; false, and nothing stored, when it was not there.
    bool Reset(Kind kind, const std::string& fighterId, const std::string& itemId);

    void AddWeaponNotification(const std::string& f, const std::string& i) { Add(Kind::Weapon, f, i); }
    void AddSpiritNotification(const std::string& f, const std::string& i) { Add(Kind::Spirit, f, i); }
    void AddSkillNotification(const std::string& f, const std::string& i) { Add(Kind::Skill, f, i); }
    void AddWardrobeNotification(const std::string& f, const std::string& i) { Add(Kind::Wardrobe, f, i); }
    bool GetWeaponsNotification(const std::string& f) const { return Has(Kind::Weapon, f); }
    bool GetSpiritsNotification(const std::string& f) const { return Has(Kind::Spirit, f); }
    bool GetSkillsNotification(const std::string& f) const { return Has(Kind::Skill, f); }
    bool GetWardrobeNotification(const std::string& f) const { return Has(Kind::Wardrobe, f); }
    bool GetWeaponNotification(const std::string& f, const std::string& i) const { return Has(Kind::Weapon, f, i); }
    bool GetSpiritNotification(const std::string& f, const std::string& i) const { return Has(Kind::Spirit, f, i); }
    bool GetSkillNotification(const std::string& f, const std::string& i) const { return Has(Kind::Skill, f, i); }
    bool GetWardrobeNotification(const std::string& f, const std::string& i) const { return Has(Kind::Wardrobe, f, i); }
    bool ResetWeaponNotification(const std::string& f, const std::string& i) { return Reset(Kind::Weapon, f, i); }
    bool ResetSpiritNotification(const std::string& f, const std::string& i) { return Reset(Kind::Spirit, f, i); }
    bool ResetSkillNotification(const std::string& f, const std::string& i) { return Reset(Kind::Skill, f, i); }
    bool ResetWardrobeNotification(const std::string& f, const std::string& i) { return Reset(Kind::Wardrobe, f, i); }

    bool GetFighterNotification(const std::string& fighterId) const;
    // Whether any fighter the player still has carries a mark.
    bool GetFightersNotification() const;
    // Marks the new items of a reward list; an item the fighter had already gets none.
    void CheckRewards(const std::string& fighterId, const RewardList* rewards);
    void RemoveFighterNotifications(const std::string& fighterId);

    Notifications notifications;

private:
    const Notifications::Fighter* Find(const std::string& fighterId) const;
    static std::vector<std::string>& ListOf(Notifications::Fighter& fighter, Kind kind);
    static const std::vector<std::string>& ListOf(const Notifications::Fighter& fighter, Kind kind);
};

}  // namespace vashtel
