#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace recolino {

enum TFilterKind : std::uint8_t {
    fkGeneric = 0,     ///< search phrases the guide turns into conditions
    fkSql = 1,         ///< SQL conditions on TvProgram
    fkTvMovieSql = 2,  ///< SQL conditions on the TV Movie table tvdaten
    fkUndefined = 3,   ///< empty slot
};

/// An auto-recording filter. A generic filter keeps each phrase as one line of two separated
/// fields, the search type (0 title, 1 description, 2 cast, 3 channel, 4 any field) and the
/// phrase; the SQL kinds keep the user's condition lines.
class TDvrFilter {
  public:
    explicit TDvrFilter(TFilterKind kind = fkUndefined, std::vector<std::string> lines = {});

    TFilterKind FilterKind;
    bool Enabled = true;
    double ActiveValue = 0;  ///< field 2 of the text form; -1 while the filter is off
    std::string Name;
    std::vector<std::string> Lines;

    bool IsValid() const { return FilterKind != fkUndefined && !Lines.empty(); }
    bool IsActive() const { return IsValid() && Enabled; }

    /// The one-line form stored in the settings file. Brings ActiveValue in line with
    /// IsActive first, so the stored text says whether the filter runs.
    std::string ToText();
    /// Reads the one-line form. False when field 2 is not a number (the filter is then off)
    /// or field 3 is not an integer (the filter becomes undefined); the caller logs it.
    bool FromText(std::string_view text);

  private:
    void AppendLineFields(std::vector<std::string>& fields) const;
    void ReadLines(const std::vector<std::string>& fields, long long kindCode);
};

}  // namespace recolino
