/*
 * Holds one process-wide pair of separators, seeded from the environment on first use, behind the
 * locale getters and setters. SetLocaleInfoA changes only that pair; the conversions keep
 * separators of their own until BroadcastSettingsChange copies the pair over and then runs the
 * listeners. ResetLocaleFromEnvironment and DecimalSeparatorScope write both sides at once and run
 * no listener.
 */
#include "platform/win/locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <map>

#include "platform/vcl/sysutils.h"

namespace {

struct LocaleValues {
  char decimal = '.';
  char thousand = ',';
};

// One printable ASCII character, else the fallback.
char single_char(const char* s, char fallback) {
  if (s && s[0] && !s[1] && static_cast<unsigned char>(s[0]) > ' ' && static_cast<unsigned char>(s[0]) < 0x7F)
    return s[0];
  return fallback;
}

LocaleValues read_environment() {
  LocaleValues v;
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return v;  // unknown locale name: C conventions
  v.decimal = single_char(nl_langinfo_l(RADIXCHAR, loc), '.');
  // The fallback depends on the decimal just read, so that must come first: with ',' as decimal
  // and a multi-byte or missing thousands separator the result is '.', not a second ','.
  v.thousand = single_char(nl_langinfo_l(THOUSEP, loc), v.decimal == ',' ? '.' : ',');
  freelocale(loc);
  return v;
}

LocaleValues& values() {
  static LocaleValues v = read_environment();
  return v;
}

std::map<int, std::function<void()>>& listeners() {
  static std::map<int, std::function<void()>> l;
  return l;
}

int g_next_listener = 1;

}  // namespace

// The conversions start with the environment's separators (see sysutils.cpp).
char EnvironmentDecimalSeparator() { return values().decimal; }
char EnvironmentThousandSeparator() { return values().thousand; }

LCID GetSystemDefaultLCID() { return LOCALE_SYSTEM_DEFAULT; }
LCID GetUserDefaultLCID() { return LOCALE_USER_DEFAULT; }

int GetLocaleInfoA(LCID, LCTYPE type, char* buf, int len) {
  char c;
  if (type == LOCALE_SDECIMAL) c = values().decimal;
  else if (type == LOCALE_STHOUSAND) c = values().thousand;
  else return 0;
  // Answered before buf is checked, so a size query may pass a null buffer; 2 counts the character
  // and its zero.
  if (len == 0) return 2;
  if (!buf || len < 2) return 0;
  buf[0] = c;
  buf[1] = '\0';
  return 2;
}

bool SetLocaleInfoA(LCID, LCTYPE type, const char* value) {
  if (!value || !value[0] || value[1]) return false;
  if (type == LOCALE_SDECIMAL) values().decimal = value[0];
  else if (type == LOCALE_STHOUSAND) values().thousand = value[0];
  else return false;
  return true;
}

void BroadcastSettingsChange() {
  SetDecimalSeparator(values().decimal);
  SetThousandSeparator(values().thousand);
  // A listener may remove itself while it runs.
  auto copy = listeners();
  // Runs in key order. Because the copy is walked, a listener removed by an earlier one still runs
  // this time, and one added meanwhile waits for the next broadcast.
  for (auto& [key, fn] : copy)
    if (fn) fn();
}

int AddSettingsListener(std::function<void()> listener) {
  int key = g_next_listener++;
  listeners()[key] = std::move(listener);
  return key;
}

void RemoveSettingsListener(int key) { listeners().erase(key); }

void ResetLocaleFromEnvironment() {
  values() = read_environment();
  SetDecimalSeparator(values().decimal);
  SetThousandSeparator(values().thousand);
}

// The two values are saved apart because they can differ while a SetLocaleInfoA change awaits its
// broadcast.
DecimalSeparatorScope::DecimalSeparatorScope(char separator)
    : savedLocale_(values().decimal), savedConversion_(DecimalSeparator()) {
  values().decimal = separator;
  SetDecimalSeparator(separator);
}

DecimalSeparatorScope::~DecimalSeparatorScope() {
  values().decimal = savedLocale_;
  SetDecimalSeparator(savedConversion_);
}
