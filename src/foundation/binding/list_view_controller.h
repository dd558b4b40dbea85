#pragma once

#include "foundation/binding/control.h"

#include <vector>

namespace vashtel {

class RectTransform;

// Shows a list control as one cell per item: cells are copied from a template, reused by position
// on every refill, placed a batch per frame, and report their clicks as the list's selection. It
// follows the list control's model, so every raise of that model refills the list.
//
// In content it stands below its list control; the cells go into the child named "Content" (the
// scroll view's content, its own object without one), and the first cell placed there is the
// template.
class ListViewController : public BaseControlModel<> {
public:
    static constexpr int kBatch = 100;

    BaseControlModel<>* controller = nullptr;
    RectTransform* container = nullptr;
    BaseControlModel<>* itemTemplate = nullptr;
    // Cells placed before the fill waits a frame; a batch holds one more than this.
    int bachtSize = kBatch;
    std::vector<BaseControlModel<>*> itemsList;

    void UpdateInfo();
    void OnSelectItem(IDataModel* item);
    IDataModel* Data() const { return data_; }

    static void Describe(Type<ListViewController>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> UpdateInfoRoutine(int generation);
    Task<> ScrollToItem(int position);
    BaseControlModel<>& MakeCell();
    Object& Pool();

    IDataModel* data_ = nullptr;
    int fill_ = 0;  // the fill that may go on; a newer one stops the older
    Handle<Object> pool_;
    Connections selections_;
};

}  // namespace vashtel
