#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recolino {

/// Jet's LIKE on UTF-8 text: "%" any run of characters, "_" exactly one, every other character
/// compared after Unicode case folding, so 'Ärger' LIKE 'ä%'. escape (0: none) makes the next
/// pattern character literal.
bool JetLikeMatch(std::string_view text, std::string_view pattern, char32_t escape = 0);

/// A LIKE pattern prepared once for the many rows of a query. The filters' patterns are
/// "%literal%"; for those the text is not folded as a whole: the literal's rarest character
/// (in all its case forms) is looked for with memchr, and only where it occurs is the literal
/// compared, folded character by character. On the reference guide that is about 20 times as
/// fast as matching character by character, and it keeps the Unicode folding ("Übermütig"
/// LIKE '%übermütig%') that SQLite's own LIKE lacks. Other patterns match as JetLikeMatch.
class JetLikePattern {
  public:
    JetLikePattern(std::string_view pattern, char32_t escape);
    bool Matches(std::string_view text) const;
    bool SameAs(std::string_view pattern, char32_t escape) const {
        return pattern == pattern_ && escape == escape_;
    }

  private:
    /// One UTF-8 form of the anchor character: its bytes.
    struct AnchorForm {
        std::string bytes;
    };
    bool FindLiteral(std::string_view text) const;
    bool LiteralAt(std::string_view text, std::size_t anchorLast) const;

    std::string pattern_;
    char32_t escape_;
    bool literalSearch_ = false;           ///< the pattern is "%literal%"
    std::vector<char32_t> folded_;         ///< the literal, case-folded
    std::size_t anchor_ = 0;               ///< index of the rarest character in folded_
    std::vector<AnchorForm> anchorForms_;  ///< every character that folds to the anchor
};

}  // namespace recolino
