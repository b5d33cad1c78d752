// The calls of a function in the project's own sources, and the texts written in them: for tests that
// hold a table of cases against the code it stands for (every stop message has a case, every range
// check of an editor has one), so that a new message or check without a case is told.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
// comments are skipped.
inline std::vector<std::string> StringLiterals(const std::string& code) {
  std::vector<std::string> texts;
  for (std::size_t at = 0; at < code.size();) {
    const char c = code[at];
    if (c == '/' && at + 1 < code.size() && code[at + 1] == '/') {
      at = code.find('\n', at);
      if (at == std::string::npos) break;
      continue;
    }
    if (c == '\'') {
      at = LiteralEnd(code, at);
      continue;
    }
    if (c != '"') {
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
    texts.push_back(text);
    ++at;
  }
  return texts;
}

// The string literals of a piece of source, each run of adjacent ones (blanks and line ends between
// them) joined into one text, as the compiler joins them.
inline std::vector<std::string> JoinedStringLiterals(const std::string& code) {
  std::vector<std::string> texts;
  bool joining = false;
  for (std::size_t at = 0; at < code.size();) {
    const char c = code[at];
    if (c == '"') {
      const std::size_t end = LiteralEnd(code, at);
      const std::vector<std::string> one = StringLiterals(code.substr(at, end - at));
      const std::string text = one.empty() ? std::string() : one.front();
      if (joining) {
        texts.back() += text;
      } else {
        texts.push_back(text);
      }
      joining = true;
      at = end;
      continue;
    }
    if (c == '/' && at + 1 < code.size() && code[at + 1] == '/') {
      at = code.find('\n', at);
      if (at == std::string::npos) break;
      continue;
    }
    if (c == '\'') {
      at = LiteralEnd(code, at);
      joining = false;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(c))) joining = false;
    ++at;
  }
  return texts;
}

// A text written in a call of one of the functions a test looks for, and the file it stands in.
struct CallText {
  std::string file, text;
};

// The texts written in the calls of `functions` in the sources (*.cpp) directly in `folder`, a folder
// of the project; texts without a letter (blanks, separators) left out.
inline std::vector<CallText> CallTexts(const std::string& folder, const std::vector<std::string>& functions) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(PAVE_SOURCE_DIR) + "/" + folder))
    if (entry.path().extension() == ".cpp") files.push_back(folder + "/" + entry.path().filename().string());
  std::sort(files.begin(), files.end());
  std::vector<CallText> texts;
  for (const std::string& file : files) {
    const std::string source = SourceText(file);
    for (const std::string& function : functions)
      for (const std::string& call : CallArguments(source, function))
        for (const std::string& text : StringLiterals(call))
          if (std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            texts.push_back({file, text});
  }
  return texts;
}

// True when one of `texts` holds `part`.
inline bool AnyHolds(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

}  // namespace pave::testing
