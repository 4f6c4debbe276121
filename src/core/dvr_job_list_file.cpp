// The job list's file: joblist.lst, one job line per job in list order, CR LF.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/dvr_job_list.h"
#include "shell/dvr_log.h"
#include "shell/fields.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/text_file.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// A job file starts with a full job line; shorter first lines come from other formats.
constexpr int kMinFirstLineFields = 5;

}  // namespace

void TDvrJobList::LoadJobs() {
    if (fileName_.empty() || !FileExists(fileName_)) {
        return;  // created by the first save
    }
    // Line by line from the file's bytes: a list of ten thousand jobs leaves no line copies
    // behind in the heap.
    TextLineReader lines(fileName_);
    if (!lines.Ok()) {
        LogError(
            FormatText(TL("Dvr.Error.JobFileNotRead", "Job-Datei %s konnte nicht gelesen werden."),
                       {fileName_}));
        return;
    }
    const std::optional<std::string_view> first = lines.Next();
    if (!first) {
        return;
    }
    if (FieldCount(*first) < kMinFirstLineFields) {
        KeepIgnoredFile(std::string(*first));
        return;
    }
    const ErrorBurst badLines;  // a damaged file may hold thousands
    BeginUpdate();
    for (std::optional<std::string_view> line = first; line; line = lines.Next()) {
        LoadJobLine(*line);
    }
    EndUpdate();
}

void TDvrJobList::LoadJobLine(std::string_view line) {
    if (TrimView(line).empty()) {
        return;  // blank lines carry nothing
    }
    auto job = std::make_unique<TDvrJob>();
    if (!job->FromText(line)) {
        // Skipped rather than read as day 0; the log keeps the line for the user.
        LogError(FormatText(
            TL("Dvr.Error.InvalidJobLine", "Ungültige Zeile in der Job-Datei übersprungen: %s"),
            {std::string(line)}));
        return;
    }
    job->MoveTo(this, -1);
    job.release();  // the list owns it now
}

/// The list starts empty and the next save replaces the file, so a copy keeps what it held.
void TDvrJobList::KeepIgnoredFile(const std::string& firstLine) const {
    const std::string copy = fileName_ + ".bak";
    std::error_code error;
    std::filesystem::copy_file(fileName_, copy, std::filesystem::copy_options::overwrite_existing,
                               error);
    LogError(FormatText(
        TL("Dvr.Error.JobFileIgnored", "Job-Datei %s nicht geladen (erste Zeile: %s); Kopie: %s"),
        {fileName_, firstLine, error ? std::string("-") : copy}));
}

void TDvrJobList::SaveJobs() {
    if (UpdateCount() == 0) {
        unsavedChange_ = false;  // inside a bracket the file waits for the closing sort
    }
    if (fileName_.empty()) {
        return;
    }
    // Room for the longest text the lines can take, then each line written in place.
    std::size_t room = 0;
    for (int i = 0; i < Count(); ++i) {
        room += Job(i).TextRoom() + kTextLineEnd.size();
    }
    const auto text = std::make_unique_for_overwrite<char[]>(room);
    char* end = text.get();
    for (int i = 0; i < Count(); ++i) {
        end = Job(i).WriteText(end);
        end = std::copy(kTextLineEnd.begin(), kTextLineEnd.end(), end);
    }
    const std::string_view lines(text.get(), static_cast<std::size_t>(end - text.get()));
    if (!WriteTextFile(fileName_, lines)) {
        LogError(FormatText(
            TL("Dvr.Error.JobFileNotSaved", "Job-Datei %s konnte nicht gespeichert werden."),
            {fileName_}));
    }
}

}  // namespace recolino
