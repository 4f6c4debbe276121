#pragma once

#include <string>
#include <typeinfo>

namespace recolino {

/// The readable, unqualified name of a class ("TDvrJob" for recolino::TDvrJob), for error
/// texts and the singleton registry.
std::string ClassName(const std::type_info& type);

}  // namespace recolino
