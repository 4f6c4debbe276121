#include "control/command_capture_control.h"

#include <cmath>

#include "core/dvr_job.h"
#include "shell/dvr_dialog.h"
#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kErrorMessageSeconds = 20;
constexpr int kTunerWaitMs = 30000;
constexpr double kSecondsPerDay = 86400.0;

/// Where a file named relative to the folder lies.
std::string InFolder(const std::string& folder, const std::string& name) {
    return !name.empty() && name.front() == '/' ? name : folder + "/" + name;
}

}  // namespace

CommandPlaceholders JobPlaceholders(const TDvrJob* job, const std::string& address, TDateTime now) {
    if (job == nullptr)
        return {{"CaptureFileName", ""}, {"Channel", ""},         {"ChannelName", ""},
                {"StreamAddress", ""},   {"DurationSeconds", ""}, {"StopTime", ""}};
    const double seconds = std::max(0.0, std::round((job->StopTime - now) * kSecondsPerDay));
    return {{"CaptureFileName", job->CaptureFileName()},
            {"Channel", IntToStr(job->Channel)},
            {"ChannelName", job->ChannelName()},
            {"StreamAddress", address},
            {"DurationSeconds", IntToStr(static_cast<long long>(seconds))},
            {"StopTime", FormatDateTime("yyyy-mm-dd'T'hh':'nn':'ss", job->StopTime)}};
}

CommandCaptureControl::CommandCaptureControl(const RecorderSettings& settings,
                                             CommandServices services)
    : settings_(settings),
      services_(std::move(services)),
      capture_(services_.processes, services_.clock) {}

bool CommandCaptureControl::ChangeChannel(const TDvrJob* job) {
    const std::string folder = PreparedFolder();
    if (folder.empty())
        return false;
    const std::string logName =
        job != nullptr ? job->CaptureFileName() + ".tuner.log" : "tuner.log";
    CommandRun tuner(services_.processes, services_.clock);
    if (!tuner.Start(settings_.TunerCommand, PlaceholdersFor(job), folder,
                     InFolder(folder, logName)))
        return false;
    if (!tuner.WaitForEnd(kTunerWaitMs)) {
        LogError(TL("Cmd.Error.TunerTimeout",
                    "Tuner-Befehl ist nach 30 s nicht fertig und wird beendet"));
        tuner.Stop();
        return false;
    }
    const bool changed = tuner.ReportEnd();
    tuner.Clear();
    if (changed)
        LogInfo(FormatText(TL("LogInfo.ChannelChanged", "Kanal gewechselt auf: %s"),
                           {job != nullptr ? job->ChannelName() : "???"}));
    return changed;
}

bool CommandCaptureControl::StartRec(TDvrJob& job) {
    if (Trim(settings_.CaptureCommand).empty()) {
        const std::string text = TL("Dvr.Error.NoCaptureCommand",
                                    "StartRec: kein Aufnahmebefehl eingestellt ! breche ab... ");
        DvrError(text, kErrorMessageSeconds, true);
        LogError(text);
        return false;
    }
    const std::string folder = PreparedFolder();
    const bool started =
        !folder.empty() && capture_.Start(settings_.CaptureCommand, PlaceholdersFor(&job), folder,
                                          InFolder(folder, job.CaptureFileName() + ".log"));
    if (!started) {
        LogError(TL("Dvr.Error.UnableToRec", "Aufnahme konnte nicht gestartet werden."));
        return false;
    }
    LogInfo(TL("LogInfo.RecordStarted", "Aufnahme gestartet."));
    return true;
}

std::string CommandCaptureControl::CaptureFilePath(const TDvrJob& job) const {
    return InFolder(services_.recordingFolder(), job.CaptureFileName());
}

bool CommandCaptureControl::ResumeRec(TDvrJob& job, const std::string& partPath) {
    capture_.Stop();
    CommandPlaceholders placeholders = PlaceholdersFor(&job);
    for (auto& [name, value] : placeholders)
        if (name == "CaptureFileName")
            value = partPath;
    const std::string folder = PreparedFolder();
    return !folder.empty() &&
           capture_.Start(settings_.CaptureCommand, placeholders, folder, partPath + ".log");
}

void CommandCaptureControl::EndCapture() {
    capture_.Stop();
}

std::string CommandCaptureControl::PreparedFolder() {
    const std::string folder = services_.recordingFolder();
    if (!DirectoryExists(folder) && !ForceDirectories(folder)) {
        LogError(FormatText(
            TL("Cmd.Error.NoFolder", "Aufnahmeordner %s kann nicht angelegt werden"), {folder}));
        return {};
    }
    return folder;
}

CommandPlaceholders CommandCaptureControl::PlaceholdersFor(const TDvrJob* job) const {
    return JobPlaceholders(job, job != nullptr ? services_.addressOf(job->Channel) : "",
                           services_.clock.Now());
}

}  // namespace recolino
