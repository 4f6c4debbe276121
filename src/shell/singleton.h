#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "shell/class_name.h"

namespace recolino {

/// Adds the class name to the process-wide registry; throws std::logic_error "Already Created"
/// (and leaves the registry as it was) when the class has a live instance.
void RegisterSingleton(std::string_view className);
/// Removes the class name's first entry from the registry.
void UnregisterSingleton(std::string_view className);
/// The registry text: every class with a live instance, each followed by ";".
const std::string& SingletonRegistry();

/// Base of a class that may have at most one live instance at a time:
/// `class TDVR : public TSingleton<TDVR>`. Constructing a second one throws "Already Created".
template <class T>
class TSingleton {
  public:
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

  protected:
    TSingleton() { RegisterSingleton(ClassName(typeid(T))); }
    ~TSingleton() { UnregisterSingleton(ClassName(typeid(T))); }
};

}  // namespace recolino
