#include "core/dvr_job.h"

#include <algorithm>
#include <cmath>

#include "core/capture_file_name.h"
#include "core/dvr_job_list.h"
#include "core/job_list_owner.h"
#include "shell/fields.h"
#include "shell/format_date_time.h"
#include "shell/format_settings.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// Job-file moments: a decimal comma or point, whatever the locale says, so files written
/// under German and English settings both load. Only moments of the years 1 to 9999 count.
bool ReadMoment(std::string_view text, TDateTime& moment) {
    double value = 0;
    if (!TryStrToFloat(text, value, ',') || !IsValidMoment(value)) {
        return false;
    }
    moment = value;
    return true;
}

/// Flags of plain ASCII are kept as bits as well: the recorder asks for them at every tick.
bool IsBitFlag(char c) {
    return static_cast<unsigned char>(c) < kAsciiCount;
}

/// Short week-day name, date and long time: "Di., 20.04.2004 20:15:00".
std::string DisplayMoment(TDateTime moment) {
    return FormatDateTime("ddd., dd.mm.yyyy tt", moment);
}

}  // namespace

std::string JobNameFromInput(std::string_view name) {
    std::string oneLine(name);
    std::replace_if(
        oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return oneLine;
}

TDvrJob::~TDvrJob() {
    if (OnInvalidate) {
        OnInvalidate();
    }
}

void TDvrJob::SetFlags(std::string flags) {
    TDvrJobList* list = OwnerList();
    const bool wakeUpsChange =
        list != nullptr && !list->Loading() &&
        (flags.find('c') != flags_.find('c') || flags.find('r') != flags_.find('r'));
    flags_ = std::move(flags);
    flagBits_.reset();
    for (const char c : flags_) {
        if (IsBitFlag(c)) {
            flagBits_.set(static_cast<unsigned char>(c));
        }
    }
    if (wakeUpsChange) {
        list->UpdateWakeUps();
    }
}

void TDvrJob::SetStartTime(TDateTime moment) {
    startTime_ = moment;
    TDvrJobList* list = OwnerList();
    if (list == nullptr) {
        return;
    }
    if (list->AutoSort()) {
        list->TimeChanged(*this);
    }
    if (!list->Loading()) {
        list->UpdateWakeUps();
    }
}

void TDvrJob::AddFlag(char letter) {
    if (!HasFlag(letter)) {
        SetFlags(flags_ + letter);
    }
}

void TDvrJob::RemoveFlag(char letter) {
    const std::size_t pos = flags_.find(letter);
    if (pos != std::string::npos) {
        SetFlags(std::string(flags_).erase(pos, 1));
    }
}

int TDvrJob::Kind() const {
    const std::size_t pos = flags_.find_last_of("0123456789");
    if (pos == std::string::npos || flags_[pos] == '0') {
        return kKindOnce;
    }
    return flags_[pos] - '0';
}

int TDvrJob::FilterNumber() const {
    const std::size_t pos = flags_.find_first_of("ABCDEFGHIJ");
    return pos == std::string::npos ? -1 : flags_[pos] - 'A' + 1;
}

TDvrJobList* TDvrJob::OwnerList() const {
    return dynamic_cast<TDvrJobList*>(Shelf());
}

JobListOwner* TDvrJob::Owner() const {
    const TDvrJobList* list = OwnerList();
    return list != nullptr ? list->Owner() : nullptr;
}

std::string TDvrJob::ChannelName() const {
    const JobListOwner* owner = Owner();
    return owner != nullptr ? owner->ChannelNameOf(Channel) : std::string();
}

std::string TDvrJob::ScriptPath() const {
    if (CaptureScript.empty()) {
        return {};
    }
    return ProgramFolder() + "/scripts/" + CaptureScript;
}

std::string TDvrJob::AsText() const {
    std::string line(TextRoom(), '\0');
    line.resize(static_cast<std::size_t>(WriteText(line.data()) - line.data()));
    return line;
}

std::size_t TDvrJob::TextRoom() const {
    constexpr std::size_t kSeparators = 6;
    return 2 * kMaxFloatChars + kMaxIntChars + kSeparators + QuotedFieldRoom(flags_.size()) +
           QuotedFieldRoom(JobName.size()) + QuotedFieldRoom(CaptureScript.size()) +
           QuotedFieldRoom(ExtraText.size());
}

char* TDvrJob::WriteText(char* out) const {
    const char decimalSeparator = CurrentFormat().DecimalSeparator;
    out = startText_.Write(out, startTime_, decimalSeparator);
    *out++ = ';';
    out = stopText_.Write(out, StopTime, decimalSeparator);
    *out++ = ';';
    out = WriteInt(out, Channel);
    char* const texts = out;
    for (const std::string* text : {&flags_, &JobName, &CaptureScript, &ExtraText}) {
        *out++ = ';';
        out = WriteQuotedField(out, *text);
    }
    // A line break inside a text would split the job line in two. Rare: look before replacing,
    // in the texts only (one pass over a few short fields).
    const auto isLineBreak = [](char c) { return c == '\r' || c == '\n'; };
    if (std::any_of(texts, out, isLineBreak)) {
        std::replace_if(texts, out, isLineBreak, ' ');
    }
    return out;
}

bool TDvrJob::FromText(std::string_view line) {
    // Field by field: each text is used before the reader moves on.
    FieldReader fields(line);
    TDateTime start = 0;
    TDateTime stop = 0;
    if (!ReadMoment(fields.Next(), start) || !ReadMoment(fields.Next(), stop)) {
        return false;
    }
    SetStartTime(start);
    StopTime = stop;
    Channel = StrToIntDef(fields.Next());
    SetFlags(std::string(fields.Next()));
    JobName = fields.Next();
    CaptureScript = fields.Next();
    ExtraText = fields.Next();
    return true;
}

std::string TDvrJob::DisplayText() const {
    return DisplayMoment(startTime_) + " " + TL("DVR.Txt.to", "bis") + " " +
           DisplayMoment(StopTime) + " " + TL("DVR.Txt.Channel", "Kanal") + " " + ChannelName() +
           " [" + flags_ + "]";
}

std::string TDvrJob::CaptureFileName() const {
    const JobListOwner* owner = Owner();
    const std::string mask = ExtraText.empty() && owner != nullptr
                                 ? owner->CaptureFileMask()
                                 : std::string(kDefaultCaptureFileMask);
    return MakeCaptureFileName(mask, JobName, ChannelName(), Channel, startTime_);
}

}  // namespace recolino
