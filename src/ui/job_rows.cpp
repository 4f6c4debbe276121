#include "ui/job_rows.h"

#include "core/dvr_job.h"
#include "shell/format_date_time.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr const char* kUnnamedJob = "                    -";  ///< 20 blanks keep it apart
constexpr const char* kNoChannel = "  -";

std::string ChannelText(const TDvrJob& job) {
    const std::string name = job.ChannelName();
    if (!name.empty()) {
        return name;
    }
    return job.Channel < 0 ? kNoChannel : IntToStr(job.Channel);
}

}  // namespace

KindTexts DefaultKindTexts() {
    return {"einmalig", "wöchentlich", "täglich, außer WE", "täglich"};
}

KindTexts TranslatedKindTexts() {
    // The keys the form translation gives the editor's type list "CB_Type".
    KindTexts texts = DefaultKindTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = TL("F_EditJob.CB_Type.Items[" + std::to_string(i) + "]", texts[i], "F_EditJob");
    }
    return texts;
}

JobType TypeOf(const TDvrJob& job) {
    const int filter = job.FilterNumber();
    return filter > 0 ? JobType{true, filter} : JobType{false, job.Kind()};
}

bool HasType(const TDvrJob& job, const JobType& type) {
    return type.byFilter ? job.FilterNumber() == type.number : job.Kind() == type.number;
}

std::string TypeText(const JobType& type, const KindTexts& kindTexts) {
    if (type.byFilter) {
        return TL("F_Main.Txt.Filter", "Filter") + Format("%.2d", type.number);
    }
    const bool known = type.number >= 1 && type.number <= static_cast<int>(kindTexts.size());
    // A kind digit outside 1..4 comes only from a hand-edited job file: show the digit.
    return known ? kindTexts[static_cast<std::size_t>(type.number - 1)] : IntToStr(type.number);
}

std::string JobListDateFormat(int listWidth) {
    return listWidth >= kWideJobListWidth ? "ddd., dd.mm.yyyy  hh:mm:ss" : "ddd., dd.mm.yy  hh:mm";
}

std::string JobCellText(const TDvrJob& job, JobColumn column, const DateTimeFormat& dateFormat,
                        const KindTexts& kindTexts) {
    switch (column) {
        case JobColumn::Name:
            return job.JobName.empty() ? std::string(kUnnamedJob) : job.JobName;
        case JobColumn::Channel:
            return ChannelText(job);
        case JobColumn::Start:
            return dateFormat.Format(job.StartTime());
        case JobColumn::Stop:
            return dateFormat.Format(job.StopTime);
        case JobColumn::Type:
            return TypeText(TypeOf(job), kindTexts);
        case JobColumn::Flags:
            return job.Flags();
    }
    return {};
}

}  // namespace recolino
