// The calls of a function in the project's own sources, and the texts written in them: for tests that
// hold a table of cases against the code it stands for (every stop message has a case, every range
// check of an editor has one), so that a new message or check without a case is told.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace pave::testing {

// A source file of the project, by its path from the project's folder.
inline std::string SourceText(const std::string& relative) {
  std::ifstream in(std::string(PAVE_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The end of the string or character literal that starts at `at` (just past its closing quote).
inline std::size_t LiteralEnd(const std::string& source, std::size_t at) {
  const char quote = source[at];
  for (++at; at < source.size() && source[at] != quote; ++at)
    if (source[at] == '\\') ++at;
  return at + 1;
}

inline bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifiers that follow each `prefix` in `source` ("range::" gives "kThickness", ...).
inline std::vector<std::string> NamesAfter(const std::string& source, const std::string& prefix) {
  std::vector<std::string> names;
  for (std::size_t at = source.find(prefix); at != std::string::npos; at = source.find(prefix, at + 1)) {
    std::size_t end = at + prefix.size();
    while (end < source.size() && IdentifierChar(source[end])) ++end;
    if (end > at + prefix.size()) names.push_back(source.substr(at + prefix.size(), end - at - prefix.size()));
  }
  return names;
}

// The arguments of every call of `function` in `source`, up to the call's closing parenthesis (a
// declaration of the function counts as a call; its parameters hold no texts).
inline std::vector<std::string> CallArguments(const std::string& source, const std::string& function) {
  std::vector<std::string> calls;
  const std::string opening = function + "(";
  for (std::size_t found = source.find(opening); found != std::string::npos; found = source.find(opening, found + 1)) {
    if (found > 0 && IdentifierChar(source[found - 1])) continue;
    const std::size_t start = found + opening.size();
    std::size_t at = start;
    for (int depth = 1; depth > 0 && at < source.size();) {
      const char c = source[at];
      if (c == '"' || c == '\'') {
        at = LiteralEnd(source, at);
        continue;
      }
      if (c == '/' && at + 1 < source.size() && source[at + 1] == '/') {
        at = source.find('\n', at);
        if (at == std::string::npos) at = source.size();
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')') --depth;
      ++at;
    }
    calls.push_back(source.substr(start, at - 1 - start));
  }
  return calls;
}

// The string literals of a piece of source, each as the program holds it (escapes undone), in order;
// comments are skipped. With `join`, a run of adjacent literals (blanks, line ends and comments between
// them) gives one text, as the compiler joins them.
inline std::vector<std::string> ScannedLiterals(const std::string& code, bool join) {
  std::vector<std::string> texts;
  bool adjacent = false;
  for (std::size_t at = 0; at < code.size();) {
    const char c = code[at];
    if (c == '/' && at + 1 < code.size() && code[at + 1] == '/') {
      at = code.find('\n', at);
      if (at == std::string::npos) break;
      continue;
    }
    if (c == '\'') {
      at = LiteralEnd(code, at);
      adjacent = false;
      continue;
    }
    if (c != '"') {
      if (!std::isspace(static_cast<unsigned char>(c))) adjacent = false;
      ++at;
      continue;
    }
    std::string text;
    for (++at; at < code.size() && code[at] != '"'; ++at) {
      if (code[at] == '\\' && at + 1 < code.size()) {
        ++at;
        text += code[at] == 'n' ? '\n' : code[at];
      } else {
        text += code[at];
      }
    }
    ++at;
    if (join && adjacent) {
      texts.back() += text;
    } else {
      texts.push_back(text);
    }
    adjacent = true;
  }
  return texts;
}
inline std::vector<std::string> StringLiterals(const std::string& code) { return ScannedLiterals(code, false); }
inline std::vector<std::string> JoinedStringLiterals(const std::string& code) { return ScannedLiterals(code, true); }

// The sources (*.cpp) directly in `folder`, a folder of the project, by their paths from the project's
// folder, in order.
inline std::vector<std::string> SourceFiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(PAVE_SOURCE_DIR) + "/" + folder))
    if (entry.path().extension() == ".cpp") files.push_back(folder + "/" + entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

// A text written in a call of one of the functions a test looks for, and the file it stands in.
struct CallText {
  std::string file, text;
};

// The texts written in the calls of `functions` in the sources (*.cpp) directly in `folder`, a folder
// of the project; texts without a letter (blanks, separators) left out.
inline std::vector<CallText> CallTexts(const std::string& folder, const std::vector<std::string>& functions) {
  std::vector<CallText> texts;
  for (const std::string& file : SourceFiles(folder)) {
    const std::string source = SourceText(file);
    for (const std::string& function : functions)
      for (const std::string& call : CallArguments(source, function))
        for (const std::string& text : StringLiterals(call))
          if (std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            texts.push_back({file, text});
  }
  return texts;
}

// The texts in the sources (*.cpp) directly in `folder` that begin as the item or the rule of a stop
// does ("THE NUMBER OF ...", "BE 0 OR 1"), wherever they are written: in a list the program goes
// through, in a variable handed on to the stop. Report headings that begin so end in a colon ("... ARE:")
// and are left out.
inline std::vector<CallText> StopLikeTexts(const std::string& folder) {
  std::vector<CallText> texts;
  for (const std::string& file : SourceFiles(folder))
    for (const std::string& text : StringLiterals(SourceText(file)))
      if ((text.rfind("THE ", 0) == 0 || text.rfind("BE ", 0) == 0) && text.find(':') == std::string::npos)
        texts.push_back({file, text});
  return texts;
}

// True when one of `texts` holds `part`.
inline bool AnyHolds(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// The stop table of a test against the program it stands for: every text that the calls of
// `functions` write in the sources of `folder`, and every text there that begins as a stop's item or
// rule, is held by a string of the test source `table`, but those `unreachable` gives with the reason
// (each still written somewhere).
inline void ExpectEveryTextInATableRow(const std::string& table, const std::string& folder,
                                       const std::vector<std::string>& functions,
                                       const std::map<std::string, std::string>& unreachable) {
  const std::vector<std::string> rows = JoinedStringLiterals(SourceText(table));
  std::vector<CallText> texts = CallTexts(folder, functions);
  for (const CallText& t : StopLikeTexts(folder)) texts.push_back(t);
  std::set<std::string> written;
  for (const CallText& t : texts) {
    written.insert(t.text);
    if (unreachable.count(t.text) != 0) continue;
    EXPECT_TRUE(AnyHolds(rows, t.text)) << t.file << ": no row names the stop with \"" << t.text << "\"";
  }
  for (const auto& [text, why] : unreachable) EXPECT_EQ(written.count(text), 1u) << "no stop writes \"" << text << "\" any more";
}

}  // namespace pave::testing
