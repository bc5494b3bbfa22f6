// Helpers of the REST client tests.
#pragma once

#include <string>

#include "zel_kdr_record.h"

// Sets (value non-null) or removes an environment variable.
void rest_set_env(const char *name, const char *value);

// Captured log text since the last clear (capture is on from the first call).
std::string rest_log();
void rest_clear_log();

// A PartRecord with the given texts; numbers zero.
PartRecord rest_part(const char *mpn, const char *manufacturer, const char *kdr_mcode = "",
                     const char *cpn = "", const char *cad_package = "");

// A zero-filled record of the type.
KdrRequestRecord rest_record(int type);

// Sets a record's common strings as the fill would, with url (may be null).
// The strings point at static texts: no release needed.
void rest_common_strings(KdrRequestRecord &rec, const char *url);

// Copies text into a fixed field.
template <std::size_t N>
void rest_copy(char (&field)[N], const std::string &text)
{
    std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    text.copy(field, n);
    field[n] = '\0';
}

// Switches LC_NUMERIC to a comma-decimal locale (built with localedef into a
// scratch directory when none is installed); false when that is impossible.
bool rest_use_comma_locale();
void rest_restore_locale();
