// Stand-in host application: loads the library, runs exported functions by
// sub-command, in the order given, and prints each status and its output.
// The whole command line is read first; it exits with 1 when any command
// failed, 2 when the command line is refused. "--" ends the arguments of the
// command before it (for commands that take a list). "zel_host help" lists
// the commands.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "pfm.h"
#include "zel_host_catalog.h"
#include "zel_host_part_ops.h"
#include "zel_host_parts.h"
#include "zel_wsa.h"

namespace {

using Args = std::vector<std::string>;

// Turns a command line into a list of steps and runs them against the library within one process,
// so state left by one command, such as a connection, is there for the next. main hands the words
// to parse, which looks each command up in the commands() table and gathers its arguments within
// the arity limits given here. Handlers index their arguments relying on those limits, so an arity
// and its handler must change together. Each handler prints its own result and returns a status,
// where anything but 0 counts as a failure.
struct Command {
    int arity_min;
    int arity_max;
    std::function<int(const Args &)> run;
    const char *usage;
};

void print_status(const char *fn, int status) { std::printf("%s: status %d\n", fn, status); }

int cmd_init(const Args &a)
{
    // A dash stands for no path, which allows the second argument without the first: "init -
    // quintar" passes null and 1. Any other second word leaves the flag at 0.
    const char *path = a.size() > 0 && a[0] != "-" ? a[0].c_str() : nullptr;
    char quintar = a.size() > 1 && a[1] == "quintar" ? 1 : 0;
    int st = zel__wsa_init(path, quintar);
    print_status("zel__wsa_init", st);
    return st;
}

int cmd_connect(const Args &)
{
    // Zero-filled, so the buffer already holds a terminated string before the library writes to
    // it.
    std::vector<char> host(4096, '\0');
    int st = zel__wsa_connect(host.data());
    print_status("zel__wsa_connect", st);
    if (st == 0)
        std::printf("  host: %s\n", host.data());
    return st;
}

int cmd_flags(const Args &)
{
    std::printf("offline: %d\ndirect connection: %d\n", zel__wsa_kdr_offline(),
                zel__wsa_moxel_connection());
    return 0;
}

int cmd_set_offline(const Args &a)
{
    // Only the exact text "1" turns offline on; any other word, "yes" included, turns it off. a[0]
    // exists because the table demands one argument.
    zel__wsa_set_kdr_offline(a[0] == "1" ? 1 : 0);
    std::printf("zel__wsa_set_kdr_offline: done\n");
    return 0;
}

int cmd_set_flags(const Args &a)
{
    // atoi gives 0 for text that is not a number, so a mistyped flag is passed on as 0 and not
    // refused.
    zel__wsa_set_kdr_flags(static_cast<char>(std::atoi(a[0].c_str())),
                           static_cast<char>(std::atoi(a[1].c_str())),
                           static_cast<char>(std::atoi(a[2].c_str())));
    std::printf("zel__wsa_set_kdr_flags: done\n");
    return 0;
}

int cmd_descriptor(const Args &)
{
    ConnectionDescriptor cd;
    std::memset(&cd, 0, sizeof cd);
    int st = zel__wsa_get_connection_descriptor(&cd);
    print_status("zel__wsa_get_connection_descriptor", st);
    if (st != 0)
        return st;
    // Only whether a password is present is printed, judged by its first character, so the output
    // can be kept in logs without the password itself.
    std::printf("  user_id: %s\n  password: %s\n", cd.user_id,
                cd.password[0] ? "(set, not shown)" : "(empty)");
    // The values point into cd and are valid only while it lives. A text field added to the
    // descriptor needs a row here to be printed; timeout is an int and is printed on its own
    // below.
    const struct {
        const char *name;
        const char *value;
    } fields[] = {
        {"cc_init_url", cd.cc_init_url},
        {"parts_bystatus_url", cd.parts_bystatus_url},
        {"packages_byname_url", cd.packages_byname_url},
        {"remote_parts_search_url", cd.remote_parts_search_url},
        {"parts_search_names_url", cd.parts_search_names_url},
        {"packages_search_names_url", cd.packages_search_names_url},
        {"parts_validation_url", cd.parts_validation_url},
        {"cc_link_url", cd.cc_link_url},
        {"cc_registered_url", cd.cc_registered_url},
        {"parts_as_xml_url", cd.parts_as_xml_url},
        {"bom_validation_url", cd.bom_validation_url},
        {"cpn_validation_url", cd.cpn_validation_url},
        {"cpns_inuse_url", cd.cpns_inuse_url},
        {"manufacturer_aliases_url", cd.manufacturer_aliases_url},
        {"temporary_by_part_url", cd.temporary_by_part_url},
        {"temporary_by_package_url", cd.temporary_by_package_url},
        {"version", cd.version},
        {"kdr_version", cd.kdr_version},
        {"transportVersion", cd.transportVersion},
        {"time_stamp", cd.time_stamp},
    };
    for (const auto &f : fields)
        std::printf("  %s: %s\n", f.name, f.value);
    std::printf("  timeout: %d ms\n", cd.timeout);
    return 0;
}

int cmd_raw(const Args &)
{
    void *data = nullptr;
    int len = 0;
    int st = zel__wsa_get_raw_data(&data, &len);
    print_status("zel__wsa_get_raw_data", st);
    if (st == 0)
        std::printf("  length: %d\n", len);
    // Released after a failed call too, so the free must stay outside the status check.
    pfm__mem_free(data, 1, __FILE__, __LINE__);
    return st;
}

int cmd_version(const Args &)
{
    char *text = nullptr;
    int st = zel__wsa_get_version(&text);
    print_status("zel__wsa_get_version", st);
    // Passing null to %s is undefined, so a missing text is replaced before printing.
    if (st == 0)
        std::printf("  version: %s\n", text ? text : "(none)");
    pfm__mem_free(text, 1, __FILE__, __LINE__);
    return st;
}

int cmd_version_info(const Args &)
{
    std::vector<char> info(ZEL_KDR_VERSION_INFO_SIZE, '\0');
    int st = zel__wsa_get_kdr_version_info(info.data());
    print_status("zel__wsa_get_kdr_version_info", st);
    if (st == 0)
        std::printf("  info: %s\n", info.data());
    return st;
}

int cmd_status(const Args &)
{
    int connected = 0;
    char text[512];
    // The length passed is one less than the array, which keeps the last byte out of the library's
    // reach. The array is not initialised, so text is read only when the status is 0.
    int st = zel__wsa_connection_status(&connected, text, sizeof text - 1);
    print_status("zel__wsa_connection_status", st);
    if (st == 0)
        std::printf("  connected: %d\n  status: %s\n", connected, text);
    return st;
}

int cmd_single_step(const Args &)
{
    char supported = 0;
    int st = zel__wsa_single_step_validation_supported(&supported);
    print_status("zel__wsa_single_step_validation_supported", st);
    if (st == 0)
        std::printf("  supported: %d\n", supported);
    return st;
}

int cmd_close(const Args &)
{
    int st = zel__wsa_close();
    print_status("zel__wsa_close", st);
    return st;
}

// Built on the first call and shared afterwards. Callers keep pointers to its entries, which stay
// valid because the map is const and lives until the program ends. Being a sorted map, it also
// gives the usage list its alphabetical order.
const std::map<std::string, Command> &commands()
{
    // Each row holds the fewest and most arguments, the handler and the usage text. With {0, 2},
    // init is accepted with no, one or two words; a minimum of 0 on a list command means that
    // parse lets an empty list through to the handler.
    static const std::map<std::string, Command> table = {
        {"init", {0, 2, cmd_init, "init [REPORT_PATH|-] [quintar]"}},
        {"connect", {0, 0, cmd_connect, "connect"}},
        {"flags", {0, 0, cmd_flags, "flags"}},
        {"set-offline", {1, 1, cmd_set_offline, "set-offline 0|1"}},
        {"set-flags", {3, 3, cmd_set_flags, "set-flags CONNECTED HANDSHAKE OFFLINE"}},
        {"descriptor", {0, 0, cmd_descriptor, "descriptor"}},
        {"raw", {0, 0, cmd_raw, "raw"}},
        {"version", {0, 0, cmd_version, "version"}},
        {"version-info", {0, 0, cmd_version_info, "version-info"}},
        {"status", {0, 0, cmd_status, "status"}},
        {"single-step", {0, 0, cmd_single_step, "single-step"}},
        {"close", {0, 0, cmd_close, "close"}},
        {"check-part", {0, 100, zel_host::cmd_check_part,
                        "check-part [option=N] [retry=N] [flags=XY] MCODE:MPN ..."}},
        {"part-geometry", {0, 100, zel_host::cmd_part_geometry,
                           "part-geometry [option=N] [retry=N] [flags=XY] MCODE:MPN ..."}},
        {"part-geometry-report",
         {0, 100, zel_host::cmd_part_geometry_report,
          "part-geometry-report [option=N] [retry=N] [flags=XY] MCODE:MPN ..."}},
        {"find-part", {0, 100, zel_host::cmd_find_part,
                       "find-part CATEGORY:NAME:PREDICATE:VALUE[:VALUE2] ..."}},
        {"find-package", {0, 100, zel_host::cmd_find_package,
                          "find-package CATEGORY:NAME:PREDICATE:VALUE[:VALUE2] ..."}},
        {"package-by-name", {1, 1, zel_host::cmd_package_by_name, "package-by-name NAME[,NAME...]"}},
        {"pkg-geometry", {0, 100, zel_host::cmd_pkg_geometry, "pkg-geometry NAME ..."}},
        {"package-metadata", {0, 0, zel_host::cmd_package_metadata, "package-metadata"}},
        {"part-metadata", {0, 0, zel_host::cmd_part_metadata, "part-metadata"}},
        {"search-part", {3, 3, zel_host::cmd_search_part, "search-part MCODE MPN MAX"}},
        {"search-part-filters",
         {3, 100, zel_host::cmd_search_part_filters,
          "search-part-filters MCODE MPN MAX [CATEGORY:NAME:PREDICATE:VALUE[:VALUE2] ...]"}},
        {"add-temp-part", {3, 3, zel_host::cmd_add_temp_part, "add-temp-part MCODE MPN PACKAGE"}},
        {"extend-add-temp-part",
         {4, 4, zel_host::cmd_extend_add_temp_part,
          "extend-add-temp-part MCODE_LOCAL MPN_LOCAL MCODE_REMOTE MPN_REMOTE"}},
        {"manufacturers", {0, 0, zel_host::cmd_manufacturers, "manufacturers"}},
        {"aliases", {0, 1, zel_host::cmd_aliases, "aliases [CUSTOMER|-]"}},
        {"add-aliases", {2, 100, zel_host::cmd_add_aliases, "add-aliases CUSTOMER|- NAME=CODE ..."}},
        {"update-aliases",
         {2, 100, zel_host::cmd_update_aliases, "update-aliases CUSTOMER|- NAME=CODE ..."}},
        {"remove-aliases",
         {2, 100, zel_host::cmd_remove_aliases, "remove-aliases CUSTOMER|- NAME=CODE ..."}},
        {"check-aliases",
         {2, 100, zel_host::cmd_check_aliases, "check-aliases CUSTOMER|- NAME=CODE ..."}},
        {"upload-aliases", {1, 1, zel_host::cmd_upload_aliases, "upload-aliases PARTS.csv"}},
        {"bom", {1, 1, zel_host::cmd_bom, "bom PARTS.csv"}},
        {"content-creation", {1, 1, zel_host::cmd_content_creation, "content-creation PARTS.csv"}},
        {"cpn", {1, 100, zel_host::cmd_cpn, "cpn CPN ..."}},
        {"cpn-inuse", {0, 0, zel_host::cmd_cpn_inuse, "cpn-inuse"}},
        {"temp-by-part",
         {4, 4, zel_host::cmd_temp_by_part, "temp-by-part MCODE MPN MCODE_EXISTING MPN_EXISTING"}},
        {"temp-by-package",
         {3, 3, zel_host::cmd_temp_by_package, "temp-by-package MCODE MPN PACKAGE"}},
        {"credit-link", {0, 0, zel_host::cmd_credit_link, "credit-link"}},
        {"credentials", {0, 0, zel_host::cmd_credentials, "credentials"}},
        {"to-utf8", {1, 2, zel_host::cmd_to_utf8, "to-utf8 TEXT [LENGTH]"}},
    };
    return table;
}

// Keeps a mistyped command from being swallowed by a list: "cpn A1 verson" asks for two CPNs,
// while "cpn A1 -- verson" is refused because verson is looked up as a command.
const char kEndOfArguments[] = "--";

// Goes to stderr unless told otherwise, so a refused command line leaves stdout empty; main passes
// stdout when help was asked for.
void usage(FILE *out = stderr)
{
    std::fprintf(out, "usage: zel_host COMMAND [ARGS] [COMMAND [ARGS]] ...\n"
                      "Runs the commands in order and exits with 1 when any of them failed.\n"
                      "commands:\n");
    for (const auto &c : commands())
        std::fprintf(out, "  %s\n", c.second.usage);
    std::fprintf(out, "  help\n  %s (ends the arguments of the command before it)\n",
                 kEndOfArguments);
}

// The command pointer is borrowed from the static table, while the arguments are copies that no
// longer depend on the word list.
struct Step {
    const Command *command;
    Args args;
};

// Reads the whole command line before anything runs: an unknown command or
// missing arguments refuse it all. Returns false after printing the reason.
bool parse(const std::vector<std::string> &words, std::vector<Step> &steps)
{
    const auto &table = commands();
    for (size_t i = 0; i < words.size();) {
        // At the top of each round the word must be a command name. A separator that follows no
        // command, or a second one in a row, is therefore refused as unknown.
        auto it = table.find(words[i]);
        if (it == table.end()) {
            std::fprintf(stderr, "unknown command: %s\n", words[i].c_str());
            usage();
            return false;
        }
        Step step{&it->second, {}};
        size_t j = i + 1;
        // Arguments end at the last word, a separator, a known command name or the maximum,
        // whichever comes first. "init - quintar connect" stops at two arguments and leaves
        // connect for the next round. A word equal to a command name can never be an argument, so
        // "cpn status" leaves cpn with none and is refused.
        while (j < words.size() && words[j] != kEndOfArguments && table.count(words[j]) == 0 &&
               static_cast<int>(step.args.size()) < it->second.arity_max)
            step.args.push_back(words[j++]);
        if (static_cast<int>(step.args.size()) < it->second.arity_min) {
            std::fprintf(stderr, "usage: %s\n", it->second.usage);
            return false;
        }
        // Skips one separator, also after a command that takes no arguments. j is at least i + 1
        // by now, so the outer loop moves forward each round.
        if (j < words.size() && words[j] == kEndOfArguments)
            ++j;
        steps.push_back(std::move(step));
        i = j;
    }
    return true;
}
}  // namespace

int main(int argc, char **argv)
{
    // Qt expects its application object before event-driven classes are used, so it is created
    // before any command runs and outlives them all. It may also remove options it recognises from
    // argc and argv, which is why the words are copied afterwards.
    QCoreApplication app(argc, argv);
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        usage();
        return 2;
    }
    // Help is recognised only as the sole word. It is not in the table, so "help connect" goes to
    // parse and is refused as an unknown command.
    if (words.size() == 1 && (words[0] == "help" || words[0] == "--help" || words[0] == "-h")) {
        usage(stdout);
        return 0;
    }
    std::vector<Step> steps;
    if (!parse(words, steps))
        return 2;
    // A failure does not stop the run, so a close at the end is still reached. If init fails and
    // connect and close succeed, the summary says 1 of 3 and the exit code is 1. A handler that
    // returns 2 for bad arguments counts the same way.
    int failed = 0;
    for (const Step &step : steps)
        if (step.command->run(step.args) != 0)
            ++failed;
    // stdout may be buffered, so it is flushed first to keep the summary after the results when
    // both streams go to the same place.
    std::fflush(stdout);
    if (failed > 0)
        std::fprintf(stderr, "zel_host: %d of %d commands failed\n", failed,
                     static_cast<int>(steps.size()));
    return failed == 0 ? 0 : 1;
}
