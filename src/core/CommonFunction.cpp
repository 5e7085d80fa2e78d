/*
 * Stateless conversions between the numbers in records or messages and the names, digits and texts
 * that the screens show. Out-of-range input mostly falls back to a usable value, such as the first
 * head or emoticon, so callers can build a picture name from the result without checking it.
 */
#include "core/CommonFunction.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/UserManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "rules/Card.h"

namespace landlord::CommonFunction {
namespace {

constexpr int kHeadCount = kLastHeadId - kFirstHeadId + 1;
/// There are pictures for this many emoticons; a chat text that names another shows the first.
constexpr int kLastEmoticon = 70;

std::string formatLocalTime(const char* format) {
  const std::tm now = Clock::localTime();
  std::array<char, 80> text{};
  // strftime gives 0 when the text does not fit its 80 characters, and the result is then empty.
  return {text.data(), std::strftime(text.data(), text.size(), format, &now)};
}

double haversine(double angle) {
  return std::pow(std::sin(angle / 2), 2);
}

}  // namespace

int GetNetIcoByte(int index) {
  return index >= 1 && index <= kHeadCount ? index : 1;
}

// Index 1 gives 1047 and index 4 gives 1050; an index outside that range counts as 1.
uint16_t GetNetIcoIdByIco(int index) {
  return static_cast<uint16_t>(kFirstHeadId + GetNetIcoByte(index) - 1);
}

int getPhoneHeadIndex(int headId) {
  const bool known = headId >= kFirstHeadId && headId <= kLastHeadId;
  // An unknown id is spread over the heads by its low two bits: 1051 & 3 is 3, so head 4. The mask
  // works only while the number of heads is a power of two.
  return (known ? headId - kFirstHeadId : headId & (kHeadCount - 1)) + 1;
}

bool IsMan(int chair) {
  const NetUser* user = UserManager::getUserManager()->getUserByLogicChair(chair);
  if (!user) Log::info("取不到用户对象，在GlobalData::IsMan里");
  // The odd heads, 1 and 3, are the men's.
  return user && getPhoneHeadIndex(user->getHeadID()) % 2 == 1;
}

std::string GetIcoSImageByByte(int index) {
  return fmt::format("head{}.png", index);
}

std::string GetExpressionImageByByte(int number) {
  return fmt::format("e{}.png", number);
}

std::string GetExpressionImageByByte(std::string_view text) {
  const int number = leadingNumber(text);
  return GetExpressionImageByByte(number >= 1 && number <= kLastEmoticon ? number : 1);
}

int changeCardIndex(int value) {
  // Relies on the values from three to king being consecutive. Values other than these, the ace
  // and the two pass through unchanged.
  if (value >= kThree && value <= kKing) return value - kThree + 3;
  if (value == kAce) return 1;
  return value == kTwo ? 2 : value;
}

int changeCardIndex(const SSlandlordCard& card) {
  return changeCardIndex(card.cbValue);
}

std::string getDateStr() {
  return formatLocalTime("%Y-%m-%d %H:%M:%S");
}

std::string getCurTime() {
  return formatLocalTime("%H:%M");
}

int GetCurTimeHour() {
  return Clock::localTime().tm_hour;
}

int GetCurTimeMin() {
  return Clock::localTime().tm_min;
}

int getDigit(int32_t number, int position) {
  if (position <= 0) return 0;
  // For 4725 and position 3 the loop leaves 47, whose last digit is 7. It stops early at zero, so
  // a huge position costs nothing.
  for (; position > 1 && number != 0; --position) number /= 10;
  return number % 10;
}

double radian(double degrees) {
  // Seven decimals, so that every client computes the same distance.
  constexpr double kPi = 3.1415926;  // NOLINT(modernize-use-std-numbers)
  return degrees * kPi / 180;
}

double get_distance(double latitude1, double longitude1, double latitude2, double longitude2) {
  constexpr double kEarthRadiusKm = 6378.137, kMetresPerKm = 1000, kFourDecimals = 10000;
  const double from = radian(latitude1), to = radian(latitude2);
  // The haversine formula; it stays accurate for positions close together, where an arc cosine
  // would lose digits.
  const double chord = haversine(from - to) +
                       std::cos(from) * std::cos(to) * haversine(radian(longitude1) - radian(longitude2));
  // Rounding can push opposite points just outside the sine's range.
  const double angle = 2 * std::asin(std::sqrt(std::clamp(chord, 0.0, 1.0)));
  // Metres times 10000 are rounded to a whole number and divided back, which leaves four decimals.
  return std::round(angle * kEarthRadiusKm * kFourDecimals * kMetresPerKm) / kFourDecimals;
}

}  // namespace landlord::CommonFunction
