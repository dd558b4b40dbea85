#pragma once

namespace vashtel {

// The fighter slot the server holds as selected and the one chosen on this device; the equipment
// sync sends the second when they differ.
struct EquipmentIndices {
    static inline int ServerSelectedFighterIdx = 0;
    static inline int LocalSelectedFighterIdx = 0;
};

}  // namespace vashtel
