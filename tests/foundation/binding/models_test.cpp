/*
 * Checks how data models notify their listeners and how controls attach to models. Registering
 * with a dynamic model calls the new listener once, and Raise then calls the registered ones in
 * order; the tests write these calls to a journal or count them. A control drops its registration
 * when it goes inactive and moves it when it gets another model. Singleton wrappers lead to one
 * shared record, so raising that record reaches listeners added through another wrapper.
 */
#include "foundation/binding/control.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Counts its calls, under a name, into a shared journal.
struct Counter : Trackable {
    // Inside the initializers journal means the parameter, so the member gets the address of the
    // caller's vector, which must outlive the counter.
    Counter(std::vector<std::string>& journal, std::string name) : journal(&journal), name(std::move(name)) {}
    std::vector<std::string>* journal;
    std::string name;
    void Call() { journal->push_back(name); }
};

struct House : BaseSingeltonizableData {
    int coins = 0;
};
struct CurrentHouse : SingletonDataModel<House> {};
struct OtherHouseView : SingletonDataModel<House> {};

struct Cell : ItemDataModel {};

TEST(DataModels, RegistrationCallsOnlyTheNewcomerAndRaiseCallsAll) {
    std::vector<std::string> journal;
    Counter a(journal, "A"), b(journal, "B");
    DynamicDataModel<> model;
    model.RegisterListener(Listener::Of<&Counter::Call>(a));
    model.RegisterListener(Listener::Of<&Counter::Call>(b));
    model.RegisterListener(Listener::Of<&Counter::Call>(a));  // twice: called twice
    model.Raise();
    // The first three entries come from the registrations, the last three from the raise.
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "A", "A", "B", "A"}));
    journal.clear();
    model.UnregisterListener(Listener::Of<&Counter::Call>(a));
    // One call takes off one registration, so the two of A need two calls.
    model.UnregisterListener(Listener::Of<&Counter::Call>(a));
    model.UnregisterListener(Listener::Of<&Counter::Call>(a));  // not there any more: nothing changes
    model.Raise();
    EXPECT_EQ(journal, std::vector<std::string>{"B"});

    journal.clear();
    NoDataModel none;
    // This model does not even make the call at registration.
    none.RegisterListener(Listener::Of<&Counter::Call>(a));
    none.Raise();
    EXPECT_TRUE(journal.empty());
}

TEST(DataModels, WrappersShareOneRecordAndItsListeners) {
    std::vector<std::string> journal;
    Counter a(journal, "A");
    CurrentHouse current;
    OtherHouseView other;
    current.RegisterListener(Listener::Of<&Counter::Call>(a));
    EXPECT_EQ(&current.data(), &other.data());
    other.data().Raise();
    EXPECT_EQ(journal.size(), 2u);
    current.Raise();  // the wrapper's own list stays empty
    EXPECT_EQ(journal.size(), 2u);
}

TEST(DataModels, ADeadListenerIsSkipped) {
    std::vector<std::string> journal;
    DynamicDataModel<> model;
    {
        Counter gone(journal, "gone");
        model.RegisterListener(Listener::Of<&Counter::Call>(gone));
    }
    // The counter ended with its block while the model lives on; calling it now would go through a
    // dead object.
    model.Raise();
    EXPECT_EQ(journal.size(), 1u);  // only the call at registration
}

// A control over the shared house, which shows the coins.
class HouseControl : public BaseControlModel<CurrentHouse> {
public:
    int raises = 0;
    // Counts before passing the call on. Attaching may raise the count as well, so the tests
    // compare with a number taken beforehand.
    void Raise() override {
        ++raises;
        BaseControlModel<CurrentHouse>::Raise();
    }
};

class Controls : public ::testing::Test {
protected:
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(Controls, ASingletonControlFindsItsRecordAndFollowsIt) {
    Object& screen = Engine::ActiveScene().CreateObject("Screen");
    auto& first = screen.AddComponent<HouseControl>();
    auto& second = screen.CreateChild("Other").AddComponent<HouseControl>();
    EXPECT_EQ(first.GetModel(), second.GetModel());
    int before = first.raises;
    // A temporary wrapper is enough, since the record does not live in it.
    CurrentHouse().data().Raise();
    EXPECT_EQ(first.raises, before + 1);
    // Going inactive takes the control off the record, so the next raise passes it by.
    screen.SetActive(false);
    CurrentHouse().data().Raise();
    EXPECT_EQ(first.raises, before + 1);
}

TEST_F(Controls, SetModelMovesTheRegistration) {
    Object& screen = Engine::ActiveScene().CreateObject("Screen");
    struct PlainControl : BaseControlModel<DynamicDataModel<>> {
        int raises = 0;
        void Raise() override {
            ++raises;
            BaseControlModel<DynamicDataModel<>>::Raise();
        }
    };
    auto& control = screen.AddComponent<PlainControl>();
    DynamicDataModel<> a, b;
    control.SetModel(&a);
    control.SetModel(&b);
    int before = control.raises;
    a.Raise();
    EXPECT_EQ(control.raises, before);
    b.Raise();
    EXPECT_EQ(control.raises, before + 1);
    // Engine::Shutdown in TearDown would come too late, as a and b end with this function. The
    // frame lets the destruction take place while they still exist.
    screen.Destroy();  // before the models it listens to
    Engine::Frame(0);
}

TEST_F(Controls, ListSelectionIsSingleAndReportsClicksOnly) {
    struct Cells : DynamicDataModel<> {};
    struct ListControl : BaseListControlModel<Cells> {
        std::vector<Cell>* cells = nullptr;
        std::vector<IDataModel*> GetEnumerator() override {
            std::vector<IDataModel*> all;
            for (auto& cell : *cells) all.push_back(&cell);
            return all;
        }
    };
    std::vector<Cell> cells(3);
    auto& list = Engine::ActiveScene().CreateObject("List").AddComponent<ListControl>();
    // GetEnumerator dereferences this pointer, so it has to be set before the first selection.
    list.cells = &cells;
    std::vector<ItemDataModel*> reported;
    Connection c = list.onValueChange.Connect([&](ItemDataModel* item) { reported.push_back(item); });

    list.SelectItem(&cells[1], false);  // by code: flags change, nothing is reported
    EXPECT_TRUE(cells[1].selected());
    EXPECT_TRUE(reported.empty());
    list.SelectItem(&cells[2], true);
    EXPECT_FALSE(cells[1].selected());
    EXPECT_TRUE(cells[2].selected());
    list.SelectItem(&cells[2], true);  // again: reported again
    EXPECT_EQ(reported, (std::vector<ItemDataModel*>{&cells[2], &cells[2]}));
    // Null clears the selection and reports nothing, even with the flag that marks a click.
    list.SelectItem(nullptr, true);
    EXPECT_FALSE(cells[2].selected());
    EXPECT_EQ(reported.size(), 2u);
}

}  // namespace
}  // namespace vashtel
