// The packaged files, and the record of those that were asked for and not found.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace landlord::Assets {

/// Until this is called the folder is `assets` beside the running program's own folder.
void setRoot(std::string folder);

/// Where a packaged name lies. An absolute name stays as it is.
std::string path(std::string_view name);

bool exists(std::string_view name);

/// The file's bytes; a file that cannot be read is noted as missing.
std::optional<std::string> read(std::string_view name);

/// Logs a file, frame or sound that is absent or unusable, once for each name.
void noteMissing(std::string_view name);
const std::vector<std::string>& missing();

}  // namespace landlord::Assets
