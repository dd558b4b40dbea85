#pragma once

#include "backend/models/shared_models.h"
#include "fighters/inventory.h"
#include "fighters/loadout.h"
#include "foundation/binding/control.h"
#include "foundation/binding/list_selection.h"

#include <optional>
#include <string>

namespace vashtel {

// The strip of three weapon slots and the spirit above the weapons list: it shows the loadout and
// the mastery gauge, and carries out equip, replace, remove and swap on the selected fighter. A
// change is local; the equipment is sent when the screen closes.
class UIEquippedWeaponsController : public BaseControlModel<SelectedFighterData> {
public:
    template <int Slot>
    bool IsWeaponEquipped() const {
        return record().EquippedWeapons.size() > Slot;
    }
    template <int Slot>
    std::string WeaponImage() const {
        return images_[Slot];
    }
    template <int Slot>
    std::string WeaponFrame() const {
        return frames_[Slot];
    }
    // The back of the frame, drawn under the weapon.
    template <int Slot>
    std::string WeaponBack() const {
        return BackOf(frames_[Slot]);
    }
    bool IsSpiritEquipped() const { return record().HasSpirit(); }
    std::string SpiritImage() const { return spiritImage_; }
    std::string SpiritFrame() const { return spiritFrame_; }
    std::string Mastery() const { return mastery_; }
    // Mastery as a share of the cap, for the gauge's arc.
    float MasteryShare() const;
    // How far across the half ring the gold reaches, so that a left-to-right wipe stops at the
    // angle of the share (a third of the cap reads at a third of the arc, not a third of its width).
    float MasteryFill() const;
    // The total hides while a refused one is shown in its place.
    bool MasteryShown() const { return !refusedShown_; }
    bool Jiggling() const { return waiting_.has_value(); }
    // The over-cap text with the refused total in red; it shows while `refusedShown` holds.
    std::string RefusedText() const { return refusedText_; }
    bool RefusedShown() const { return refusedShown_; }

    // The equipped total of the selected fighter.
    static int GetWeaponsMastery();
    // The mastery of the weapon waiting for a slot, 0 when none waits.
    static int GetWeaponMastery();
    // Whether the loadout stays within the fighter's cap.
    static bool CheckWeaponPower();
    // Shows the refused total in red over the cap: the total that stays plus the refused weapon.
    static void PlayNotEquipped(int total, int refused, int cap);

    // Write-only requests, which the content binds from the weapons tab's read-once keys: reading
    // gives nothing, and an empty request drops the waiting weapon.
    std::string Nothing() const { return {}; }
    void SetWeaponToEquip(const std::string& weaponID);
    void SetWeaponToRemove(const std::string& weaponID);
    // Bound to each slot's tap: the waiting weapon takes the slot, else the slot's weapon is named.
    void OnClickSlot(int slot);
    static void Swap(int source, int target);
    static bool IsWaiting() { return waiting_.has_value(); }
    void OnSwap(int source, int target) { Swap(source, target); }
    void OnHideRefused();

    // A tap on an equipped slot with nothing waiting names that slot's weapon; the weapons tab
    // binds it to its selection handler.
    Signal<ItemDataModel*> onValueChange;
    // Two worn weapons changed places by a drag; the weapons lesson waits for it.
    static inline Signal<> onSwapped;

    void Raise() override;
    static void Describe(Type<UIEquippedWeaponsController>& type);

protected:
    void Clear() override { waiting_.reset(); }

private:
    const SelectedData& record() const { return SelectedFighterData::Instance(); }
    void Apply(const LoadoutChange& change);
    static std::string BackOf(const std::string& front);

    // The row that a tap on a worn weapon names; it lives with the strip.
    UIInventoryDataModel named_;

    std::string images_[Loadout::kSlots], frames_[Loadout::kSlots];
    std::string spiritImage_, spiritFrame_;
    std::string mastery_ = "0/0";
    // One strip is shown at a time; the weapons tab hands it requests through these.
    static inline std::optional<std::string> waiting_;
    static inline std::string refusedText_;
    static inline bool refusedShown_ = false;
};

}  // namespace vashtel
