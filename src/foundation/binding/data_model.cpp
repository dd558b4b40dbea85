/*
 * Stores each listener on its model and calls it once straight away, so a newcomer needs no Raise
 * to show the current state. It also keeps a program-wide table of operations that drop shared
 * instances, which Mark fills and InitializeSingletons runs through.
 */
#include "foundation/binding/data_model.h"

#include <utility>

namespace vashtel {
namespace {

std::vector<std::pair<std::string, void (*)()>>& Marked() {
    // Local to the function, so the table exists by the first Mark, even one made while globals
    // are still being constructed.
    static std::vector<std::pair<std::string, void (*)()>> marked;
    return marked;
}

}  // namespace

void ObservableModel::RegisterListener(Listener listener) {
    if (!listener) return;
    listeners_.Add(listener);
    listener();
}

void BaseSingeltonizableData::RegisterListener(Listener listener) {
    if (!listener) return;
    listeners_.Add(listener);
    listener();
}

void SingletonInitializer::Mark(std::string typeName, void (*clearInstance)()) {
    Marked().emplace_back(std::move(typeName), clearInstance);
}

void SingletonInitializer::InitializeSingletons() {
    for (const auto& [name, clear] : Marked()) {
        if (!clear) {
            Log::Warning("La clase {} tiene el atributo [Singleton] pero no tiene un método estático 'ClearInstance'.",
                         name);
            continue;
        }
        clear();
    }
}

}  // namespace vashtel
