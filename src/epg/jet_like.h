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
/// "%literal%"; for those the text is not folded as a whole. Two bytes of the literal, each in
/// its case forms ("k" or "K", the second byte of "ü" or "Ü"), are compared at sixteen places
/// at once, and only where both fit is the literal compared, folded character by character.
/// That sees every match whose characters are as long as the literal's own. The rare text
/// that holds a case form of another length (the Kelvin sign for "k", "ſ" for "s") or a byte
/// that is no valid UTF-8 and is read as a character of its own ("\xFC" for "ü") is matched
/// as JetLikeMatch does. This keeps the Unicode folding ("Übermütig" LIKE '%übermütig%') that
/// SQLite's own LIKE lacks; on the reference guide's descriptions it takes less than half the
/// time of the memchr search for the literal's rarest character it replaced, and less than a
/// third of SQLite's LIKE. Other patterns match as JetLikeMatch.
class JetLikePattern {
  public:
    JetLikePattern(std::string_view pattern, char32_t escape);
    bool Matches(std::string_view text) const;
    bool SameAs(std::string_view pattern, char32_t escape) const {
        return pattern == pattern_ && escape == escape_;
    }

  private:
    /// A byte of the literal, at its place: a text byte fits when (byte | mask) == value.
    struct ByteProbe {
        std::size_t offset = 0;
        unsigned char value = 0;
        unsigned char mask = 0;
        bool Fits(unsigned char byte) const { return (byte | mask) == value; }
    };
    void PrepareProbes();
    bool ProbeLiteral(std::string_view text) const;
    bool LiteralStartsAt(std::string_view text, std::size_t start) const;
    /// The text may hold a match the probes cannot see.
    bool HasFormsProbesMiss(std::string_view text) const;

    std::string pattern_;
    char32_t escape_;
    bool literalSearch_ = false;    ///< the pattern is "%literal%"
    std::vector<char32_t> folded_;  ///< the literal, case-folded
    bool probeSearch_ = false;      ///< two bytes of the literal sift the places
    ByteProbe probes_[2];
    std::size_t literalBytes_ = 0;      ///< the literal's length when its characters keep theirs
    std::string otherLengthLastBytes_;  ///< last bytes of case forms that change the length
    std::string loneBytes_;             ///< case forms U+0080..U+00FF, which one byte can stand for
};

}  // namespace recolino
