/*
 * Prepares what the REST tests run on: environment variables, captured log text, zeroed records
 * with fixed strings, and a locale with a decimal comma. Environment, log and locale belong to the
 * whole process, so a change made in one test reaches the next until it is undone.
 * rest_restore_locale relies on the name that rest_use_comma_locale saved.
 */
#include "rest_support.h"

#include <cstdlib>
#include <cstring>

#include "pfm_test.h"

void rest_set_env(const char *name, const char *value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

std::string rest_log()
{
    pfm_test_capture_log(1);
    const char *text = pfm_test_log_text();
    return text ? text : "";
}

void rest_clear_log()
{
    pfm_test_capture_log(1);
    pfm_test_clear_log();
}

PartRecord rest_part(const char *mpn, const char *manufacturer, const char *kdr_mcode,
                     const char *cpn, const char *cad_package)
{
    PartRecord p;
    // The fill has to come before the copies, which set just the text fields.
    std::memset(&p, 0, sizeof p);
    rest_copy(p.mpn, mpn);
    rest_copy(p.manufacturer, manufacturer);
    rest_copy(p.kdrMcode, kdr_mcode);
    rest_copy(p.cpn, cpn);
    rest_copy(p.cadPackage, cad_package);
    return p;
}

KdrRequestRecord rest_record(int type)
{
    KdrRequestRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.type = type;
    return rec;
}

void rest_common_strings(KdrRequestRecord &rec, const char *url)
{
    // These arrays are shared by all records filled here, so a write through one record would show
    // in the others.
    static char s_user[] = "kulva", s_password[] = "secret", s_name[] = "vHMZ",
                s_version[] = "2.0", s_version_kdr[] = "KDR-7", s_transport[] = "5.2.0",
                s_stamp[] = "c3RhbXA=", s_format[] = "xml", s_username[] = "alice";
    // The record borrows url, so the text must outlive it.
    rec.url = const_cast<char *>(url);
    rec.user_id = s_user;
    rec.password = s_password;
    rec.name = s_name;
    rec.version = s_version;
    rec.version_kdr = s_version_kdr;
    rec.transport_version = s_transport;
    rec.time_stamp = s_stamp;
    rec.format = s_format;
    rec.userName = s_username;
}

#include <clocale>
#include <filesystem>

namespace {
std::string g_saved_locale;
std::string g_locale_dir;

bool try_comma_locale()
{
    // An accepted name is not enough; the decimal point itself is checked.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',')
            return true;
    return false;
}
}  // namespace

bool rest_use_comma_locale()
{
    // A null name only queries. The result is copied because a later setlocale may overwrite it.
    const char *now = std::setlocale(LC_NUMERIC, nullptr);
    g_saved_locale = now ? now : "C";
    if (try_comma_locale())
        return true;
    // The directory name is kept, so the build is tried once per process; a locale left by an
    // earlier run is reused.
    if (g_locale_dir.empty()) {
        std::error_code ec;
        g_locale_dir = (std::filesystem::temp_directory_path(ec) / "zel_rest_locale").string();
        std::filesystem::create_directories(g_locale_dir, ec);
        const std::string cmd = "localedef -i de_DE -f UTF-8 " + g_locale_dir +
                                "/de_DE.UTF-8 >/dev/null 2>&1";
        if (!std::filesystem::exists(g_locale_dir + "/de_DE.UTF-8/LC_NUMERIC", ec) &&
            std::system(cmd.c_str()) != 0)
            return false;
    }
    // glibc searches LOCPATH, so it must be set before the second try.
    setenv("LOCPATH", g_locale_dir.c_str(), 1);
    return try_comma_locale();
}

void rest_restore_locale()
{
    std::setlocale(LC_NUMERIC, g_saved_locale.empty() ? "C" : g_saved_locale.c_str());
}
