/*
 * Gives the baking tool its file access, its small text formats, hashing and parallel work. Errors
 * do not travel back to the caller: what cannot be read, written or parsed goes to fail, which
 * ends the process.
 */
#include "bake/Support.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <sstream>
#include <thread>

namespace landlord::bake {

void fail(std::string_view where, std::string_view what) {
  fmt::print(stderr, "{}: error: {}\n", where, what);
  // _Exit runs no destructors, so it does not wait for worker threads, but it need not flush the
  // streams either; that has to happen first.
  std::fflush(nullptr);
  std::_Exit(1);
}

std::string readFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) fail(file.string(), "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  // The flush belongs to the check, as a full disk may show only when the buffer is written.
  if (!(out << bytes << std::flush)) fail(file.string(), "cannot be written");
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code missing;
  // With the error code, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(extension))
      files.push_back(entry.path());
  }
  // Directories are listed in no fixed order; sorting gives the same sequence on each machine.
  std::ranges::sort(files);
  return files;
}

std::vector<SourceLine> readLines(const fs::path& file) {
  std::vector<SourceLine> lines;
  int number = 0;
  for (const std::string& text : split(readFile(file), '\n')) {
    ++number;
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos || text[start] == '#') continue;
    // The indentation is kept and so separates the joined words: "a b" and "  c" become "a b  c",
    // under the number of the first line. An indented line with nothing before it starts an entry
    // of its own.
    if (start > 0 && !lines.empty())
      lines.back().text += text;
    else
      lines.push_back({fmt::format("{}:{}", file.string(), number), text});
  }
  return lines;
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Gives one part more than there are separators, so empty text yields one empty part.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

std::vector<std::string> words(const SourceLine& line) {
  std::vector<std::string> found;
  bool quoted = false;
  bool inWord = false;
  for (const char c : line.text) {
    const bool blank = !quoted && (c == ' ' || c == '\t' || c == '\r');
    // The word is opened before the quote is dropped, so "" gives an empty word, and name="big
    // box" stays one word, name=big box.
    if (!blank && !inWord) found.emplace_back();
    inWord = !blank;
    if (c == '"')
      quoted = !quoted;
    else if (inWord)
      found.back() += c;
  }
  if (quoted) fail(line.where, "a quote is not closed");
  return found;
}

double toNumber(std::string_view text, std::string_view where) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "1.5x" fails although 1.5 could be read.
  if (error != std::errc() || end != text.data() + text.size())
    fail(where, fmt::format("'{}' is not a number", text));
  return value;
}

std::string take(Attributes& attributes, const std::string& name, const std::string& otherwise) {
  const auto entry = attributes.extract(name);
  // An attribute that is present but empty gives the empty text, not the fallback.
  return entry ? entry.mapped() : otherwise;
}

std::string hashOf(std::string_view bytes) {
  // Another standard library may hash differently; the ledger then matches nothing and all is made
  // again. Sixteen digits can't equal the ledger's "-" mark.
  return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  // Declared before the workers and so destroyed after them: the vector's destructor joins the
  // threads, which still use it. That is also why the function returns only when all the work is
  // done.
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers(
      std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (auto& worker : workers)
    worker = std::jthread([&] {
      // Each index is handed out once, to whichever worker is free, so long and short jobs balance
      // out. An exception that leaves work ends the program.
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
}

}  // namespace landlord::bake
