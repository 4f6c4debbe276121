#pragma once

#include <array>
#include <string>

namespace recolino {

class DateTimeFormat;
class TDvrJob;

/// The job editor's repetition-kind texts, kinds 1 to 4 ("einmalig" ... "täglich").
using KindTexts = std::array<std::string, 4>;

/// The German kind texts, as the editor's type list holds them before translation.
KindTexts DefaultKindTexts();
/// The kind texts as the current translation names them in the editor's type list, also while
/// the editor has not been made.
KindTexts TranslatedKindTexts();

/// A job's type as the main window groups jobs for "Typ löschen": the filter that made it, or
/// its repetition kind when the user made it.
struct JobType {
    bool byFilter = false;
    int number = 0;  ///< filter 1..10, or kind 1..4
};

JobType TypeOf(const TDvrJob& job);
/// A kind covers every job of that kind, filter jobs included; a filter only its own jobs.
bool HasType(const TDvrJob& job, const JobType& type);
/// The kind's text, or "Filter" and the number in two digits ("Filter03").
std::string TypeText(const JobType& type, const KindTexts& kindTexts);

/// The columns of a job row.
enum class JobColumn { Name, Channel, Start, Stop, Type, Flags };
inline constexpr int kJobColumnCount = 6;

/// Lists at least this wide (pixels) show years with four digits and seconds.
inline constexpr int kWideJobListWidth = 700;

/// The date format of the "von" and "bis" columns for a list of that width.
std::string JobListDateFormat(int listWidth);
/// The text of a job's cell; dateFormat is the "von" and "bis" columns' format.
std::string JobCellText(const TDvrJob& job, JobColumn column, const DateTimeFormat& dateFormat,
                        const KindTexts& kindTexts);

}  // namespace recolino
