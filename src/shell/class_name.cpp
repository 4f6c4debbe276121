#include "shell/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace recolino {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

std::string ClassName(const std::type_info& type) {
    const std::string qualified = Demangle(type.name());
    const auto lastScope = qualified.rfind("::");
    return lastScope == std::string::npos ? qualified : qualified.substr(lastScope + 2);
}

}  // namespace recolino
