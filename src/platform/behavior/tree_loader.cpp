/*
 * Turns XML text into a tree that can run, or throws a TreeError with the source and line. The
 * reader goes depth first: composites and decorators become nodes with a range of child indices,
 * and other elements become task objects whose attributes are parsed into properties. While it
 * reads, a thread-local pointer names the tree's variables, so that "$name" attributes bind to
 * them. Task types must be registered beforehand.
 */
#include "platform/behavior/behavior_tree.h"

#include <pugixml.hpp>

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace vashtel {

// Reads the XML form of a tree into the flat node list that the tree runs.
class TreeLoader {
public:
    // Text and source are only viewed, so both must outlive the loader.
    TreeLoader(BehaviorTree& tree, std::string_view text, std::string_view source)
        : tree_(tree), text_(text), source_(source) {}

    void Load() {
        pugi::xml_document document;
        pugi::xml_parse_result parsed = document.load_buffer(text_.data(), text_.size());
        if (!parsed) Fail(static_cast<std::size_t>(parsed.offset), parsed.description());
        pugi::xml_node root = document.document_element();
        if (std::string_view(root.name()) != "Tree") Fail(root, "the root element must be <Tree>");
        pugi::xml_node top = FirstElement(root);
        if (!top || NextElement(top)) Fail(root, "a tree holds exactly one node");

        // The earlier pointer is put back on both ways out, so a failed load does not leave it
        // aimed at a tree that is about to be destroyed.
        SharedVariables* previous = SharedVariables::Loading();
        SharedVariables::Loading() = &tree_.variables_;
        try {
            // The root takes index 0, where each tick begins.
            tree_.nodes_.emplace_back();
            Read(top, 0);
        } catch (...) {
            SharedVariables::Loading() = previous;
            throw;
        }
        SharedVariables::Loading() = previous;
    }

private:
    static pugi::xml_node FirstElement(pugi::xml_node node) {
        // Text and other nodes that are not elements are stepped over, so they do not count as
        // children.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) return child;
        }
        return {};
    }
    static pugi::xml_node NextElement(pugi::xml_node node) {
        for (pugi::xml_node next = node.next_sibling(); next; next = next.next_sibling()) {
            if (next.type() == pugi::node_element) return next;
        }
        return {};
    }

    [[noreturn]] void Fail(std::size_t offset, std::string_view message) const {
        std::size_t line = 1 + std::count(text_.begin(), text_.begin() + std::min(offset, text_.size()), '\n');
        throw TreeError(fmt::format("{}:{}: {}", source_, line, message));
    }
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const {
        Fail(static_cast<std::size_t>(node.offset_debug()), message);
    }

    void Read(pugi::xml_node element, std::uint32_t index) {
        using Kind = BehaviorTree::NodeKind;
        static const std::pair<std::string_view, Kind> kKinds[] = {
            {"Sequence", Kind::Sequence}, {"Selector", Kind::Selector},         {"Parallel", Kind::Parallel},
            {"Invert", Kind::Invert},     {"ForceSuccess", Kind::ForceSuccess}, {"ForceFailure", Kind::ForceFailure},
            {"Repeat", Kind::Repeat},
        };
        std::string_view name = element.name();
        // A name outside the table is taken for a task type, so a task registered under one of
        // these seven names could not be reached from content.
        Kind kind = Kind::Task;
        for (auto& [text, k] : kKinds) {
            if (text == name) kind = k;
        }
        // The node is looked up by index each time, because reading children grows the vector and
        // would leave a held reference dangling.
        tree_.nodes_[index].kind = kind;
        if (kind == Kind::Task) return ReadTask(element, index);

        for (pugi::xml_attribute attribute : element.attributes()) {
            std::string_view key = attribute.name();
            if (key == "note") continue;
            if (kind == Kind::Repeat && key == "count") {
                int count = 0;
                // A count of 0 means the same as no count: no limit. Count and until may stand
                // together, and whichever is met first ends the repeat.
                if (!ParseNumber(attribute.value(), count) || count < 0) Fail(element, "count must be a whole number");
                tree_.nodes_[index].repeatCount = count;
            } else if (kind == Kind::Repeat && key == "until") {
                std::string_view value = attribute.value();
                if (value == "Success") {
                    tree_.nodes_[index].until = BehaviorTree::RepeatUntil::Success;
                } else if (value == "Failure") {
                    tree_.nodes_[index].until = BehaviorTree::RepeatUntil::Failure;
                } else {
                    Fail(element, "until must be Success or Failure");
                }
            } else {
                Fail(element, fmt::format("<{}> has no attribute '{}'", name, key));
            }
        }

        std::vector<pugi::xml_node> children;
        for (pugi::xml_node child = FirstElement(element); child; child = NextElement(child)) children.push_back(child);
        bool decorator = kind != Kind::Sequence && kind != Kind::Selector && kind != Kind::Parallel;
        // Decorators run their first child without checking that there is one, so an empty element
        // must be refused here.
        if (children.empty()) Fail(element, fmt::format("<{}> needs a child", name));
        if (decorator && children.size() != 1) Fail(element, fmt::format("<{}> takes exactly one child", name));
        // The parallel node marks finished children as bits of one 32-bit number; a 33rd child
        // would share the bit of the first.
        if (kind == Kind::Parallel && children.size() > 32) Fail(element, "<Parallel> takes at most 32 children");

        // Children sit next to each other, so that a composite walks them in order.
        auto first = static_cast<std::uint32_t>(tree_.children_.size());
        // All slots are taken before any child is read, since grandchildren append theirs behind.
        // For a root with children A and B, where A has two leaves, the nodes are A 1, leaves 2
        // and 3, B 4, and the child list is 1, 4, 2, 3.
        tree_.children_.resize(first + children.size());
        tree_.nodes_[index].firstChild = first;
        tree_.nodes_[index].childCount = static_cast<std::uint32_t>(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto child = static_cast<std::uint32_t>(tree_.nodes_.size());
            tree_.nodes_.emplace_back();
            tree_.children_[first + i] = child;
            Read(children[i], child);
        }
    }

    void ReadTask(pugi::xml_node element, std::uint32_t index) {
        std::string_view name = element.name();
        const TypeInfo* type = Types::Find(name);
        if (!type) Fail(element, fmt::format("unknown node <{}>", name));
        const TypeInfo& base = Types::Of<BehaviorTask>();
        // The base is registered too, but it is no task of its own, so it is refused along with
        // types that do not derive from it or cannot be created.
        if (type == &base || !type->IsA(base) || !type->CanCreate()) {
            Fail(element, fmt::format("<{}> is not a task type", name));
        }
        if (FirstElement(element)) Fail(element, fmt::format("the task <{}> cannot hold nodes", name));
        std::unique_ptr<Trackable> object = type->Create();
        // The IsA check above makes this downcast valid. The tree's task list takes ownership, and
        // the node keeps a plain pointer.
        auto* task = static_cast<BehaviorTask*>(object.release());
        tree_.tasks_.emplace_back(task);
        task->tree_ = &tree_;
        task->node_ = index;
        tree_.nodes_[index].task = task;

        for (pugi::xml_attribute attribute : element.attributes()) {
            std::string_view key = attribute.name();
            if (key == "note") continue;
            const PropertyInfo* property = type->FindProperty(key);
            if (!property || !property->writable || !property->parse) {
                Fail(element, fmt::format("<{}> has no property '{}'", name, key));
            }
            // Parsing a "$name" binds the field to the tree's variable, made at its first mention
            // with that field's type. A later field of another type fails here: once "$x" is bound
            // as a bool, an int field cannot take it.
            if (!property->parse(*task, attribute.value())) {
                Fail(element, fmt::format("<{}>: '{}' cannot take \"{}\" (a {}, or a shared variable of that type)",
                                          name, key, attribute.value(), KindName(property->kind)));
            }
        }
    }

    BehaviorTree& tree_;
    std::string_view text_;
    std::string_view source_;
};

std::unique_ptr<BehaviorTree> BehaviorTree::LoadText(std::string_view text, std::string_view source) {
    // The tree is on the heap before reading starts because its tasks keep a pointer to it. If
    // reading throws, it is destroyed with all it holds, so a caller never gets half a tree.
    auto tree = std::make_unique<BehaviorTree>();
    TreeLoader(*tree, text, source).Load();
    return tree;
}

std::unique_ptr<BehaviorTree> BehaviorTree::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw TreeError(fmt::format("{}: cannot be read", path.string()));
    std::stringstream buffer;
    buffer << file.rdbuf();
    std::string text = buffer.str();
    return LoadText(text, path.string());
}

}  // namespace vashtel
