/*
 * Loads behaviour trees from XML text, ticks them by hand and compares the returned status with a
 * trace of the leaves that started. Two small task types stand in for game tasks and must be
 * registered before any tree is loaded, since the element names are looked up among the registered
 * types. Every tree loaded through the fixture writes to the same trace string, so a test that
 * runs a second tree, or one tree twice, clears it in between when it wants a fresh record.
 */
#include "platform/behavior/behavior_tree.h"
#include "platform/behavior/basic_tasks.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A leaf that reports what the tree says and writes its name to a shared trace when it starts.
class Leaf : public BehaviorTask {
public:
    std::string name;
    // Cast straight to TaskStatus in OnUpdate. In the trees below, result="1" makes a leaf fail
    // and the default makes it succeed.
    int result = 2;
    int runningTicks = 0;
    bool stopTree = false;

    void OnStart() override {
        Context<std::string>() += name;
        // The countdown is reloaded on each start, so a leaf that is repeated or run in a
        // restarted tree reports Running the full number of times again.
        left_ = runningTicks;
        if (stopTree) Tree().Stop();
    }
    TaskStatus OnUpdate() override {
        // With running="2" the first two updates see 2 and 1 and report Running; the third sees 0
        // and gives the result.
        if (left_-- > 0) return TaskStatus::Running;
        return static_cast<TaskStatus>(result);
    }

    // The XML attribute names are set here and differ from some field names: "running" fills
    // runningTicks and "stop" fills stopTree.
    static void Describe(Type<Leaf>& type) {
        type.Property("name", &Leaf::name)
            .Property("result", &Leaf::result)
            .Property("running", &Leaf::runningTicks)
            .Property("stop", &Leaf::stopTree);
    }

private:
    int left_ = 0;
};

// Adds one to a shared counter and reports whether it is still below a limit.
class CountBelow : public BehaviorTask {
public:
    // Written as "$n" in a tree, this binds to the tree's variable n; left unbound, it holds its
    // own value.
    Shared<int> counter;
    int limit = 0;

    TaskStatus OnUpdate() override {
        counter = counter.Get() + 1;
        // The limit itself already fails: with a limit of 2, the first update counts to 1 and
        // succeeds, the second counts to 2 and fails.
        return counter.Get() < limit ? TaskStatus::Success : TaskStatus::Failure;
    }

    static void Describe(Type<CountBelow>& type) {
        type.Property("counter", &CountBelow::counter).Property("limit", &CountBelow::limit);
    }
};

class BehaviorTreeTest : public ::testing::Test {
protected:
    // Registration is static, so it is done once for the suite and not before every test.
    static void SetUpTestSuite() {
        RegisterBehaviorTypes();
        Types::Register<Leaf, BehaviorTask>("Leaf");
        Types::Register<CountBelow, BehaviorTask>("CountBelow");
    }

    std::unique_ptr<BehaviorTree> Load(const std::string& body) {
        auto tree = BehaviorTree::LoadText("<Tree>" + body + "</Tree>", "test.xml");
        // Leaf appends to this string in OnStart, so the context is set before the tree can run.
        // The tree is handed only a pointer into the fixture, and the tests keep their trees as
        // locals, which go before the fixture does.
        tree->SetContext(&trace);
        tree->Start();
        return tree;
    }

    std::string trace;
};

TEST_F(BehaviorTreeTest, CompositesAndDecoratorsDecideAsDocumented) {
    struct Case {
        const char* tree;
        TaskStatus status;
        const char* trace;
    };
    // The traces matter as much as the statuses: they show that a Sequence or Parallel stops at
    // its first failure and a Selector at its first success, so that "c" never starts.
    const Case cases[] = {
        {R"(<Sequence><Leaf name="a"/><Leaf name="b" result="1"/><Leaf name="c"/></Sequence>)", TaskStatus::Failure,
         "ab"},
        {R"(<Sequence><Leaf name="a"/><Leaf name="b"/></Sequence>)", TaskStatus::Success, "ab"},
        {R"(<Selector><Leaf name="a" result="1"/><Leaf name="b"/><Leaf name="c"/></Selector>)", TaskStatus::Success,
         "ab"},
        {R"(<Selector><Leaf name="a" result="1"/><Leaf name="b" result="1"/></Selector>)", TaskStatus::Failure, "ab"},
        {R"(<Invert><Leaf name="a"/></Invert>)", TaskStatus::Failure, "a"},
        {R"(<ForceSuccess><Leaf name="a" result="1"/></ForceSuccess>)", TaskStatus::Success, "a"},
        {R"(<ForceFailure><Leaf name="a"/></ForceFailure>)", TaskStatus::Failure, "a"},
        {R"(<Repeat count="3"><Leaf name="a"/></Repeat>)", TaskStatus::Success, "aaa"},
        {R"(<Parallel><Leaf name="a"/><Leaf name="b" result="1"/><Leaf name="c"/></Parallel>)", TaskStatus::Failure,
         "ab"},
        {R"(<Parallel><Leaf name="a"/><Leaf name="b"/></Parallel>)", TaskStatus::Success, "ab"},
    };
    for (const Case& c : cases) {
        trace.clear();
        auto tree = Load(c.tree);
        EXPECT_EQ(tree->Tick(), c.status) << c.tree;
        EXPECT_EQ(trace, c.trace) << c.tree;
        // A tree that has finished switches itself off.
        EXPECT_FALSE(tree->IsEnabled());
    }
}

TEST_F(BehaviorTreeTest, ARunningTaskResumesWithoutRestartingItsSiblings) {
    auto tree = Load(R"(<Sequence><Leaf name="a"/><Leaf name="b" running="2"/><Leaf name="c"/></Sequence>)");
    EXPECT_EQ(tree->Tick(), TaskStatus::Running);
    EXPECT_EQ(tree->Tick(), TaskStatus::Running);
    // Over two ticks each leaf has started once: the Sequence went back to "b" without running "a"
    // again.
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    EXPECT_EQ(trace, "abc");

    trace.clear();
    auto parallel = Load(R"(<Parallel><Leaf name="a"/><Leaf name="b" running="1"/></Parallel>)");
    EXPECT_EQ(parallel->Tick(), TaskStatus::Running);
    EXPECT_EQ(parallel->Tick(), TaskStatus::Success);
    // "a" succeeded in the first tick and is not started again while the Parallel waits for "b".
    EXPECT_EQ(trace, "ab");
}

TEST_F(BehaviorTreeTest, ALoopOfInstantTasksRunsToItsEndInOneTick) {
    auto tree = Load(R"(<Sequence>
        <SetInt variable="$n" value="5"/>
        <Repeat until="Failure"><CountBelow counter="$n" limit="10000"/></Repeat>
        <Leaf name="done"/>
    </Sequence>)");
    // From 5, the counter succeeds for 6 to 9999 and fails at 10000, which is 9995 rounds within
    // one tick. Reaching the awaited Failure counts as success for the Repeat, so the Sequence
    // goes on to "done".
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    EXPECT_EQ(*tree->Variables().Find<int>("n"), 10000);
    EXPECT_EQ(trace, "done");
}

TEST_F(BehaviorTreeTest, StoppingFromATaskEndsTheTickAtOnce) {
    auto tree =
        Load(R"(<Repeat><Sequence><Leaf name="a"/><Leaf name="b" stop="true"/><Leaf name="c"/></Sequence></Repeat>)");
    // The stop is called while "b" starts. The tick gives Failure although the leaf's own result
    // is Success, and neither "c" nor another round of the Repeat begins.
    EXPECT_EQ(tree->Tick(), TaskStatus::Failure);
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(tree->IsEnabled());

    trace.clear();
    // A stopped tree can be started again and runs from its first leaf.
    tree->Start();
    tree->Tick();
    EXPECT_EQ(trace, "ab");
}

TEST_F(BehaviorTreeTest, ASkippedTaskReportsItsResultWithoutRunning) {
    auto tree = Load(R"(<Selector><Leaf name="a" result="1"/><Leaf name="b"/></Selector>)");
    Leaf* a = tree->FindTasks<Leaf>()[0];
    tree->SetSkipped(*a, true, TaskStatus::Success);
    // The result given for the skipped task is what the Selector sees, so it ends there and "b"
    // does not start either.
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    EXPECT_EQ(trace, "");
    tree->SetSkipped(*a, false);
    // The first tick finished the tree, so it has to be started again before it can run with the
    // task restored.
    tree->Start();
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    EXPECT_EQ(trace, "ab");
}

TEST_F(BehaviorTreeTest, SharedVariablesLinkTasksAndKeepOneType) {
    auto tree = Load(R"(<Sequence><SetBool variable="$flag" value="true"/><CheckBool variable="$flag"/>
                        <SetBool variable="$flag" value="false"/><Invert><CheckBool variable="$flag"/></Invert></Sequence>)");
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    // All four tasks name the same variable, and it is created once.
    EXPECT_EQ(tree->Variables().Count(), 1u);
    // The variable was created as a bool; asking for it as an int gives null, not a converted
    // value.
    EXPECT_EQ(tree->Variables().Find<int>("flag"), nullptr);

    // An unbound shared field keeps a value of its own.
    CountBelow loose;
    loose.limit = 2;
    EXPECT_EQ(loose.OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(loose.OnUpdate(), TaskStatus::Failure);
    EXPECT_FALSE(loose.counter.IsBound());
}

TEST_F(BehaviorTreeTest, MistakesInATreeNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The line in each message is that of the offending element, counted from 1. In the SetInt and
    // SetBool case the first task to name $x fixes its type, and the second is refused while the
    // tree loads.
    const Case cases[] = {
        {"<Tree>\n<Sequence>\n  <Missing/>\n</Sequence></Tree>", "test.xml:3: unknown node <Missing>"},
        {"<Tree>\n<Leaf colour=\"red\"/></Tree>", "test.xml:2: <Leaf> has no property 'colour'"},
        {"<Tree>\n\n<Leaf result=\"two\"/></Tree>", "test.xml:3: <Leaf>: 'result' cannot take \"two\""},
        {"<Tree><Invert><Leaf/><Leaf/></Invert></Tree>", "test.xml:1: <Invert> takes exactly one child"},
        {"<Tree><Sequence/></Tree>", "test.xml:1: <Sequence> needs a child"},
        {"<Tree><Sequence><SetInt variable=\"$x\"/><SetBool variable=\"$x\"/></Sequence></Tree>",
         "test.xml:1: <SetBool>: 'variable' cannot take \"$x\""},
        {"<Tree><Repeat until=\"Never\"><Leaf/></Repeat></Tree>", "test.xml:1: until must be Success or Failure"},
        {"<Tree><Leaf/><Leaf/></Tree>", "test.xml:1: a tree holds exactly one node"},
        {"<Tree>\n<Leaf>", "test.xml:2:"},
        {"<Tree><BehaviorTask/></Tree>", "test.xml:1: <BehaviorTask> is not a task type"},
    };
    for (const Case& c : cases) {
        try {
            BehaviorTree::LoadText(c.text, "test.xml");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const TreeError& error) {
            // Only the beginning is compared, so the unclosed <Leaf> case pins the file and line
            // and leaves the rest of the wording open.
            EXPECT_EQ(std::string_view(error.what()).substr(0, std::strlen(c.message)), c.message) << error.what();
        }
    }
}

}  // namespace
}  // namespace vashtel
