#pragma once

#include "foundation/binding/data_model.h"
#include "platform/scene/component.h"

#include <memory>
#include <typeinfo>

namespace vashtel {

// A scene component between one data model and the views that show it: it listens to its model
// while enabled, turns the model into view-ready properties, and tells its views to copy them.
// `BaseControlModel<>` is the base of every control; `BaseControlModel<T>` has a model of type T.
template <class T = void>
class BaseControlModel;

// The model a control listens to: a pointer that reads as empty once its model is gone, so that a
// control never speaks to an item its list has already made anew.
class ModelRef {
public:
    ModelRef& operator=(IDataModel* model) {
        handle_ = Handle<IDataModel>(model);
        return *this;
    }
    IDataModel* Get() const { return handle_.Get(); }
    IDataModel* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const ModelRef& ref, const IDataModel* model) { return ref.Get() == model; }

private:
    Handle<IDataModel> handle_;
};

template <>
class BaseControlModel<void> : public Component {
public:
    // The list protocol that list views drive.
    virtual void RefreshItems() {}
    virtual std::vector<IDataModel*> GetEnumerator() { return {}; }
    virtual IDataModel* showItem() const { return showItem_; }
    virtual void ShowItem(IDataModel*) {}
    virtual void SelectItem(IDataModel*, bool /*click*/) {}

    virtual IDataModel* GetModel() { return nullptr; }
    virtual void SetModel(IDataModel*) {}
    // How a list cell reports its item when it is chosen; a control that is no cell never does.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the cells that override it keep the handler.
    virtual Connection OnSelect(std::function<void(IDataModel*)>) { return {}; }

    // A view registers here: the new one is added and then every view copies the current values.
    virtual void RegisterListener(Listener listener);
    virtual void UnregisterListener(const Listener& listener) { updaters_.Remove(listener); }

    // Computes the view values (in overrides) and tells every view, in the order they came.
    virtual void Raise();

    static void Describe(Type<BaseControlModel<>>& type);

protected:
    virtual void showItem(IDataModel* item) { showItem_ = item; }
    virtual void CheckInstance() {}
    // The listener that raises this control, for a control that also follows models besides its own.
    Listener RaiseListener() { return Listener::Of<&BaseControlModel<>::Raise>(*this); }

    ModelRef model_;

private:
    IDataModel* showItem_ = nullptr;
    ListenerList updaters_;
};

template <class T>
class BaseControlModel : public BaseControlModel<> {
public:
    // The typed model; empty when there is none.
    T* model() const {
        if (!model_) return nullptr;
        auto* typed = dynamic_cast<T*>(model_.Get());
        if (!typed) throw std::bad_cast();
        return typed;
    }
    void model(T* value) { model_ = value; }

    IDataModel* GetModel() override {
        CheckInstance();
        return model();
    }

    void SetModel(IDataModel* next) override {
        bool listening = IsActiveAndEnabled();
        if (listening && model_) model_->UnregisterListener(RaiseListener());
        model_ = next;
        if (listening && model_) model_->RegisterListener(RaiseListener());
        Raise();
    }

    T* GetTemplatedModel() const { return model(); }

protected:
    void OnEnable() override {
        Clear();
        CheckInstance();
        if (model_) model_->RegisterListener(RaiseListener());
    }
    void OnDisable() override {
        if (model_) model_->UnregisterListener(RaiseListener());
    }
    virtual void Clear() {}

    // Finds the model when there is none: a model of its own for controls without data, the shared
    // instance for records that exist once; item models wait for their list to give them one.
    void CheckInstance() override {
        if (model_) return;
        if constexpr (std::is_base_of_v<NoDataModel, T>) {
            own_ = std::make_unique<T>();
            model_ = own_.get();
            Raise();
        } else if constexpr (std::is_base_of_v<BaseSingeltonizableData, T> && std::is_default_constructible_v<T>) {
            model_ = &SingletonDataModel<T>::Instance();
        }
    }

private:
    std::unique_ptr<IDataModel> own_;
};

// A control whose views bind to what it computes from elsewhere (settings, singletons, the screen).
using BaseControlModelNoDataModel = BaseControlModel<NoDataModel>;

// A list cell's control: it reports its item when selected.
template <class T>
class BaseItemControlModel : public BaseControlModel<T> {
public:
    Signal<T&> onSelectEvent;

    virtual void OnSelectItem() {
        if (T* item = this->model()) onSelectEvent.Emit(*item);
    }

    Connection OnSelect(std::function<void(IDataModel*)> handler) override {
        return onSelectEvent.Connect([handler = std::move(handler)](T& item) { handler(&item); });
    }

    template <class Self>
    static void DescribeItem(Type<Self>& type) {
        type.Method("OnSelectItem", static_cast<void (Self::*)()>(&Self::OnSelectItem));
    }
};

// A list screen's control: one selected item at a time, announced on a click.
template <class T>
class BaseListControlModel : public BaseControlModel<T> {
public:
    Signal<ItemDataModel*> onValueChange;

    void ShowItem(IDataModel* item) override { this->showItem(item); }

    void SelectItem(IDataModel* item, bool click) override {
        ItemDataModel* reported = nullptr;
        for (IDataModel* each : this->GetEnumerator()) {
            auto* entry = dynamic_cast<ItemDataModel*>(each);
            if (!entry) throw std::bad_cast();
            bool isItem = static_cast<IDataModel*>(entry) == item;
            if (entry->selected() && !isItem) {
                entry->selected(false);
            } else if (isItem) {
                if (!entry->selected()) entry->selected(true);
                if (click) reported = entry;
            }
        }
        if (reported) onValueChange.Emit(reported);
    }
};

}  // namespace vashtel
