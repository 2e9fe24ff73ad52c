#pragma once
// Writes RGBA pictures as PNG files (screenshots, plan pictures).

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// `rgba` holds width x height pixels, top row first. False with a message when it cannot.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

// Reads a PNG back as RGBA (tests); false when it is not one.
bool readPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace app
