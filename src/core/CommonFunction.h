// The helpers that nearly every screen uses: the canvas, host calls, texts and seats from the headers below,
// and here heads, emoticons, times and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Canvas.h"
#include "core/Seats.h"
#include "core/host/HostCalls.h"
#include "core/util/Text.h"

namespace landlord {

struct SSlandlordCard;

/// The four heads have these ids in records, and the indexes 1 to 4 in picture names.
inline constexpr uint16_t kFirstHeadId = 1047, kLastHeadId = 1050;

namespace CommonFunction {

/// A head index as it is; anything else gives 1.
int GetNetIcoByte(int index);
/// The head id of a head index.
uint16_t GetNetIcoIdByIco(int index);
/// The head index, 1 to 4, of any id.
int getPhoneHeadIndex(int headId);
/// Whether the player on a chair has a man's head; false for an empty chair.
bool IsMan(int chair);

/// The frame name of a head index's still picture.
std::string GetIcoSImageByByte(int index);
/// The frame name of an emoticon.
std::string GetExpressionImageByByte(int number);
/// The same from a chat text; the first emoticon unless the text starts with a number from 1 to 70.
std::string GetExpressionImageByByte(std::string_view text);

/// The number on a card's face (ace 1, two 2, three 3 to king 13, jokers 14 and 15), which names its voice.
int changeCardIndex(int value);
int changeCardIndex(const SSlandlordCard& card);

/// The local time as "2024-03-09 09:05:00".
std::string getDateStr();
/// The local time as "09:05".
std::string getCurTime();
int GetCurTimeHour();
int GetCurTimeMin();

/// The decimal digit at `position`, the units being 1; 0 beyond the number's length.
int getDigit(int32_t number, int position);

double radian(double degrees);
/// The great-circle distance in metres, to four decimals, between two positions in degrees.
double get_distance(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace CommonFunction
}  // namespace landlord
