/*
 * Shows and hides nodes of a scene tree by dotted path and fades them through their canvas groups.
 * Show and Hide resolve the path one segment at a time; the protected show and hide then set the
 * goal of the fade, and Update moves the opacity there frame by frame, unless the change is forced
 * and happens at once. The screen stack and the last screen are static and shared by all nodes:
 * Show pushes the previous screen and Back pops it. Show and OnEnable raise the shared data model
 * after the nodes have their new state.
 */
#include "foundation/navigation/show_behaviour.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace vashtel {
namespace {

// A hitch longer than this leaves every fade where it was, so a slow frame does not jump it.
constexpr double kLongestFrame = 0.1;
// A fading-in node takes the pointer once it is this opaque.
constexpr float kInputFrom = 0.75f;

// "Fighter.Weapons" gives "Fighter" and "Weapons". At the last segment dot is npos, and substr
// cuts the oversized length at the end of the string. An empty path still gives one empty segment.
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = path.find('.', start);
        segments.push_back(path.substr(start, dot - start));
        if (dot == std::string::npos) return segments;
        start = dot + 1;
    }
}

BaseShowBehaviour* NodeOf(const Object* object) { return object ? object->GetComponent<BaseShowBehaviour>() : nullptr; }

}  // namespace

// A function-local static, built at the first call and kept across scenes. An entry is empty when
// no screen had been recorded before the push.
std::vector<std::optional<std::string>>& BaseShowBehaviour::screenStack() {
    static std::vector<std::optional<std::string>> stack;
    return stack;
}

std::optional<std::string>& BaseShowBehaviour::lastScreen() {
    static std::optional<std::string> last;
    return last;
}

// Looks for the group again if the handle is empty and adds one if the object has none, so callers
// get a usable reference.
CanvasGroup& BaseShowBehaviour::Group() {
    if (CanvasGroup* group = canvasGroup_.Get()) return *group;
    CanvasGroup* group = GetObject().GetComponent<CanvasGroup>();
    if (!group) group = &GetObject().AddComponent<CanvasGroup>();
    canvasGroup_ = group;
    return *group;
}

void BaseShowBehaviour::SetInput(bool taken) { Group().blocksRaycasts = taken; }

// Runs once for a node, so only children present at that moment join. A child already listed in
// elements keeps its row and the command written there, even if its own command differs; a child
// without a command is left out.
void BaseShowBehaviour::GatherElements() {
    if (gathered_) return;
    gathered_ = true;
    for (const auto& child : GetObject().Children()) {
        BaseShowBehaviour* node = NodeOf(child.get());
        if (!node || node->command.empty()) continue;
        bool listed = false;
        for (const auto& row : elements) listed = listed || row.element == node;
        if (!listed) elements.push_back({node->command, node});
    }
}

BaseShowBehaviour* BaseShowBehaviour::Child(const std::string& segment) {
    GatherElements();
    for (const auto& row : elements) {
        if (row.command == segment) return row.element.Get();
    }
    Log::Warning("Element with command '{}' not found.", segment);
    return nullptr;
}

bool BaseShowBehaviour::HasPath(const std::string& path) {
    BaseShowBehaviour* node = this;
    for (const auto& segment : Segments(path)) {
        node->GatherElements();
        BaseShowBehaviour* next = nullptr;
        for (const auto& row : node->elements) {
            if (row.command == segment) next = row.element.Get();
        }
        if (!next) return false;
        node = next;
    }
    return true;
}

BaseShowBehaviour* BaseShowBehaviour::FindElement(const std::string& path) {
    BaseShowBehaviour* node = this;
    for (const auto& segment : Segments(path)) {
        node = node->Child(segment);
        if (!node) return nullptr;
    }
    return node;
}

// The path is resolved before anything changes, so an unknown one leaves the siblings, the stack
// and the last screen as they were.
void BaseShowBehaviour::Show(const std::string& screen, bool useStack) {
    BaseShowBehaviour* element = FindElement(screen);
    if (!element) {
        Log::Info("[ZVQ] Cant find element {}", screen);
        return;
    }
    // A popup leaves its siblings alone; any other node replaces them.
    if (!element->IsPopup()) HideAllSiblings(*element);
    if (useStack) {
        // The screen being left is pushed before lastScreen is overwritten, or Back would return
        // to the screen just opened.
        screenStack().push_back(lastScreen());
        lastScreen() = screen;
    }
    // Only the node at the end of the path is shown; its ancestors are not touched.
    element->show(false);
    ShowBehaviourDataModel::Instance().Raise();
}

void BaseShowBehaviour::Hide(const std::string& screen) {
    if (BaseShowBehaviour* element = FindElement(screen)) element->hide(false);
}

// Each node on the path must be shown, so "A.B" is inactive while A is hidden, whatever B says. A
// node that is fading out already counts as hidden.
bool BaseShowBehaviour::IsActive(const std::string& path) {
    BaseShowBehaviour* node = this;
    for (const auto& segment : Segments(path)) {
        node = node->Child(segment);
        if (!node || !node->isShown_) return false;
    }
    return true;
}

void BaseShowBehaviour::Clear(const std::optional<std::string>& element) {
    screenStack().clear();
    if (element) defaultElement = *element;
    lastScreen() = defaultElement;
}

// After Show("Home", true) and Show("Shop", true) from a fresh start, the stack holds an empty
// entry and "Home", and the last screen is "Shop". The first Back pops "Home" and shows it. The
// second pops the empty entry, falls back to lastScreen and shows "Home" again.
void BaseShowBehaviour::Back() {
    std::optional<std::string> target;
    if (!screenStack().empty()) {
        target = screenStack().back();
        screenStack().pop_back();
    }
    if (!target) target = lastScreen();
    if (!target) return;
    // The stack outlives a scene; a path of the scene before has nothing to return to here, and
    // neither has anything under it.
    if (!HasPath(*target)) {
        Clear(std::nullopt);
        return;
    }
    // Shown without the stack, or going back would push the screen being left. That is why
    // lastScreen is set by hand afterwards.
    Show(*target, false);
    lastScreen() = *target;
}

// Climbs from this node and collects commands leaf first, such as Compare, Weapons, Fighter, then
// joins them in reverse as "Fighter.Weapons.Compare". The top node adds no segment, so its own
// path is empty text, which differs from the missing value of a hidden node.
std::optional<std::string> BaseShowBehaviour::GetCurrentPath() {
    if (!isShown_) return std::nullopt;
    std::vector<std::string> commands;
    BaseShowBehaviour* current = this;
    while (BaseShowBehaviour* parent = NodeOf(current->GetObject().Parent())) {
        parent->GatherElements();
        for (const auto& row : parent->elements) {
            if (row.element == current) {
                commands.push_back(row.command);
                break;
            }
        }
        current = parent;
    }
    std::string path;
    for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
        if (!path.empty()) path += '.';
        path += *it;
    }
    return path;
}

// Walks the scene children and not elements, so siblings without a command are hidden too.
void BaseShowBehaviour::HideAllSiblings(BaseShowBehaviour& element) {
    Object* parent = element.GetObject().Parent();
    if (!parent) return;
    for (const auto& sibling : parent->Children()) {
        BaseShowBehaviour* node = NodeOf(sibling.get());
        if (node && node != &element) node->hide(false);
    }
}

void BaseShowBehaviour::HideAllChildrenExceptDefault() {
    GatherElements();
    // A copy, so that a change to elements while a child is shown or hidden cannot break the loop.
    auto rows = elements;
    for (const auto& row : rows) {
        BaseShowBehaviour* child = row.element.Get();
        if (!child) continue;
        if (row.command == defaultElement) {
            child->show(true);
        } else {
            child->hide(true);
        }
    }
}

// Each enabling puts the listed children back to the default one at once, without a fade.
void BaseShowBehaviour::OnEnable() {
    Group();
    HideAllChildrenExceptDefault();
    ShowBehaviourDataModel::Instance().Raise();
}

// A node that was off starts at zero opacity without input, and a forced one is whole at once. One
// caught fading out at 0.4 climbs from 0.4 and needs 0.12 seconds at speed 5.
void BaseShowBehaviour::show(bool forced) {
    isShown_ = true;
    CanvasGroup& group = Group();
    if (GetObject().IsActiveSelf() && !forced) {
        // Still fading out, or already shown: turn back toward full opacity from where it is.
        alphaCurrent_ = group.alpha;
        alphaTarget_ = 1;
        if (alphaCurrent_ >= 1) SetInput(true);
        return;
    }
    GetObject().SetActive(true);
    group.alpha = forced ? 1 : 0;
    SetInput(forced);
    alphaCurrent_ = group.alpha;
    alphaTarget_ = 1;
}

// The shown flag and the input go at once, so a fading node no longer takes the pointer. The
// object itself stays active until Update has brought the opacity to zero, 0.2 seconds later.
void BaseShowBehaviour::hide(bool forced) {
    isShown_ = false;
    CanvasGroup& group = Group();
    if (forceHide || forced) {
        group.alpha = 0;
        SetInput(false);
        GetObject().SetActive(false);
    } else {
        // A fade-out always starts from full opacity, even from the middle of a fade-in.
        group.alpha = 1;
        SetInput(false);
    }
    alphaCurrent_ = group.alpha;
    alphaTarget_ = 0;
}

void BaseShowBehaviour::Update() {
    double step = Engine::UnscaledDeltaTime();
    if (step > kLongestFrame) return;
    CanvasGroup& group = Group();
    if (alphaTarget_ > alphaCurrent_) {
        // A frame of 0.02 seconds adds 0.1, so a fade from zero takes input at the eighth frame,
        // at 0.8, before it is fully opaque.
        alphaCurrent_ += float(step) * speed;
        if (alphaCurrent_ >= 1) {
            // Set to exactly the target, so that neither fade branch runs in the next frame.
            alphaCurrent_ = 1;
            SetInput(true);
        } else if (alphaCurrent_ > kInputFrom) {
            SetInput(true);
        }
        group.alpha = alphaCurrent_;
    } else if (alphaTarget_ < alphaCurrent_) {
        alphaCurrent_ -= float(step) * speed;
        group.alpha = std::max(alphaCurrent_, 0.0f);
        // Landing exactly on zero ends the fade as surely as passing it.
        if (alphaCurrent_ <= 0) {
            alphaCurrent_ = 0;
            group.alpha = 0;
            GetObject().SetActive(false);
        }
    } else if (isShown_ && alphaCurrent_ >= 1 && !group.blocksRaycasts) {
        // A node shown again before its fade-out began is whole: it takes the pointer.
        SetInput(true);
    }
}

// Without clearOnWake the shared stack of an earlier scene stays, and Back tests its paths against
// this tree.
void RootShowBehaviour::Awake() {
    if (clearOnWake) Clear(std::nullopt);
    instance_ = this;
}

void BaseShowBehaviour::Describe(Type<BaseShowBehaviour>& type) {
    type.Property("command", &BaseShowBehaviour::command)
        .Property("defaultElement", &BaseShowBehaviour::defaultElement)
        .Property("forceHide", &BaseShowBehaviour::forceHide);
}

// Each type is registered after the base it names.
void RegisterNavigationTypes() {
    Types::Register<Component>("Component");
    Types::Register<CanvasGroup, Component>("CanvasGroup");
    Types::Register<BaseShowBehaviour, Component>("BaseShowBehaviour");
    Types::Register<PanelShowBehaviour, BaseShowBehaviour>("PanelShowBehaviour");
    Types::Register<ScreenShowBehaviour, BaseShowBehaviour>("ScreenShowBehaviour");
    Types::Register<PopupShowBehaviour, BaseShowBehaviour>("PopupShowBehaviour");
    Types::Register<RootShowBehaviour, BaseShowBehaviour>("RootShowBehaviour");
}

}  // namespace vashtel
