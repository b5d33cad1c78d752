// Entries that name a line of another table by its number: the joints of a slab data set are named
// by JONO1 to JONO4 of each slab, the slabs by LS of each loaded area. When such a line moves (a
// line inserted or deleted before it), its number changes, and so must every entry naming it; a
// line that an entry names cannot be deleted, or that entry would be left naming another line.
#pragma once

#include <string>
#include <vector>

#include "grids/line_index.h"
#include "grids/table_entries.h"

namespace pave {

struct LineName {
  EntryRef ref;          // the entry, its indexes fixed
  std::string item;      // as the messages name it: "JONO2 of slab 1"
  std::string table;     // the table where it is changed
};

// The entries in use that name a line of `index` by its number (none for an index no entry names).
std::vector<LineName> NamesOf(LineIndex index, const TableContext& context);

// Every entry that may name a line of `index` (indexes left open), for the entries a table stores.
std::vector<EntryRef> NamingEntries(LineIndex index);

// What a line of `index` is called in messages ("Joint", "Slab").
std::string LineCalled(LineIndex index);

// The whole number an entry holds, or 0.
int NamedNumber(const Value& v);

// A count held by `ref`: its whole number, at most `bound`; 0 for a number that is negative or not
// whole, or for no number.
int CountIn(const TableContext& context, const EntryRef& ref, int bound);

}  // namespace pave
