#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/date_time.h"

namespace recolino {

/// Auto-recording jobs the user deleted, so the filters do not bring them back. Each entry is
/// "start;channel", the start written as in the job line.

std::string DeletedFilterJobEntry(TDateTime start, int channel);
/// The entry for the job is present (exact text comparison).
bool IsDeletedFilterJob(const std::vector<std::string>& entries, int channel, TDateTime start);

/// The settings value: the entries joined by ";", each quoted.
std::string JoinDeletedFilterJobs(const std::vector<std::string>& entries);
/// The entries of a settings value that are well-formed (exactly two fields, the second an
/// integer) and whose start lies after now; the expired ones are dropped.
std::vector<std::string> LoadDeletedFilterJobs(std::string_view stored, TDateTime now);

}  // namespace recolino
