// Making new folders durable: which folders gain an entry when a folder is made, and flushing a folder's
// entries to disk.
#pragma once

#include <filesystem>
#include <vector>

namespace runtime {

// The folders that gain an entry when `folder` and its missing parents are made, deepest first; empty
// when `folder` exists.
std::vector<std::filesystem::path> folders_gaining_entries(const std::filesystem::path& folder);

// Flushes a folder's entries (new, renamed, removed files) to disk; quietly does nothing on failure.
void sync_folder(const std::filesystem::path& folder);

}  // namespace runtime
