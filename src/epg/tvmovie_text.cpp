#include "epg/tvmovie_text.h"

namespace recolino {

namespace {

struct Entity {
    std::string_view name;
    std::string_view replacement;
};

/// In this order: "&amp;" first, so an escaped entity is decoded as well.
constexpr Entity kEntities[] = {
    {"&amp;", "&"},        {"&bdquo;", "\""},     {"&copy;", "\u00a9"},  {"&euro;", "\u20ac"},
    {"&gt;", ">"},         {"&ldquo;", "\""},     {"&lsquo;", "\u2018"}, {"&lt;", "<"},
    {"&mdash;", "-"},      {"&micro;", "\u00b5"}, {"&nbsp;", " "},       {"&ndash;", " - "},
    {"&rdquo;", "\""},     {"&rsquo;", "\u2019"}, {"&quot;", "\""},      {"&reg;", "\u00ae"},
    {"&sbquo;", "\u201a"}, {"&sect;", "\u00a7"},
};
constexpr std::size_t kLongestUnknownEntity = 8;  ///< from "&" to ";", exclusive

void ReplaceKnownEntities(std::string& text) {
    for (const Entity& entity : kEntities) {
        if (text.find('&') == std::string::npos)
            return;
        for (std::size_t at = text.find(entity.name); at != std::string::npos;
             at = text.find(entity.name))
            text.replace(at, entity.name.size(), entity.replacement);
    }
}

/// Removes "&...;" stretches while the first "&" comes before the first ";" and close to it.
void RemoveUnknownEntities(std::string& text) {
    for (;;) {
        const std::size_t ampersand = text.find('&');
        const std::size_t semicolon = text.find(';');
        if (ampersand == std::string::npos || semicolon == std::string::npos ||
            semicolon <= ampersand || semicolon - ampersand >= kLongestUnknownEntity)
            return;
        const std::size_t length = semicolon - ampersand + 1;
        if (text.find(' ', ampersand) < semicolon)
            return;
        text.erase(ampersand, length);
    }
}

}  // namespace

std::string DecodeHtmlEntities(std::string_view text) {
    std::string decoded(text);
    ReplaceKnownEntities(decoded);
    RemoveUnknownEntities(decoded);
    return decoded;
}

}  // namespace recolino
