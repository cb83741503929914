#pragma once
// The locale settings the programs read and change: the decimal (and
// thousands) separator of the user's locale. The starting values come from
// the C library's LC_NUMERIC locale of the environment; changes stay inside
// this process (the real system settings are never touched).
//
// The number conversions (vcl/sysutils.h) follow DecimalSeparator(); a
// change of the locale value reaches them when the settings-changed
// broadcast is processed (BroadcastSettingsChange), as the programs expect.
#include <functional>

using LCID = unsigned long;
using LCTYPE = unsigned long;

enum : LCTYPE { LOCALE_SDECIMAL = 0x0E, LOCALE_STHOUSAND = 0x0F };
enum : LCID { LOCALE_SYSTEM_DEFAULT = 0x0800, LOCALE_USER_DEFAULT = 0x0400 };

LCID GetSystemDefaultLCID();
LCID GetUserDefaultLCID();
// Copies the value with its terminating zero into buf (at most len bytes);
// returns the bytes copied with the zero, or 0 when it does not fit or the
// type is unknown. len 0 asks for the size needed.
int GetLocaleInfoA(LCID locale, LCTYPE type, char* buf, int len);
// Sets a one-character separator; returns false for other types or values.
bool SetLocaleInfoA(LCID locale, LCTYPE type, const char* value);

// The settings-changed broadcast: the number conversions take the locale's
// separators, then every listener runs.
void BroadcastSettingsChange();
// A listener for the broadcast (forms may refresh their number texts);
// returns a key for RemoveSettingsListener.
int AddSettingsListener(std::function<void()> listener);
void RemoveSettingsListener(int key);

// Reads the environment's locale again (start-up probe; tests).
void ResetLocaleFromEnvironment();

// Forces a decimal separator for the conversions of one scope (text documents
// are written and read with '.') and puts the previous locale value and
// conversion separator back when the scope ends, exceptions included.
class DecimalSeparatorScope {
public:
  explicit DecimalSeparatorScope(char separator = '.');
  ~DecimalSeparatorScope();
  DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
  DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

private:
  char savedLocale_;
  char savedConversion_;
};
