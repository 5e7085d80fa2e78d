// Files, hashes, threads and the one way in which the baking tool gives up.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace landlord::bake {
namespace fs = std::filesystem;

/// Prints "where: what" and ends the program with status 1. Any thread may call it.
[[noreturn]] void fail(std::string_view where, std::string_view what);

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

/// The files below a folder, sorted, without hidden ones; none if the folder is missing.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = "");

struct SourceLine {
  std::string where;  ///< "file:line"
  std::string text;
};
/// A text file's lines without blank ones and # comments. An indented line continues the one before.
std::vector<SourceLine> readLines(const fs::path& file);

std::vector<std::string> split(std::string_view text, char separator);
/// Splits at blanks outside double quotes, and drops the quotes.
std::vector<std::string> words(const SourceLine& line);
double toNumber(std::string_view text, std::string_view where);

using Attributes = std::map<std::string, std::string>;
/// Removes an attribute and gives its value, so that whatever is left over can be reported as unknown.
std::string take(Attributes& attributes, const std::string& name, const std::string& otherwise = "");

std::string hashOf(std::string_view bytes);

/// Calls work(0) to work(count - 1), on every core.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace landlord::bake
