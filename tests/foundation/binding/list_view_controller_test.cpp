#include "foundation/binding/list_view_controller.h"
#include "foundation/binding/content_binding.h"
#include "foundation/binding/view_controller.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

class Text : public Component {
public:
    std::string text;
    static void Describe(Type<Text>& type) { type.Property("text", &Text::text); }
};

// The scroll view that holds the list; it only remembers its motion.
class Scroller : public Component {
public:
    Vec2 velocity{300, 0};
    static void Describe(Type<Scroller>& type) { type.Property("velocity", &Scroller::velocity); }
};

struct Entry : ItemDataModel {
    std::string name;
};

// The items stay where they are while the list shortens, as the cells still hold them.
struct Bag : DynamicDataModel<Bag> {
    std::vector<std::unique_ptr<Entry>> entries;
    std::size_t count = 0;
    void Fill(std::size_t shown) {
        while (entries.size() < shown) {
            entries.push_back(std::make_unique<Entry>());
            entries.back()->name = "Item " + std::to_string(entries.size() - 1);
        }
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
        Types::Register<Scroller, Component>("Scroller");
        Types::Register<RectTransform, Component>("RectTransform");
        Types::Register<BaseControlModel<>, Component>("BaseControlModel");
        Types::Register<ViewController, Component>("ViewController");
        Types::Register<ListViewController, BaseControlModel<>>("ListViewController");
        Types::Register<Inventory, BaseControlModel<>>("Inventory");
        Types::Register<Cell, BaseControlModel<>>("Cell");
        Content::SetRoot(ProjectRoot() / "tests/fixtures/lists");
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        ContentBinding::Install();
        Bag::Instance().Fill(0);
        Engine::LoadScene("Inventory");
        Engine::Frame(0);
        list = Engine::ActiveScene().Find("Inventory/List")->GetComponent<ListViewController>();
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

TEST_F(ListView, ALongListIsPlacedABatchAndOneMorePerFrame) {
    Bag::Instance().Fill(250);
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
    EXPECT_EQ(list->itemsList.size(), 10u);
    EXPECT_EQ(ActiveCells(), 10);

    Bag::Instance().Fill(150);  // waits after 101
    Bag::Instance().entries[0]->name = "Renamed";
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

TEST_F(ListView, TheContentScrollsToTheItemToShow) {
    auto& inventory = *Engine::ActiveScene().Find("Inventory")->GetComponent<Inventory>();
    Bag::Instance().Fill(5);
    inventory.ShowItem(Bag::Instance().entries[2].get());
    Bag::Instance().Raise();
    Engine::Frame(0.016);
    Engine::Frame(0.016);
    EXPECT_EQ(list->container->AnchoredPosition(), Vec2(-900, 0));
    EXPECT_EQ(Engine::ActiveScene().Find("Inventory/List/Scroll")->GetComponent<Scroller>()->velocity, Vec2(0, 0));

    inventory.ShowItem(Bag::Instance().entries[0].get());
    Bag::Instance().Raise();
    Engine::Frame(0.016);
    Engine::Frame(0.016);
    EXPECT_EQ(list->container->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(ListView, ClicksSelectThroughTheListAndDisablingHidesEveryCell) {
    auto& inventory = *Engine::ActiveScene().Find("Inventory")->GetComponent<Inventory>();
    Bag::Instance().Fill(3);
    auto& cell = *Content().Find("1")->GetComponent<Cell>();
    cell.OnSelectItem();
    cell.OnSelectItem();
    Entry* second = Bag::Instance().entries[1].get();
    EXPECT_EQ(inventory.reported, (std::vector<Entry*>{second, second}));
    EXPECT_TRUE(second->selected());
    EXPECT_FALSE(Bag::Instance().entries[0]->selected());

    list->SetEnabled(false);
    EXPECT_EQ(ActiveCells(), 0);
    list->SetEnabled(true);
    EXPECT_EQ(ActiveCells(), 3);
}

}  // namespace
}  // namespace vashtel
