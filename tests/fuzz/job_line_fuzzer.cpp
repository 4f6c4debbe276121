// A job line as the job file, a command or the job editor may hand it in: whatever is read must
// be written as one line that reads back as the same job.
#include "core/dvr_job.h"
#include "fuzz_support.h"

using namespace recolino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    TDvrJob job;
    if (!job.FromText(fuzz::Text(data, size)))
        return 0;
    const std::string written = job.AsText();
    fuzz::Check(written.find_first_of("\r\n") == std::string::npos, "a job is written as one line");
    TDvrJob reread;
    fuzz::Check(reread.FromText(written), "a written job line reads back");
    fuzz::Check(reread.AsText() == written, "a written job line reads back unchanged");
    job.DisplayText();
    job.CaptureFileName();
    return 0;
}
