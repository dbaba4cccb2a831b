#pragma once

#include <string>

/// Facts about the machine and the installed package.
namespace ember::Device {

/// Random, made on first use and kept with the save; it says nothing about the machine.
std::string uniqueId();
std::string model();
int memoryMegabytes();
/// Of the Android locale, such as "CN"; empty elsewhere.
std::string country();

/// Android only: both fail elsewhere.
int versionCode();
/// Empty when there is no phone service.
std::string phoneId();

}  // namespace ember::Device
