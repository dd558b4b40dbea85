/*
 * Checks how a character's data becomes a composed skin and slot colours on a skeleton.
 * SetCharacterData builds combinedSkin and hurtedSkin from a base, the chosen overlay part and the
 * attire, SetPortraitData composes the portrait variant, and SetHurtedSkin switches the figure to
 * the hurt skin already built. The look with its palettes and parts comes from the same JSON as
 * the skeleton, so the skin names agree.
 */
#include "figures/character_look.h"

#include "backend/catalogs/catalogs.h"
#include "backend/tables/content_tables.h"
#include "backend/tables/table_cache.h"
#include "platform/scene/content.h"

#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/animation/skeleton_skin.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

std::string SkeletonFile(const std::string& species) {
    return ReadProjectFile("content/skeletons/" + species + ".json");
}

class Look : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string text = SkeletonFile("human");
        ASSERT_FALSE(text.empty());
        figure.Initialize(std::shared_ptr<const SkeletonData>(SkeletonData::Parse(text, "human.json")));
        builder.look = SpeciesLook::FromSkeletonJson(nlohmann::json::parse(text));
        // The tests count on these sizes when they wrap an index, so a changed skeleton file stops
        // here with a clear cause.
        ASSERT_EQ(builder.look.overlaySkins.size(), 3u);
        ASSERT_EQ(builder.look.custom1Colors.size(), 10u);
    }
    // Searches by a piece of the name and takes the first match in slot order; null when there is
    // none.
    const Slot* SlotWith(std::string_view part) {
        for (const Slot& slot : figure.GetSkeleton()->Slots()) {
            if (slot.data->name.find(part) != std::string::npos) return &slot;
        }
        return nullptr;
    }
    // Compares by key: the skin has to have an attachment wherever the named part has one,
    // whichever attachment that is. The named skin must exist in the skeleton.
    bool Holds(const Skin& skin, std::string_view skinName) {
        const Skin* part = figure.GetSkeleton()->Data().FindSkin(skinName);
        for (const auto& [key, attachment] : part->Attachments()) {
            if (!skin.Find(key.first, key.second)) return false;
        }
        return true;
    }
    SkeletonInstance figure;
    CharacterLookController builder;
};

TEST_F(Look, ColoursWrapAroundThePalettesAndANegativeIndexKeepsTheColour) {
    // Set beforehand to a colour of its own, so that an index of -1 can be seen to leave it alone.
    builder.color2 = Color::FromHex(0x123456);
    CharacterData data;
    data.Color1Idx = 17;
    data.Color2Idx = -1;
    builder.SetCharacterData(figure, data);
    ASSERT_TRUE(SlotWith("custom1"));
    ASSERT_TRUE(SlotWith("custom2"));
    // Index 17 in a palette of 10 gives 17 - 10 = 7.
    EXPECT_EQ(SlotWith("custom1")->color, builder.look.custom1Colors[7]);
    EXPECT_EQ(SlotWith("custom2")->color, Color::FromHex(0x123456));

    builder.isShadow = true;
    builder.SetCharacterData(figure, data);
    // A shadow turns palette slots and the remaining slots alike to opaque black.
    for (const Slot& slot : figure.GetSkeleton()->Slots())
        EXPECT_EQ(slot.color, (Color{0, 0, 0, 1})) << slot.data->name;
}

TEST_F(Look, ComposesBasePartAndAttireAndAddsHurtMarksToTheSecondSkin) {
    CharacterData data;
    data.EditablePartIdx = 5;  // wraps to the third part
    data.EquippedSkin = std::string("Armor");
    builder.SetCharacterData(figure, data);
    EXPECT_TRUE(Holds(*builder.combinedSkin, "Skin/Tuft"));
    EXPECT_TRUE(Holds(*builder.combinedSkin, "Attire/Armor"));
    EXPECT_FALSE(Holds(*builder.combinedSkin, "Hurted"));
    // The hurt marks go into hurtedSkin, and the figure wears combinedSkin until SetHurtedSkin
    // asks for the other.
    EXPECT_TRUE(Holds(*builder.hurtedSkin, "Hurted"));
    EXPECT_EQ(figure.GetSkeleton()->GetSkin(), builder.combinedSkin.get());
    builder.SetHurtedSkin(figure, true);
    EXPECT_EQ(figure.GetSkeleton()->GetSkin(), builder.hurtedSkin.get());

    // A portrait leaves out a part that does not show on portraits, and wears its own attire skin.
    builder.look.overlaySkins[2].useOnPortrait = false;
    builder.SetPortraitData(figure, data);
    EXPECT_FALSE(Holds(*builder.combinedSkin, "Skin/Tuft"));
    EXPECT_TRUE(Holds(*builder.combinedSkin, "Portrait/Attire/Armor"));

    // An attire the species does not have is left out without a word.
    data.EquippedSkin = std::string("Crown");
    builder.SetCharacterData(figure, data);
    // The skin is composed anew, so armour from an earlier call does not linger.
    EXPECT_FALSE(Holds(*builder.combinedSkin, "Attire/Armor"));
}

TEST_F(Look, AWardrobeIdWearsItsSkinThroughTheSpeciesWardrobe) {
    // Turning a wardrobe id into a skin name needs the species table and the catalogs; a plain
    // name such as Armor does without them.
    CacheableData<Species>::Instance().FromJson(Content::ReadText("tables/Species.json"));
    LoadCatalogs(Content::Path("catalogs"));
    CharacterData data;
    data.SpecieIdx = 3;
    data.EquippedSkin = std::string("human_ronin");
    builder.SetCharacterData(figure, data);
    EXPECT_TRUE(Holds(*builder.combinedSkin, "Attire/StrawHat"));
    // Another species' wardrobe id is not this species' to wear.
    data.EquippedSkin = std::string("bull_plate");
    builder.SetCharacterData(figure, data);
    EXPECT_FALSE(Holds(*builder.combinedSkin, "Attire/Armor"));
    // The hat of the previous look is gone too, as this id yields no attire at all.
    EXPECT_FALSE(Holds(*builder.combinedSkin, "Attire/StrawHat"));
}

}  // namespace
}  // namespace vashtel
