#pragma once

#include "foundation/binding/listener.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/record.h"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace vashtel {

// What every data model offers: listeners that hear of its changes, and the call that tells them. A
// model is trackable, so a control can tell when the item it shows has gone with its list.
class IDataModel : public Trackable {
public:
    ~IDataModel() override = default;
    // Adds the listener and calls it (only it) at once, so the newcomer is brought up to date.
    virtual void RegisterListener(Listener listener) = 0;
    virtual void UnregisterListener(const Listener& listener) = 0;
    // Calls every listener once, in order.
    virtual void Raise() = 0;
};

// The listener list that most models share.
class ObservableModel : public IDataModel {
public:
    void RegisterListener(Listener listener) final;
    void UnregisterListener(const Listener& listener) final { listeners_.Remove(listener); }
    void Raise() final { listeners_.CallAll(); }

private:
    ListenerList listeners_;
};

// Copies the fields that two records share by name, through their JSON form, so nothing nested is
// shared afterwards. Nobody is told; the caller raises when it wants.
template <Record T, Record S>
void Override(T& target, const S& source) {
    FromJson(ToJson(source), target);
}

// A plain observable model (`DynamicDataModel<>`), or one with a shared instance (`DynamicDataModel<T>`).
template <class T = void>
class DynamicDataModel;

template <>
class DynamicDataModel<void> : public ObservableModel {};

template <class T>
class DynamicDataModel : public DynamicDataModel<> {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

// An editor-made data asset that views can listen to.
class StaticDataModel : public ObservableModel {};

// A selectable list item: setting the flag tells the listeners, even when it does not change.
class ItemDataModel : public DynamicDataModel<> {
public:
    bool selected() const { return selected_; }
    void selected(bool value) {
        selected_ = value;
        Raise();
    }

private:
    bool selected_ = false;
};

// A list item with an index that its owner may use.
class BaseItemModel : public DynamicDataModel<> {
public:
    int _index = 0;
};

// A model that is a list of items.
class BaseListDataModel : public ObservableModel {
public:
    virtual std::vector<BaseItemModel*> Items() = 0;
};

template <class T>
class ListDataModel : public BaseListDataModel {
public:
    std::vector<T> items;
    std::vector<BaseItemModel*> Items() override {
        std::vector<BaseItemModel*> all;
        for (auto& item : items) all.push_back(&item);
        return all;
    }
};

// The model of a control that computes what it shows from elsewhere: it never calls anyone.
class NoDataModel : public IDataModel {
public:
    void RegisterListener(Listener) override {}
    void UnregisterListener(const Listener&) override {}
    void Raise() override {}
};

// The base of the records that exist once in the whole program.
class BaseSingeltonizableData : public IDataModel {
public:
    void RegisterListener(Listener listener) override;
    void UnregisterListener(const Listener& listener) override { listeners_.Remove(listener); }
    void Raise() final { listeners_.CallAll(); }

private:
    ListenerList listeners_;
};

// A plain record given a listener list, for records that the layers below share as plain data.
template <class T>
class Observed : public T, public BaseSingeltonizableData {
public:
    using T::T;
    Observed() = default;
    T& Record() { return *this; }
    const T& Record() const { return *this; }
};

namespace detail {
template <class T>
using SharedModel = std::conditional_t<std::is_base_of_v<BaseSingeltonizableData, T>, T, Observed<T>>;
}  // namespace detail

// The shared instance of a record that exists once, and the wrappers over it: a wrapper holds no
// data, and a listener registered on it goes to the record, so every wrapper of one record hears
// every change of it.
template <class T>
class SingletonDataModel : public BaseSingeltonizableData {
public:
    using Model = detail::SharedModel<T>;

    // Made on first use, never replaced.
    static Model& Instance() {
        static Model instance;
        return instance;
    }
    Model& data() const { return Instance(); }

    void RegisterListener(Listener listener) override {
        if (IsInstance()) return BaseSingeltonizableData::RegisterListener(std::move(listener));
        Instance().RegisterListener(std::move(listener));
    }
    void UnregisterListener(const Listener& listener) override {
        if (IsInstance()) return BaseSingeltonizableData::UnregisterListener(listener);
        Instance().UnregisterListener(listener);
    }

private:
    bool IsInstance() const {
        return static_cast<const void*>(static_cast<const BaseSingeltonizableData*>(&Instance())) ==
               static_cast<const void*>(static_cast<const BaseSingeltonizableData*>(this));
    }
};

// The types whose shared instance can be dropped at once, each with the operation that drops it.
class SingletonInitializer {
public:
    static void Mark(std::string typeName, void (*clearInstance)());
    // Drops every marked type's shared instance; a mark without an operation is warned about.
    static void InitializeSingletons();
};

}  // namespace vashtel
