/*
 * Loads small fixture scenes and checks how a list view follows its data. A refill raises the bag,
 * the raise reaches the inventory and through it the list view, which hands the shown items to its
 * cells; a click on a cell goes back up to the inventory. The raise itself places the first batch
 * of cells, and later batches need Engine::Frame. The bag is one static instance shared by the
 * tests, so SetUp empties it before the scene is loaded.
 */
#include "foundation/binding/list_view_controller.h"
#include "foundation/binding/content_binding.h"
#include "foundation/binding/view_controller.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

class Text : public Component {
public:
    std::string text;
    static void Describe(Type<Text>& type) { type.Property("text", &Text::text); }
};

struct Entry : ItemDataModel {
    std::string name;
};

// The items stay where they are while the list shortens, as the cells still hold them.
struct Bag : DynamicDataModel<Bag> {
    // Bare pointers to the entries are handed out, so unique_ptr holds them and their addresses
    // stay the same when the vector grows.
    std::vector<std::unique_ptr<Entry>> entries;
    std::size_t count = 0;
    void Fill(std::size_t shown) {
        while (entries.size() < shown) {
            entries.push_back(std::make_unique<Entry>());
            entries.back()->name = "Item " + std::to_string(entries.size() - 1);
        }
        // Only count shrinks: after Fill(10) and Fill(3) there are ten entries, of which three are
        // shown. The raise goes out even when the count is the same as before.
        count = shown;
        Raise();
    }
};

class Inventory : public BaseListControlModel<Bag> {
public:
    std::vector<Entry*> reported;
    // Makes its items anew on every refresh, as lists built from a server answer do.
    bool remake = false;
    void RefreshItems() override {
        if (!remake) return;
        // Hidden entries are replaced too. Each assignment deletes the old entry, so a pointer
        // that a cell still holds to it is dead from here on.
        for (auto& entry : model()->entries) {
            auto fresh = std::make_unique<Entry>();
            fresh->name = entry->name + "'";
            entry = std::move(fresh);
        }
    }
    Inventory() {
        model(&Bag::Instance());
        connection_ =
            onValueChange.Connect([this](ItemDataModel* item) { reported.push_back(static_cast<Entry*>(item)); });
    }
    std::vector<IDataModel*> GetEnumerator() override {
        std::vector<IDataModel*> all;
        for (std::size_t i = 0; i < model()->count; ++i) all.push_back(model()->entries[i].get());
        return all;
    }

private:
    Connection connection_;
};

class Cell : public BaseItemControlModel<Entry> {
public:
    std::string Name() const { return model() ? model()->name : ""; }
    static void Describe(Type<Cell>& type) { type.Property("Name", &Cell::Name); }
};

class ListView : public ::testing::Test {
protected:
    void SetUp() override {
        Types::Register<Text, Component>("Text");
        Types::Register<RectTransform, Component>("RectTransform");
        // A base type is registered before the types that name it as their parent.
        Types::Register<BaseControlModel<>, Component>("BaseControlModel");
        Types::Register<ViewController, Component>("ViewController");
        Types::Register<ListViewController, BaseControlModel<>>("ListViewController");
        Types::Register<Inventory, BaseControlModel<>>("Inventory");
        Types::Register<Cell, BaseControlModel<>>("Cell");
        Content::SetRoot(ProjectRoot() / "tests/fixtures/lists");
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        ContentBinding::Install();
        // Entries from an earlier test stay in the bag with their names and selected flags; only
        // the shown count goes to 0, so the scene starts with an empty list.
        Bag::Instance().Fill(0);
        Load("Inventory", "Inventory/List");
    }
    void Load(const char* scene, const char* listPath) {
        Engine::LoadScene(scene);
        Engine::Frame(0);
        list = Engine::ActiveScene().Find(listPath)->GetComponent<ListViewController>();
    }
    void TearDown() override { Engine::Shutdown(); }

    Object& Content() const { return list->container->GetObject(); }
    int ActiveCells() const {
        int count = 0;
        for (auto* cell : list->itemsList) count += cell->GetObject().IsActiveSelf();
        return count;
    }
    std::string TextOf(const char* cell) const { return Content().Find(cell)->GetComponentInChildren<Text>()->text; }

    ListViewController* list = nullptr;
};

TEST_F(ListView, AnEmptyListShowsNotEvenItsTemplate) {
    EXPECT_TRUE(list->itemsList.empty());
    EXPECT_FALSE(list->itemTemplate->GetObject().IsActiveSelf());
}

TEST_F(ListView, ALongListIsPlacedABatchAndOneMorePerFrame) {
    Bag::Instance().Fill(250);
    // Fill itself places 101 cells, then one batch follows per frame: 101 + 101 + 48 = 250.
    EXPECT_EQ(ActiveCells(), 101);
    Engine::Frame(0.016);
    EXPECT_EQ(ActiveCells(), 202);
    Engine::Frame(0.016);
    EXPECT_EQ(ActiveCells(), 250);
    EXPECT_EQ(TextOf("249"), "Item 249");  // each copy had its item before it woke
    EXPECT_FALSE(list->itemTemplate->GetObject().IsActiveSelf());
}

TEST_F(ListView, CellsAreReusedByPositionAndARaiseRestartsTheFill) {
    Bag::Instance().Fill(10);
    Bag::Instance().Fill(3);
    EXPECT_EQ(ActiveCells(), 3);
    EXPECT_FALSE(Content().Find("9")->IsActiveSelf());
    Bag::Instance().Fill(10);
    // Cells 3 to 9 were only switched off by Fill(3), so the same ten serve again.
    EXPECT_EQ(list->itemsList.size(), 10u);
    EXPECT_EQ(ActiveCells(), 10);

    Bag::Instance().Fill(150);  // waits after 101
    Bag::Instance().entries[0]->name = "Renamed";
    // The raise starts over at cell 0 with 101 cells, and the frame adds the other 49. A fill that
    // went on from where it waited would leave the old name in cell 0.
    Bag::Instance().Raise();
    Engine::Frame(0.016);
    EXPECT_EQ(TextOf("0"), "Renamed");
    EXPECT_EQ(ActiveCells(), 150);

    Bag::Instance().Fill(0);
    EXPECT_EQ(ActiveCells(), 0);
}

TEST_F(ListView, CellsLetGoOfItemsThatTheirListMakesAnew) {
    auto& inventory = *Engine::ActiveScene().Find("Inventory")->GetComponent<Inventory>();
    Bag::Instance().Fill(3);
    inventory.remake = true;
    Bag::Instance().Raise();  // the old items are gone before the cells take the new ones
    EXPECT_EQ(TextOf("2"), "Item 2'");
    Bag::Instance().entries[2]->name = "Renamed";
    Bag::Instance().entries[2]->Raise();  // the cell listens to its new item
    EXPECT_EQ(TextOf("2"), "Renamed");
}

// The same list as a row of 232-wide cells in a 1000-wide scroll view on a canvas, as the house's
// level track is.
class ListViewInARow : public ListView {
protected:
    void SetUp() override {
        Screen::SetSize({1920, 1080});
        RegisterInterfaceTypes();
        ListView::SetUp();
        // ListView::SetUp has already loaded the plain scene; this second load points list at the
        // row instead.
        Load("Row", "Canvas/Inventory/List");
    }
    float ContentX() const { return list->container->AnchoredPosition().x; }
};

TEST_F(ListViewInARow, TheItemToShowComesIntoTheMiddleOfTheViewAndTheRowStopsAtItsEnds) {
    auto& inventory = *Engine::ActiveScene().Find("Canvas/Inventory")->GetComponent<Inventory>();
    auto& scroll = *Engine::ActiveScene().Find("Canvas/Inventory/List/Scroll")->GetComponent<ScrollView>();
    Bag::Instance().Fill(10);
    // Ten cells of 232 make 2320, so x runs from 0 down to 1000 - 2320 = -1320. Item 4 is centred
    // at 500 - 1044 = -544 and item 5 at -776; item 9 would need -1704 and stops at -1320.
    struct Case {
        int item;
        float x;
    } cases[] = {
        {4, 500 - (232 * 4 + 116)},  // centred: one step per cell, not a fixed stride past it
        {5, 500 - (232 * 5 + 116)},
        {9, 1000 - 2320},  // the last cells stop the row at its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Leftover scroll speed would carry the row away from its target, so showing an item has
        // to clear it.
        scroll.SetVelocity({-600, 0});
        // The request comes before the raise that refills the list, and the frames after it let
        // the row settle before it is measured.
        inventory.ShowItem(Bag::Instance().entries[c.item].get());
        Bag::Instance().Raise();
        for (int frame = 0; frame < 3; ++frame) Engine::Frame(0.016);
        EXPECT_FLOAT_EQ(ContentX(), c.x);
        EXPECT_EQ(scroll.Velocity(), Vec2(0, 0));
    }

    // An item that the list does not hold moves nothing; the first ones leave the row at its start.
    Entry stranger;
    inventory.ShowItem(&stranger);
    Bag::Instance().Raise();
    for (int frame = 0; frame < 3; ++frame) Engine::Frame(0.016);
    EXPECT_FLOAT_EQ(ContentX(), 1000 - 2320);
    // Centring item 1 would need 500 - 348 = 152, which lies past the start, so x stops at 0.
    inventory.ShowItem(Bag::Instance().entries[1].get());
    Bag::Instance().Raise();
    for (int frame = 0; frame < 3; ++frame) Engine::Frame(0.016);
    EXPECT_FLOAT_EQ(ContentX(), 0);
}

TEST_F(ListView, ClicksSelectThroughTheListAndDisablingHidesEveryCell) {
    auto& inventory = *Engine::ActiveScene().Find("Inventory")->GetComponent<Inventory>();
    Bag::Instance().Fill(3);
    auto& cell = *Content().Find("1")->GetComponent<Cell>();
    cell.OnSelectItem();
    // The second click changes no flag but is reported again.
    cell.OnSelectItem();
    Entry* second = Bag::Instance().entries[1].get();
    EXPECT_EQ(inventory.reported, (std::vector<Entry*>{second, second}));
    EXPECT_TRUE(second->selected());
    EXPECT_FALSE(Bag::Instance().entries[0]->selected());

    // Hiding and showing follow from the switch alone; the bag is not raised in between.
    list->SetEnabled(false);
    EXPECT_EQ(ActiveCells(), 0);
    list->SetEnabled(true);
    EXPECT_EQ(ActiveCells(), 3);
}

}  // namespace
}  // namespace vashtel
