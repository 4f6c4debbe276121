#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/process_api.h"

namespace recolino::platform {

/// Processes through posix_spawn (no shell) and signals: the quit request is SIGTERM,
/// termination SIGKILL, the interrupt SIGINT. Children are reaped; a forgotten child that still
/// runs is reaped by a later call once it has ended. The process list is read from procRoot
/// (normally "/proc").
class PosixProcessApi : public ProcessApi {
  public:
    explicit PosixProcessApi(std::string procRoot = "/proc") : procRoot_(std::move(procRoot)) {}

    SpawnResult Spawn(const SpawnRequest& request) override;
    bool IsRunning(int processId) override;
    ProcessEnd EndOf(int processId) override;
    void RequestQuit(int processId) override;
    void Terminate(int processId) override;
    void Interrupt(int processId) override;
    void Forget(int processId) override;
    std::vector<ProcessEntry> ListProcesses() override;

  private:
    void ReapForgotten();

    std::string procRoot_;
    std::map<int, int> ended_;  ///< children reaped already, with their wait status
    std::set<int> forgotten_;   ///< children nobody watches any more
};

}  // namespace recolino::platform
