/*
 * Hands the arguments and the standard streams to `RunCommandLine`, and returns its result.
 */
#include "playtest/command_line.hpp"

#include <iostream>

int main(int argc, char** argv) {
    return Playtest::RunCommandLine(argc, argv, std::cout, std::cerr);
}
