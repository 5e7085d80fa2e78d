/*
 * Maps a field and an index to one settings key, which setters and getters build alike. Neither
 * the list's length nor the index is checked or stored here.
 */
#include "core/store/IndexedKeys.h"

#include "engine/Log.h"
#include "engine/Settings.h"

namespace landlord {

// The format is part of the stored data: if it changed, values saved earlier would no longer be
// found.
std::string formatkeybyindex(std::string_view name, int index) {
  return fmt::format("{}_{}", name, index);
}

void setIntValueByKeyAndIndex(std::string_view name, int index, int value) {
  Settings::setInt(formatkeybyindex(name, index), value);
}

int getIntValueByKeyAndIndex(std::string_view name, int index, int defaultValue) {
  return Settings::getInt(formatkeybyindex(name, index), defaultValue);
}

void setStrValueByKeyAndIndex(std::string_view name, int index, const std::string& value) {
  Settings::setText(formatkeybyindex(name, index), value);
}

std::string getstrValueByKeyAndIndex(std::string_view name, int index, const std::string& defaultValue) {
  const std::string key = formatkeybyindex(name, index);
  Log::debug("getstrValueByKeyAndIndex KEY = {}, defaultvalue = {} ", key, defaultValue);
  return Settings::getText(key, defaultValue);
}

}  // namespace landlord
