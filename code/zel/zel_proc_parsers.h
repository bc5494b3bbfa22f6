// Reply parsers: JSON replies into the host's C result records.
#ifndef ZEL_PROC_PARSERS_H
#define ZEL_PROC_PARSERS_H

#include <string>

#include <boost/property_tree/ptree_fwd.hpp>

#include "zel_wsa.h"

using ZelTree = boost::property_tree::ptree;

class ParserBase {
public:
    virtual ~ParserBase() = default;
    // Reads text as JSON and runs readTree. An absent text reads nothing (0);
    // text that is not JSON, or longer, deeper or denser in values than the
    // reply bounds allow, leaves the result untouched (293001, logged), and so
    // does a failed allocation while the text is read (293002, logged). JSON
    // null reads as an empty value.
    virtual int parse(const char *text, void *result);
    virtual int readTree(const ZelTree &tree, void *result) = 0;
};

// BOM validation reply into a BomValidationResult with room for capacity parts.
// The elements of its lists (parts, possibleParts, matches) are the objects
// they hold; other elements (numbers, texts, literals, arrays with all they
// hold) are read as nothing, and one warning gives how many.
class PartValidationTree : public ParserBase {
public:
    explicit PartValidationTree(int capacity) : mCapacity(capacity) {}
    int parse(const char *text, void *result) override;
    int readTree(const ZelTree &tree, void *result) override;

private:
    int mCapacity;
};

// CPN reply (array of {cpn, mcode, mpn}) into a CpnResult, growing its rows.
// Each object of the array makes a row; other elements make none, as in the
// lists of the BOM reply.
class CpnBasedTree : public ParserBase {
public:
    int parse(const char *text, void *result) override;
    int readTree(const ZelTree &tree, void *result) override;
};

// Flag: 1 when the whole reply is "True" in any case.
class BooleanResponse : public ParserBase {
public:
    int parse(const char *text, void *result) override;
    int readTree(const ZelTree &, void *) override { return 0; }
};

// A new copy of the reply text into a char**.
class StringResponse : public ParserBase {
public:
    int parse(const char *text, void *result) override;
    int readTree(const ZelTree &, void *) override { return 0; }
};

// Number readers of the walks: leading part, locale independent, no overflow.
int zel_proc_read_int(const std::string &text);
double zel_proc_read_double(const std::string &text);

// Copies value into a field of size bytes (terminator included); a longer
// value is logged and cut on a whole UTF-8 character.
void zel_proc_store_text(char *field, std::size_t size, const std::string &value,
                         const char *condition);

// The BOM walk of a tree built without the reply's shape: an element with
// members, or an empty one, counts as an object.
int zel_proc_walk_bom(const ZelTree &node, BomValidationResult *result, int capacity);
int zel_proc_walk_cpn(const ZelTree &node, CpnResult *result);

#endif
