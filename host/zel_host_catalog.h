// Host sub-commands of the manufacturer, alias, BOM, CPN, temporary-part,
// content-creation and text exports.
#pragma once

#include <string>
#include <vector>

#include "zel_wsa.h"

namespace zel_host {
using Args = std::vector<std::string>;

int cmd_manufacturers(const Args &a);
// [CUSTOMER|-]
int cmd_aliases(const Args &a);
// CUSTOMER|- NAME=CODE ...
int cmd_add_aliases(const Args &a);
int cmd_update_aliases(const Args &a);
int cmd_remove_aliases(const Args &a);
int cmd_check_aliases(const Args &a);
// CSV files whose header row names PartRecord fields
int cmd_upload_aliases(const Args &a);
int cmd_bom(const Args &a);
int cmd_content_creation(const Args &a);
// CPN ...
int cmd_cpn(const Args &a);
int cmd_cpn_inuse(const Args &a);
// MCODE MPN MCODE_EXISTING MPN_EXISTING
int cmd_temp_by_part(const Args &a);
// MCODE MPN PACKAGE
int cmd_temp_by_package(const Args &a);
int cmd_credit_link(const Args &a);
int cmd_credentials(const Args &a);
// TEXT [LENGTH]
int cmd_to_utf8(const Args &a);

// Reads a part list from a CSV file: the header row names the PartRecord
// fields (cpn, manufacturer, mpn, kdrMcode, cadPackage, bodyX, bodyY, pitch,
// leadCount, bodyXLowerTol, bodyXUpperTol, bodyYLowerTol, bodyYUpperTol,
// pitchTol), in any order; unknown columns are refused. false with a message
// on stderr.
bool read_part_csv(const std::string &path, std::vector<PartRecord> &parts);
}  // namespace zel_host
