// Component classes by name, so that code can make a component of a class it knows only by
// name (a template panel's children are copied so). The toolkit's own classes are registered
// from the start; a module registers its own with RegisterClass<T>().
#pragma once

#include <functional>
#include <string>

#include "ui/component.h"

namespace ui {

using ComponentFactory = std::function<TComponent*(TComponent* owner)>;

void RegisterComponentClass(const std::string& className, ComponentFactory factory);
bool IsClassRegistered(const std::string& className);
// Raises for a class name that is not registered.
TComponent* CreateComponentOfClass(const std::string& className, TComponent* owner);

template <class T>
void RegisterClass() {
    RegisterComponentClass(T::StaticClass().name, [](TComponent* owner) { return new T(owner); });
}

}  // namespace ui
