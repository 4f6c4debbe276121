// The job file: the jobs read from any file are saved and read back as the same jobs.
#include <algorithm>
#include <string>
#include <vector>

#include "core/dvr_job_list.h"
#include "fuzz_support.h"

using namespace recolino;

namespace {

/// The jobs' lines, sorted: jobs starting at the same moment may swap places on loading.
std::vector<std::string> JobLines(const TDvrJobList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Job(i).AsText());
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareEnvironment();
    const std::string path = fuzz::WriteInputFile("joblist.lst", fuzz::Text(data, size));
    std::vector<std::string> loaded;
    {
        TDvrJobList list(nullptr, true, path);  // saves the file when it ends
        loaded = JobLines(list);
        for (int i = 1; i < list.Count(); ++i)
            fuzz::Check(list.Job(i - 1).StartTime() <= list.Job(i).StartTime(),
                        "the jobs are in start order");
    }
    const TDvrJobList reread(nullptr, true, path);
    fuzz::Check(JobLines(reread) == loaded, "the saved job file reads back as the same jobs");
    return 0;
}
