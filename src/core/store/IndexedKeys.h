// Lists in the stored settings: one key for each field and index, such as "buy_record_time_3".
#pragma once

#include <string>
#include <string_view>

namespace landlord {

std::string formatkeybyindex(std::string_view name, int index);

void setIntValueByKeyAndIndex(std::string_view name, int index, int value);
int getIntValueByKeyAndIndex(std::string_view name, int index, int defaultValue);

void setStrValueByKeyAndIndex(std::string_view name, int index, const std::string& value);
std::string getstrValueByKeyAndIndex(std::string_view name, int index, const std::string& defaultValue);

}  // namespace landlord
