/*
 * Passes the command-line arguments after the program name to pelnaro-calc and returns its exit
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "pelnaro_calc_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return static_cast<int>(pelnaro::tools::RunPelnaroCalc(args, std::cout, std::cerr));
}
