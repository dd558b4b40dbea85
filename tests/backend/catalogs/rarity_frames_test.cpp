/*
 * Checks that a rarity is looked up by its name in a catalog's frame map and gives an empty string
 * when it has no frame.
 */
#include "backend/catalogs/rarity_frames.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(RarityFrames, ARarityFindsTheFrameOfItsNameAndNothingElseDoes) {
    // None is in the map so that its empty answer below must come from the rarity itself and not
    // from a failed lookup.
    const std::map<std::string, std::string> frames = {
        {"Common", "common"}, {"Rare", "rare"}, {"Legendary", "legendary"}, {"None", "none"}};
    EXPECT_EQ(RarityFrame(frames, Rarity::Common), "common");
    EXPECT_EQ(RarityFrame(frames, Rarity::Legendary), "legendary");
    EXPECT_EQ(RarityFrame(frames, Rarity::Uncommon), "") << "a rarity the catalog does not name";
    EXPECT_EQ(RarityFrame(frames, Rarity::None), "") << "no rarity has no frame, whatever the catalog holds";
    EXPECT_EQ(RarityFrame(frames, static_cast<Rarity>(5)), "") << "a number past the last rarity";
}

}  // namespace
}  // namespace vashtel
