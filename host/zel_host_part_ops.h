// Host sub-commands of the package, part metadata, extended search and
// temporary part exports.
#pragma once

#include <string>
#include <vector>

namespace zel_host {
using Args = std::vector<std::string>;

int cmd_package_by_name(const Args &a);       // NAMES (one text, "," between names)
int cmd_pkg_geometry(const Args &a);          // NAME ...
int cmd_package_metadata(const Args &a);
int cmd_part_metadata(const Args &a);
int cmd_search_part(const Args &a);           // MCODE MPN MAX
int cmd_search_part_filters(const Args &a);   // MCODE MPN MAX FILTER ...
int cmd_add_temp_part(const Args &a);         // MCODE MPN PACKAGE
int cmd_extend_add_temp_part(const Args &a);  // MCODE_LOCAL MPN_LOCAL MCODE_REMOTE MPN_REMOTE
}  // namespace zel_host
