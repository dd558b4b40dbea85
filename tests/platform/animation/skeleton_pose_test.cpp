#include "platform/animation/skeleton.h"
#include "platform/scene/content.h"
#include "skeleton_fixture.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::Arm;

TEST(SkeletonPose, ChainOfBonesComposesInTheGameSpace) {
    Skeleton skeleton(Arm());
    // The file counts y downwards and turns clockwise; the game counts y upwards and turns the other way.
    EXPECT_VEC2_NEAR(skeleton.FindBone("upper")->WorldPosition(), 0, 100);
    const Bone& lower = *skeleton.FindBone("lower");
    EXPECT_VEC2_NEAR(lower.WorldPosition(), 50, 100);
    EXPECT_NEAR(lower.WorldRotation(), -90, 1e-3);
    // The lower bone's scale stretches what hangs on it along its own axis.
    const Bone& hand = *skeleton.FindBone("hand");
    EXPECT_VEC2_NEAR(hand.WorldPosition(), 50, 60);
    EXPECT_NEAR(hand.WorldRotation(), -90, 1e-3);
    EXPECT_VEC2_NEAR(hand.WorldScale(), 2, 1);

    // Moving a parent moves the chain below it once the world transforms are updated.
    skeleton.FindBone("upper")->rotation = 90;
    skeleton.UpdateWorldTransform();
    EXPECT_VEC2_NEAR(lower.WorldPosition(), 0, 150);
    EXPECT_NEAR(lower.WorldRotation(), 0, 1e-3);
    EXPECT_VEC2_NEAR(hand.WorldPosition(), 40, 150);
    skeleton.SetBonesToSetupPose();
    skeleton.UpdateWorldTransform();
    EXPECT_VEC2_NEAR(hand.WorldPosition(), 50, 60);
}

TEST(SkeletonPose, SlotsStartWithTheirSetupColourAttachmentAndBlend) {
    auto data = Arm();
    Skeleton skeleton(data);
    const Slot& hand = *skeleton.FindSlot("hand");
    EXPECT_EQ(hand.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(hand.attachmentName, "fist");
    EXPECT_EQ(hand.attachment, nullptr);  // no skin on yet
    EXPECT_EQ(skeleton.FindSlot("weapon")->attachmentName, "");
    EXPECT_EQ(data->slots[data->FindSlot("body-Custom1")].blend, SlotBlend::Multiply);
    EXPECT_EQ(data->slots[data->FindSlot("back")].layer, "rear");
    ASSERT_TRUE(skeleton.SetSkin("Base"));
    ASSERT_NE(hand.attachment, nullptr);
    EXPECT_EQ(hand.attachment->sprite, "test/fist");
    EXPECT_VEC2_NEAR(hand.attachment->offset, 0, -10);
    EXPECT_FLOAT_EQ(hand.attachment->rotation, -90);
    EXPECT_FALSE(skeleton.SetSkin("Nothing"));
    EXPECT_EQ(skeleton.GetSkin()->Name(), "Base");
}

TEST(SkeletonSkins, CombinedSkinTakesLaterAttachmentsOverEarlierOnes) {
    auto data = Arm();
    Skeleton skeleton(data);
    auto combined = std::make_shared<Skin>("combined");
    for (const char* name : {"Base", "Skin/Glove", "Hurted"}) combined->AddSkin(*data->FindSkin(name));
    EXPECT_EQ(combined->Size(), 4u);
    skeleton.SetSkin(combined);
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->sprite, "test/glove");
    EXPECT_EQ(skeleton.FindSlot("back")->attachment->sprite, "test/upper");
    // A skin only fills what a slot shows: the weapon slot shows nothing until it is given a name.
    Slot& weapon = *skeleton.FindSlot("weapon");
    EXPECT_EQ(weapon.attachment, nullptr);
    skeleton.SetAttachment(weapon, "weapon");
    EXPECT_NE(weapon.attachment, nullptr);
    // Changing skins keeps each slot's attachment name and looks it up in the new skin.
    skeleton.SetSkin("Base");
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->sprite, "test/fist");
    EXPECT_EQ(weapon.attachment, nullptr);
    // Content names a combination by joining skin names with '+'; an unknown part changes nothing.
    EXPECT_TRUE(skeleton.SetSkin("Base+Skin/Glove"));
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->sprite, "test/glove");
    EXPECT_FALSE(skeleton.SetSkin("Base+Gloves"));
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->sprite, "test/glove");
    // The data's skins are untouched by the combination.
    EXPECT_EQ(data->FindSkin("Base")->Find(data->FindSlot("hand"), "fist")->sprite, "test/fist");
}

TEST(SkeletonSkins, SlotColoursByNameAndSetupPoseRestoresThem) {
    Skeleton skeleton(Arm());
    skeleton.SetSkin("Base");
    // The look builder colours tinted areas by a case-blind match of the slot's name.
    Color gold = Color::FromHex(0xFFC145);
    for (Slot& slot : skeleton.Slots()) {
        std::string name = slot.data->name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("custom1") != std::string::npos) slot.color = gold;
    }
    EXPECT_EQ(skeleton.FindSlot("body-Custom1")->color, gold);
    EXPECT_EQ(skeleton.FindSlot("back")->color, (Color{1, 1, 1, 1}));
    skeleton.SetAttachment(*skeleton.FindSlot("hand"), "");
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("body-Custom1")->color, (Color{1, 1, 1, 1}));
    EXPECT_NE(skeleton.FindSlot("hand")->attachment, nullptr);
}

TEST(SkeletonData, AnimationsEventsAndDrawOrderAreRead) {
    auto data = Arm();
    const Animation& swing = *data->FindAnimation("swing");
    EXPECT_FLOAT_EQ(swing.duration, 1);  // the last key, without a duration of its own
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 0.5f);
    ASSERT_EQ(swing.events.size(), 3u);
    EXPECT_EQ(swing.events[0].string, "from the data");  // the event's default string
    EXPECT_EQ(swing.events[1].string, "again");
    EXPECT_EQ(swing.events[2].string, "done");
    // The hand moves two places back, the others keep their sequence.
    const auto& order = data->FindAnimation("reorder")->drawOrder.keys;
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].order, (std::vector<int>{2, 0, 1, 3}));
    EXPECT_TRUE(order[1].order.empty());
}

TEST(SkeletonData, MistakesNameTheFileAndWhatIsWrong) {
    struct Case {
        const char* json;
        const char* message;
    };
    const char* bones = R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])";
    for (auto [json, message] : std::vector<Case>{
             {"[]", "not a JSON object"},
             {R"({"bones": []})", "at least one bone"},
             {R"({"bones": [{"name": "arm", "parent": "root"}]})", "before its parent 'root'"},
             {R"({"bones": [{"name": "root", "x": "left"}]})", "'x' is not a number"},
             {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "leg"}]})", "no bone 'leg'"},
             {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "blend": "add"}]})",
              "blend 'add'"},
             {R"({"bones": [{"name": "root"}], "skins": {"Base": {"s": {}}}})", "no slot 's'"}}) {
        try {
            SkeletonData::Parse(json, "skeletons/broken.json");
            ADD_FAILURE() << json;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), "skeletons/broken.json");
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    for (const char* animation : {R"("a": {"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}})",
                                  R"("a": {"bones": {"arm": {"shear": [{"time": 0}]}}})",
                                  R"("a": {"bones": {"arm": {"rotate": [{"time": 0, "curve": "wobbly"}]}}})",
                                  R"("a": {"events": [{"time": 0}]})",
                                  R"("a": {"drawOrder": [{"time": 0, "offsets": [{"slot": "s", "offset": 3}]}]})"}) {
        std::string json = std::string("{") + bones + R"(, "slots": [{"name": "s", "bone": "arm"}], "animations": {)" +
                           animation + "}}";
        EXPECT_THROW(SkeletonData::Parse(json), ContentError) << animation;
    }
}

TEST(SkeletonData, SharedAnimationSetMergesUnderTheFiguresOwn) {
    // The set keys a tail and a mouth that this figure lacks; those timelines are skipped.
    std::string set = R"({"events": {"hit": {"string": "set"}, "step": {"string": "set"}},
        "animations": {
          "swing": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 10}, {"time": 0.5, "to": 40}]},
                              "tail": {"rotate": [{"time": 0, "angle": 5}]}},
                    "slots": {"mouth": {"attachment": [{"time": 0, "name": "shout"}]}},
                    "events": [{"time": 0.2, "name": "hit"}]},
          "idle": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 1}, {"time": 2, "angle": 0}]}}}}})";
    std::string figure = R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "rotation": 30}],
        "animationSet": "animations/shared",
        "events": {"step": {"string": "own"}},
        "animations": {"idle": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 3}, {"time": 1, "angle": 0}]}}}}})";
    std::string asked;
    auto data = SkeletonData::Parse(figure, "skeletons/figure.json", [&](const std::string& path) {
        asked = path;
        return set;
    });
    EXPECT_EQ(asked, "skeletons/animations/shared.json");
    const Animation& swing = *data->FindAnimation("swing");
    ASSERT_EQ(swing.bones.size(), 1u);
    // An "angle" turns from the setup rotation; a "to" sets the bone's own (40 is 10 past its 30).
    EXPECT_FLOAT_EQ(swing.bones[0].keys[0].values[0], -10);
    EXPECT_FLOAT_EQ(swing.bones[0].keys[1].values[0], -10);
    EXPECT_TRUE(swing.attachments.empty());
    EXPECT_FLOAT_EQ(swing.duration, 0.5f);
    ASSERT_EQ(swing.events.size(), 1u);
    EXPECT_EQ(swing.events[0].string, "set");
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 1);  // the figure's own wins
    EXPECT_EQ(data->animations.size(), 2u);
    EXPECT_EQ(data->FindEvent("step")->string, "own");
    // A figure's own timelines must still name what it has, and a missing set is an error.
    std::string own =
        R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"tail": {"rotate": [{"time": 0}]}}}}})";
    EXPECT_THROW(SkeletonData::Parse(own), ContentError);
    EXPECT_THROW(SkeletonData::Parse(
                     R"({"bones": [{"name": "root"}], "animationSet": "none"})", "f",
                     [](const std::string& path) -> std::string { throw ContentError(path, 0, "no such file"); }),
                 ContentError);
}

}  // namespace
}  // namespace vashtel
