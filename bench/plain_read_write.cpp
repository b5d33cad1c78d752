// The plain program the start-up benchmark sets the analysis programs against: it reads the data file
// that its argument names (the path without ".DAT", as the analysis programs take it) and writes its
// text where their report goes.
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string base = argv[1];
  std::ifstream in(base + ".DAT", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::ofstream out(base + ".TXT", std::ios::binary);
  out << text.str();
  out.close();
  return in && out ? 0 : 2;
}
