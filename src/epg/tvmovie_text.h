#pragma once

#include <string>
#include <string_view>

namespace recolino {

/// TV Movie's texts with their HTML character entities decoded: the known entities in a fixed
/// order (so "&amp;amp;" becomes "&"), then any other short entity without a blank removed.
std::string DecodeHtmlEntities(std::string_view text);

}  // namespace recolino
