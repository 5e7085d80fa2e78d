/*
 * Fills in the braces of a text. substitute() finds each pair and hands its content to valueOf(),
 * which returns a parameter's text if the content is a name in the Scope, and otherwise has a
 * Calculator parse and evaluate it in one pass. Results are put back as text, so an inner brace
 * can form part of an outer expression.
 */
#include "bake/pictures/Expression.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "bake/Support.h"

namespace landlord::bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// The same value in [0, 1) for the same seed: it scatters confetti alike in every bake.
double scatter(double seed) {
  const double spread = std::sin(seed * 12.9898 + 1) * 43758.5453;
  // floor() goes downwards, so negative values land in the range too: -3.25 + 4 = 0.75.
  return spread - std::floor(spread);
}

/// Recursive descent over comparisons, sums, products, signs, brackets and calls.
class Calculator {
 public:
  Calculator(std::string_view text, const Scope& scope, std::string_view where)
      : _whole(text), _rest(text), _scope(scope), _where(where) {}

  double evaluate() {
    const double value = comparison();
    // Leftover text, as in "2 3", and results such as that of 1/0 end here.
    if (!_rest.empty() || !std::isfinite(value)) reject("cannot be worked out");
    return value;
  }

 private:
  [[noreturn]] void reject(std::string_view why) const {
    fail(_where, fmt::format("{{{}}} {}", _whole, why));
  }

  // Blanks are dropped even if `c` does not follow. factor() relies on this before it reads a
  // word, and evaluate() for blanks at the end.
  bool take(char c) {
    while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    if (!_rest.starts_with(c)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  double comparison() {
    const double left = sum();
    // One comparison at most: "1<2<3" leaves "<3" over and is rejected, unless brackets are used.
    if (take('<')) return left < sum() ? 1 : 0;
    if (take('>')) return left > sum() ? 1 : 0;
    return left;
  }

  double sum() {
    // The loop groups from the left, so 10-3-2 is 5.
    for (double value = product();;) {
      if (take('+'))
        value += product();
      else if (take('-'))
        value -= product();
      else
        return value;
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take('*'))
        value *= factor();
      else if (take('/'))
        value /= factor();
      else if (take('%'))
        value = std::fmod(value, factor());
      else
        return value;
    }
  }

  double factor() {
    if (take('-')) return -factor();
    std::size_t length = 0;
    while (length < _rest.size() && (std::isalnum(static_cast<unsigned char>(_rest[length])) ||
                                     _rest[length] == '.' || _rest[length] == '_'))
      ++length;
    const std::string_view word = _rest.substr(0, length);
    _rest.remove_prefix(length);
    // A word before a bracket is a function, even if a parameter has the same name; no word at all
    // means plain brackets.
    if (take('(')) return call(word);
    if (const std::string* value = _scope.find(word)) return toNumber(*value, _where);
    if (word.empty() || std::isalpha(static_cast<unsigned char>(word[0])))
      reject(fmt::format("has no '{}'", word));
    return toNumber(word, _where);
  }

  double call(std::string_view function) {
    const double a = comparison();
    // A missing second argument repeats the first, so min(a) is a. Functions of one argument
    // ignore the second.
    const double b = take(',') ? comparison() : a;
    if (!take(')')) reject("lacks a bracket");
    if (function.empty()) return a;
    if (function == "min") return std::min(a, b);
    if (function == "max") return std::max(a, b);
    if (function == "abs") return std::abs(a);
    if (function == "floor") return std::floor(a);
    if (function == "sin") return std::sin(a * kRadiansPerDegree);
    if (function == "cos") return std::cos(a * kRadiansPerDegree);
    if (function == "rand") return scatter(a);
    reject("calls an unknown function");
  }

  std::string_view _whole, _rest;
  const Scope& _scope;
  std::string_view _where;
};

std::string valueOf(std::string_view expression, const Scope& scope, std::string_view where) {
  // Looked up whole and returned untouched, so a parameter may hold a colour or other text, and
  // its name may have a hyphen, which the Calculator would read as a minus.
  if (const std::string* text = scope.find(expression)) return *text;
  constexpr double kSteps = 1000;
  // Adding zero turns -0 into 0.
  return fmt::format("{}",
                     std::round(Calculator(expression, scope, where).evaluate() * kSteps) / kSteps + 0.0);
}

}  // namespace

const std::string* Scope::find(std::string_view name) const {
  // An inner name hides the same name further out.
  if (const auto found = values.find(name); found != values.end()) return &found->second;
  return outer ? outer->find(name) : nullptr;
}

std::string substitute(std::string_view text, const Scope& scope, std::string_view where) {
  std::string result;
  // Where in `result` each open brace began; the braces themselves are not copied. With n = 2,
  // "a{b{n}}" first becomes "ab2", and then "b2" is looked up from position 1.
  std::vector<std::size_t> opened;
  for (const char c : text) {
    if (c == '{') {
      opened.push_back(result.size());
    } else if (c == '}' && !opened.empty()) {
      result.replace(opened.back(), std::string::npos, valueOf(result.substr(opened.back()), scope, where));
      opened.pop_back();
    } else {
      // This includes a closing brace that has no opening one.
      result += c;
    }
  }
  if (!opened.empty()) fail(where, "a brace is not closed");
  return result;
}

}  // namespace landlord::bake
