/*
 * Checks the animated figures and spirits that menus show through placeholder components. A
 * placeholder takes a look or an id and builds an object with a SkeletonGraphic when that differs
 * from what stands; UICharacterSkeletonAnimation on the same placeholder then plays moves on the
 * figure. The species and spirit tables turn indices and ids into skeletons, so they are loaded
 * before the first fixture test. The last test covers CharacterLookController's preview of test
 * skins and what it logs.
 */
#include "figures/menu_figures.h"
#include "figures/ui_character_animation.h"

#include "backend/tables/content_tables.h"
#include "backend/tables/spirits.h"
#include "backend/tables/table_cache.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/skeleton_skin.h"
#include "platform/core/log.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Shorthand for a look: the defaults fix the part and colours, so a test can change one thing at a
// time. An empty skin leaves EquippedSkin unset, which is not the same as an attire with an empty
// name.
CharacterData Look(int specie, float part = 0, float color1 = 1, float color2 = 2, std::string skin = "") {
    CharacterData data;
    data.SpecieIdx = specie;
    data.EditablePartIdx = part;
    data.Color1Idx = color1;
    data.Color2Idx = color2;
    if (!skin.empty()) data.EquippedSkin = skin;
    return data;
}

// Time on track 0, or -1 when there is no graphic, no animation state or nothing playing, so a
// missing figure cannot pass for one at time 0.
float TrackTime(SkeletonGraphic* graphic) {
    auto* entry = graphic && graphic->GetAnimationState() ? graphic->GetAnimationState()->GetCurrent(0) : nullptr;
    return entry ? entry->TrackTime() : -1;
}

// Name of the animation on a track, empty when there is no graphic, no state or nothing on that
// track.
std::string Playing(SkeletonGraphic* graphic, int track = 0) {
    auto* entry = graphic && graphic->GetAnimationState() ? graphic->GetAnimationState()->GetCurrent(track) : nullptr;
    return entry ? entry->GetAnimation().name : "";
}

class MenuFigures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Types::Register<Component>("Component");
        RegisterGraphicsTypes();
        RegisterInterfaceTypes();
        Types::Register<SkeletonGraphic, Graphic>("SkeletonGraphic");
        RegisterFigureTypes();
        // An index or id given to a placeholder is resolved through these tables; index 3, for
        // instance, leads to the human skeleton.
        CacheableData<Species>::Instance().FromJson(Content::ReadText("tables/Species.json"));
        CacheableData<Spirits>::Instance().FromJson(Content::ReadText("tables/Spirits.json"));
    }
    // The engine is shut down after each test, so figures do not reach the next one, while the
    // types and tables stay.
    void TearDown() override { Engine::Shutdown(); }

    template <class T>
    T& Placeholder() {
        return Engine::ActiveScene().CreateObject("Placeholder").AddComponent<T>();
    }
};

TEST_F(MenuFigures, AFigureIsRebuiltOnlyWhenItsLookChanges) {
    auto& figure = Placeholder<InstanciableUICharacter>();
    // The count backs up the pointer checks: a figure built again would raise it.
    int built = 0;
    auto counting = figure.OnIntantiatedCharacter.Connect([&](CharacterLookController&) { ++built; });
    figure.characterData(Look(3));
    Object* first = figure.objectReference();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(figure.skeletonGraphic(), nullptr);
    EXPECT_EQ(figure.skeletonGraphic()->SkeletonPath(), "human");
    // A look with the same values counts as the same look, although it is another object.
    figure.characterData(Look(3));
    EXPECT_EQ(figure.objectReference(), first);
    EXPECT_EQ(built, 1);

    figure.characterData(Look(3, 0, 1, 2, "human_ronin"));
    EXPECT_NE(figure.objectReference(), first);
    EXPECT_EQ(built, 2);

    // A portrait does not rebuild for the attire alone, and -1 keeps what stands.
    figure.portraitCharacterData(Look(7));
    Object* portrait = figure.objectReference();
    EXPECT_EQ(figure.skeletonGraphic()->SkeletonPath(), "red-panda");
    EXPECT_EQ(Playing(figure.skeletonGraphic()), "portraitIdle");
    figure.portraitCharacterData(Look(7, 0, 1, 2, "redpanda_monk"));
    EXPECT_EQ(figure.objectReference(), portrait);
    figure.characterData(Look(-1));
    EXPECT_EQ(figure.objectReference(), portrait);

    // Switched off, the placeholder forgets its figure; the same look builds anew afterwards.
    figure.GetObject().SetActive(false);
    EXPECT_EQ(figure.objectReference(), nullptr);
    figure.GetObject().SetActive(true);
    figure.characterData(Look(7));
    EXPECT_NE(figure.objectReference(), nullptr);
}

TEST_F(MenuFigures, AShadowStandsBehindItsFigureAllBlack) {
    auto& figure = Placeholder<InstanciableUICharacter>();
    figure.useShadow = true;
    figure.characterData(Look(3));
    // The second look replaces a figure that already has a shadow, so a shadow left behind would
    // show up in the count below as a third child.
    figure.characterData(Look(0));
    Engine::Frame(0);
    Object& holder = figure.GetObject();
    std::size_t alive = 0;
    // A destroyed child may still be in the list, so it is left out of the count.
    for (const auto& child : holder.Children()) alive += child->IsDestroyed() ? 0 : 1;
    EXPECT_EQ(alive, 2u);
    Object* shadow = figure.shadowReference();
    ASSERT_NE(shadow, nullptr);
    // Index 0 puts the shadow ahead of the figure among its siblings, and so behind it when drawn.
    EXPECT_EQ(shadow->SiblingIndex(), 0u);
    EXPECT_EQ(shadow->Position(), Vec2(10, -10));
    auto* graphic = shadow->GetComponent<SkeletonGraphic>();
    EXPECT_EQ(graphic->SkeletonPath(), "bull");
    // The two conditions differ: the shadow may have no slot of another colour, while a single
    // slot that is not black is enough for the figure.
    bool allBlack = true, figureTinted = false;
    for (const Slot& slot : graphic->GetSkeleton()->Slots()) {
        allBlack = allBlack && slot.color == Color{0, 0, 0, 1};
    }
    for (const Slot& slot : figure.skeletonGraphic()->GetSkeleton()->Slots()) {
        figureTinted = figureTinted || !(slot.color == Color{0, 0, 0, 1});
    }
    EXPECT_TRUE(allBlack);
    EXPECT_TRUE(figureTinted);
    // Both play what the screen sets, in step.
    figure.SetAnimation("victoryIdle");
    EXPECT_EQ(Playing(graphic), "victoryIdle");
    EXPECT_EQ(Playing(figure.skeletonGraphic()), "victoryIdle");
}

TEST_F(MenuFigures, FiguresStartApartAndARefreshKeepsTheMoment) {
    auto& one = Placeholder<InstanciableUICharacter>();
    auto& two = Placeholder<InstanciableUICharacter>();
    one.characterData(Look(4));
    two.characterData(Look(4));
    // Both have the same look, so equal track times would make them move in lockstep.
    EXPECT_NE(TrackTime(one.skeletonGraphic()), TrackTime(two.skeletonGraphic()));

    one.SetAnimation("idleNoWeapon");
    // Moves the track on from where it started, so that a refresh that restarted the animation
    // would show.
    Engine::Frame(0.3);
    const float before = TrackTime(one.skeletonGraphic());
    Object* standing = one.objectReference();
    // Part and colours change here, but a refresh dresses the standing figure and leaves its track
    // running.
    one.refreshCharacterData(Look(4, 1, 5, 6));
    EXPECT_EQ(one.objectReference(), standing);
    EXPECT_FLOAT_EQ(TrackTime(one.skeletonGraphic()), before);
    // The refresh forgets the last animation, so the screen's next value plays even when unchanged.
    EXPECT_EQ(one.Animation(), "");
}

TEST_F(MenuFigures, MovesPlayByKind) {
    auto& figure = Placeholder<InstanciableUICharacter>();
    figure.characterData(Look(3));
    // The moves component sits on the placeholder's own object and acts on the figure there, which
    // was built beforehand.
    auto& moves = figure.GetObject().AddComponent<UICharacterSkeletonAnimation>();
    SkeletonGraphic* graphic = figure.skeletonGraphic();
    moves.SetAttackAnimation(AttackAnimations::KnifeStrong);
    EXPECT_EQ(Playing(graphic), "knifeStrong");
    moves.SetGeneralAnimation(GeneralAnimations::Run);
    // Thrusting blades have no menu strike: the run stops and the idle follows.
    moves.SetAttackAnimation(AttackAnimations::PointyFast);
    // A step of 2 gives the change time to finish before the track is read.
    Engine::Frame(2);
    EXPECT_EQ(Playing(graphic), "idleNoWeapon");
    moves.SetCombatAnimation(CombatAnimations::VictoryEntry);
    EXPECT_EQ(Playing(graphic), "victoryEntry");
    // The entry does not loop: after a step of 3 the victory idle has taken over.
    Engine::Frame(3);
    EXPECT_EQ(Playing(graphic), "victoryIdle");
    moves.SetGeneralAnimation(GeneralAnimations::Blink);
    // The blink runs on track 1, apart from the moves on track 0.
    EXPECT_EQ(Playing(graphic, 1), "blink");
    // Content may name a move by itself.
    const TypeInfo* type = Types::Find("UICharacterSkeletonAnimation");
    ASSERT_NE(type, nullptr);
    for (const auto& [method, animation] :
         {std::pair{"SetDodge", "dodge"}, std::pair{"SetSpearFrontFast", "spearFrontFast"},
          std::pair{"SetRun", "run"}}) {
        const MethodInfo* move = type->FindMethod(method);
        ASSERT_NE(move, nullptr) << method;
        // Invoked by name and without arguments, the move shows on the track at once, with no
        // frame in between.
        move->invoke(moves, {});
        EXPECT_EQ(Playing(graphic), animation) << method;
    }
}

TEST_F(MenuFigures, SpiritsShowByIdAndUnknownIdsShowNothing) {
    auto& spirit = Placeholder<InstanciableUISpirit>();
    spirit.id("sp_goblin");
    Object* goblin = spirit.oldReference();
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->GetComponent<SkeletonGraphic>()->SkeletonPath(), "spirits/goblin");
    spirit.id("sp_goblin");
    EXPECT_EQ(spirit.oldReference(), goblin);
    spirit.id("no-such-spirit");
    // An unknown id clears the old spirit instead of leaving it on show.
    EXPECT_EQ(spirit.oldReference(), nullptr);
}

TEST(MenuFigureLooks, LooksTravelAsTextAndFileNamesNameSkeletons) {
    CharacterData look = Look(5, 2, 3, 4, "albatross_sage");
    Value value = ValueTraits<CharacterData>::To(look);
    CharacterData back;
    ASSERT_TRUE(ValueTraits<CharacterData>::From(value, back));
    EXPECT_EQ(back.SpecieIdx, 5);
    EXPECT_EQ(back.EquippedSkin.value_or(""), "albatross_sage");
    // An empty text is a valid look, the one without a species: it overwrites the 5 read before
    // with -1. Text that is no look is refused through the return value.
    ASSERT_TRUE(ValueTraits<CharacterData>::Parse("", back));
    EXPECT_EQ(back.SpecieIdx, -1);
    EXPECT_FALSE(ValueTraits<CharacterData>::Parse("not a look", back));
    // A capital inside the name starts a new part after a hyphen, so RedPanda gives red-panda; the
    // leading one is just lowered.
    EXPECT_EQ(SpeciesSkeleton("RedPanda"), "red-panda");
    EXPECT_EQ(SpeciesSkeleton("Bull"), "bull");
}

TEST_F(MenuFigures, TheTestSkinsPreviewNeedsAnInterfaceFigureAndNamesWhatItLacks) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    // Collects what is logged as pairs of level and text, so that order and wording can be
    // compared below.
    Log::SetListener([&](LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    CharacterLookController look;
    look.testBaseSkin = "Base";
    look.testOverlaySkins = {"Skin/Tuft", "Skin/Nothing"};
    // An object without a figure is only warned about.
    Object& bare = Engine::ActiveScene().CreateObject("Bare");
    look.Initialize(bare);
    look.ApplyTestSkins();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogLevel::Warning);
    EXPECT_FALSE(look.skeletonData);

    Object& object = Engine::ActiveScene().CreateObject("Preview");
    auto& graphic = object.AddComponent<SkeletonGraphic>();
    graphic.SetSkeletonPath("human");
    // The same controller is set up again, now on an object with a graphic, from which it takes
    // the skeleton data and the animation state.
    look.Initialize(object);
    ASSERT_EQ(look.skeletonGraphic, &graphic);
    ASSERT_TRUE(look.skeletonData);
    EXPECT_EQ(look.animationState(), graphic.GetAnimationState());
    // Drops the earlier warning, so that the comparison below sees the lines of this call alone.
    lines.clear();
    look.ApplyTestSkins();
    const Skin* shown = graphic.GetSkeleton()->GetSkin();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), "combined_test");
    for (const char* part : {"Base", "Skin/Tuft"}) {
        for (const auto& [key, attachment] : look.skeletonData->FindSkin(part)->Attachments())
            EXPECT_TRUE(shown->Find(key.first, key.second)) << part;
    }
    // The missing overlay costs one warning and is skipped, while Base and Skin/Tuft are still
    // combined and the closing line is logged.
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Warning, "Overlay skin 'Skin/Nothing' no encontrada."},
        {LogLevel::Info, "✅ Skins aplicadas en runtime para test."}};
    EXPECT_EQ(lines, expected);

    // A portrait that only blinks.
    look.SetPortraitNoAnimationData(graphic.Figure(), Look(3));
    // Here the blink is on track 0, as no other move plays beneath it.
    EXPECT_EQ(Playing(&graphic), "blink");
    // The listener refers to the local lines, so it is taken off before that vector goes.
    Log::SetListener(nullptr);
}

}  // namespace
}  // namespace vashtel
