// The checks that run before a slab data file is written.
//
// ErrCheckMessages is the completeness check of data set 1 (what the user forgot to enter).
// AnalysisRefusal then holds every data set of the file against what the slab analysis program
// reads and accepts: the record structure (counts that are whole numbers within their lists, values
// that are numbers where the program reads numbers), the limits it enforces (loaded areas, nodes,
// elements, coordinates, joint nodes, periods and load groups with damage analysis, contact
// cycles) and the node numbers it tests. So every file the editor saves is read by the program
// record for record and passes its input checks.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pave {

// The completeness check of data set 1: the messages to show, in order (none when it passes). The
// first of the ten entry checks ends the check; the three raft checks are made one after another.
std::vector<std::string> ErrCheckMessages();

// The first reason why the file of the data sets held now would not be accepted by the analysis
// program, as a message naming the data set and the item; nothing when it would be.
std::optional<std::string> AnalysisRefusal();

// The refusal of a count `n` of `item` below `lower`, as Save words it ("NNAJ of joint 1 is -1, which
// is less than 0.").
std::string CountBelowRefusal(const std::string& item, double n, int lower);

// The refusal of a liquid foundation that bears nothing (SUBMOD 0 and, of its `nas` additional
// moduli, none above 0), for Save and for the foundation's table alike.
std::string LiquidFoundationRefusal(int nas);

// The entries of one form or table of the slab editor, for the checks of its OK.
enum class SlabEntries {
  General,        // the General form (title, counts, codes)
  Curling,        // the Curling form
  Arrangement,    // the counts of nodes and the joints of the slabs
  XCoordinates,   // the x coordinates of one slab
  YCoordinates,   // the y coordinates of one slab
  SlabLayers,     // the properties of the slab layers
  Joints,         // the Joint table and the dowel bars of its joints
  Areas,          // the numbers of loaded areas, and the loaded areas of one load group
  Raft,           // the numbers of nodal forces and moments of a raft, and those of one kind
  Foundation,     // the foundation's forms and tables
  FoundationLayers,  // the layers of a layered foundation (nothing on another foundation)
  // The auxiliary tables, which hold their own values only: what the table that opened them holds is
  // that table's to refuse, where the user can change it.
  FoundationLayerValues,  // TH, E and PRBF of the layers of a layered foundation
  AddedSubgradeModuli,    // the additional moduli of a liquid foundation (nothing on another foundation)
  DowelCounts,            // the numbers of dowel bars at the nodes of one joint
  Adjustments,    // the adjustment factors of the periods
  DowelBars,      // the elastic properties of the dowel bars
  AddedThicknesses,  // the additional thicknesses of one slab layer
  NodeLists,      // one list of nodes: 1 not in contact, 2 printed, 3 and 4 on the x and y axes of symmetry, 5 with gaps
  Repetitions,    // the load repetitions of one period (given in place of the slab)
  RuptureModuli,  // the moduli of rupture of the slab layers
};

// Why Save would refuse `entries` of data set `s` as the arrays hold them now (`slab` the slab of
// coordinates, the period of repetitions, the load group of loaded areas, the kind of raft loads
// (1 forces, 2 and 3 moments about x and y; 0 the counts alone), the slab layer of additional
// thicknesses, the list of nodes or the joint of dowel counts), in Save's words without the data set and the menu;
// nothing when it would not, or when what it misses is an entry never made (Save names that). A
// form or table runs it after storing its entries: its OK refuses what Save would, by one rule.
std::optional<std::string> SlabEntriesRefusal(SlabEntries entries, int s, int slab = 0);

// A node that a list names twice (a node meant is then missing), for the checks before a save and for
// File Old alike: the problem as the messages word it ("NODSX 5 is node 29, which NODSX 4 names
// already: a node named twice leaves another out"; `of` follows the place: " of slab layer 1") and
// the place of the later one in the list; nothing when every node differs.
struct NodeTwice {
  std::string text;
  int place = 0;
};
std::optional<NodeTwice> RepeatedNode(const std::vector<double>& nodes, const std::string& item,
                                      const std::string& of = "");

}  // namespace pave
