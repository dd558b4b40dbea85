/*
 * Fills a list with one cell per item of its list control, copying a template and reusing the
 * copies by position. Awake finds the control, the container and the template; OnEnable registers
 * UpdateInfo on the control's model, and each call of it starts a fill under a new number, which
 * makes an unfinished older fill stop. A cell's selection travels back through OnSelectItem to the
 * control.
 */
#include "foundation/binding/list_view_controller.h"

#include "platform/core/scheduler.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

namespace vashtel {
void ListViewController::Awake() {
    if (!controller) {
        // The search starts at the parent because this class is itself a BaseControlModel<>, and
        // its own object could answer with this very component.
        for (Object* object = GetObject().Parent(); object && !controller; object = object->Parent()) {
            controller = object->GetComponent<BaseControlModel<>>();
        }
    }
    if (!container) {
        Object* content = GetObject().FindDeep("Content");
        container = RectOf(content ? *content : GetObject());
    }
    if (!itemTemplate && container) {
        for (const auto& child : container->GetObject().Children()) {
            itemTemplate = child->GetComponent<BaseControlModel<>>();
            if (itemTemplate) break;
        }
    }
    // The template is only ever copied: an empty list shows no cell at all.
    if (itemTemplate) itemTemplate->GetObject().SetActive(false);
}

void ListViewController::OnEnable() {
    if (!data_ && controller) data_ = controller->GetModel();
    if (!data_) return;
    // Registering also calls UpdateInfo at once, so enabling the list fills it without a raise.
    data_->RegisterListener(Listener::Of<&ListViewController::UpdateInfo>(*this));
}

void ListViewController::OnDisable() {
    // Cells are hidden, not destroyed; the next fill takes them up again by position.
    for (auto* cell : itemsList) cell->GetObject().SetActive(false);
    if (data_) data_->UnregisterListener(Listener::Of<&ListViewController::UpdateInfo>(*this));
}

void ListViewController::UpdateInfo() { StartRoutine(UpdateInfoRoutine(++fill_)); }

Object& ListViewController::Pool() {
    if (!pool_) {
        Object& pool = GetObject().CreateChild("Pool");
        pool.SetActive(false);
        pool_ = pool;
    }
    return *pool_;
}

BaseControlModel<>& ListViewController::MakeCell() {
    Object& original = itemTemplate->GetObject();
    original.SetActive(false);
    // Made where nothing wakes it, so that it has its item before it is enabled.
    Object& copy = ContentLoader::Clone(original, Pool());
    copy.SetActive(false);
    copy.SetParent(&container->GetObject());
    auto* cell = copy.GetComponent<BaseControlModel<>>();
    itemsList.push_back(cell);
    // The cell's callback holds a handle, so a selection arriving after this controller has died
    // does nothing.
    Handle<ListViewController> self(this);
    selections_ += cell->OnSelect([self](IDataModel* item) {
        if (self) self->OnSelectItem(item);
    });
    return *cell;
}

Task<> ListViewController::UpdateInfoRoutine(int generation) {
    if (!data_ || !controller) co_return;
    controller->RefreshItems();
    std::vector<IDataModel*> items = controller->GetEnumerator();
    std::size_t idx = 0;
    int batch = 0;
    for (IDataModel* item : items) {
        if (generation != fill_) co_return;
        BaseControlModel<>* cell = nullptr;
        if (idx < itemsList.size()) {
            cell = itemsList[idx];
        } else if (itemTemplate && container) {
            cell = &MakeCell();
        } else {
            break;
        }
        cell->GetObject().SetName(std::to_string(idx));
        cell->SetModel(item);
        cell->GetObject().SetActive(true);
        ++idx;
        // With bachtSize 100 the count passes the limit at the 101st cell, so 250 items pause
        // after cells 101 and 202.
        if (++batch > bachtSize) {
            co_await NextFrame();
            batch = 0;
            // The check at the loop's head is not reached after the last item; without this one,
            // an outdated fill could go on to hide cells that a newer fill has placed.
            if (generation != fill_) co_return;
        }
        // The index has already moved on, so the position counts from one: the first item passes
        // 1, and ScrollToItem reads itemsList[0].
        if (item && item == controller->showItem()) StartRoutine(ScrollToItem(int(idx)));
    }
    // Cells left over from a longer fill are hidden and kept: after 8 items, a fill of 5 hides
    // indexes 5 to 7.
    for (std::size_t i = idx; i < itemsList.size(); ++i) itemsList[i]->GetObject().SetActive(false);
}

Task<> ListViewController::ScrollToItem(int position) {
    co_await NextFrame();
    if (!container || position < 1 || position > int(itemsList.size())) co_return;
    // The list sits in a scroll view two levels up, which brings the cell into the middle of its
    // view and stops at the list's ends.
    Object* viewport = container->GetObject().Parent();
    ScrollView* scroll = viewport && viewport->Parent() ? viewport->Parent()->GetComponent<ScrollView>() : nullptr;
    if (!scroll) co_return;
    scroll->StopMovement();
    UISystem::Layout();
    if (RectTransform* cell = RectOf(itemsList[position - 1]->GetObject())) scroll->ShowChild(*cell);
}

void ListViewController::OnSelectItem(IDataModel* item) {
    if (controller) controller->SelectItem(item, true);
}

void ListViewController::Describe(Type<ListViewController>& type) {
    type.Property("bachtSize", &ListViewController::bachtSize);
}

}  // namespace vashtel
