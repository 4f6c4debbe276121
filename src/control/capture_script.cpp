#include "control/capture_script.h"

#include "control/script_files.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"

namespace recolino {

namespace {

bool IsInRecorderList(const TDvrJob& job) {
    const TDvrJobList* list = job.OwnerList();
    return list != nullptr && list->Owner() != nullptr;
}

}  // namespace

KeyScriptJob ScriptJobOf(const TDvrJob& job) {
    return {job.CaptureFileName(), job.Channel};
}

bool RunCaptureScript(const TDvrJob& job, const KeyScriptServices& services,
                      const RecorderSettings& settings) {
    if (!IsInRecorderList(job)) {
        return false;
    }
    const KeyScriptJob values = ScriptJobOf(job);
    return RunKeyScript(services, LoadCaptureScript(settings, job.ScriptPath()), &values, false,
                        nullptr, nullptr);
}

}  // namespace recolino
