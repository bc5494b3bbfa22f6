// Host sub-commands of the part status, part geometry and find exports.
#pragma once

#include <string>
#include <vector>

#include "zel_wsa.h"

namespace zel_host {
using Args = std::vector<std::string>;

// [option=N] [retry=N] [flags=XY] MCODE:MPN ...
int cmd_check_part(const Args &a);
int cmd_part_geometry(const Args &a);
int cmd_part_geometry_report(const Args &a);
// CATEGORY:NAME:PREDICATE:VALUE[:VALUE2] ... (names or numbers)
int cmd_find_part(const Args &a);
int cmd_find_package(const Args &a);
// One filter word CATEGORY:NAME:PREDICATE:VALUE[:VALUE2] into f.
bool parse_filter(const std::string &w, PartFilter &f);
}  // namespace zel_host
