#pragma once

#include <string>

/// The names that page logs use, whatever the screens show; empty outside the tables.
namespace ember::LogName {

std::string hero(int playerI);
std::string wing(int wingI);
std::string pet(int petI);

}  // namespace ember::LogName
